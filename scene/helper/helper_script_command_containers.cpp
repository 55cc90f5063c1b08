// The commands that hold commands: "branch", "if", "while", "entity.spawn",
// "entity.for_each", "script.exec" and "script.decl".
#include "scene/helper/helper_script_command_containers.h"

#include "base/convert.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"

namespace xHelper {

using eCommandVector = xRix::eTemplatedVector<eScriptCommand>;

bool eScriptCommandContainer::AddInside() const { return true; }

void eScriptCommandContainer::RIX_Handle() { eCommandVector::RIX_Handle(); }

const char* eSC_Branch::IR_Id() const { return "branch"; }

// Registered as "branch" but compiled as {thread ...}: the inherited Store takes the head word
// from here.
string eSC_Branch::CommandName() const { return "thread"; }

void eSC_Branch::RIX_Handle()
{
    xRix::ParamDummy(false);
    eScriptCommandContainer::RIX_Handle();
}

void eSC_Conditional::RIX_Handle()
{
    // The cast chooses the condition's list of terms as the server that gets shown and loaded.
    FolderParam(static_cast<eScriptTerms::eVector*>(&condition), "condition");
    eScriptCommandContainer::RIX_Handle();
}

void eSC_Conditional::OnStore(eCompiler& compiler) const
{
    // Runs between the head word and the closing brace of the base's Store. The condition has to
    // come before the commands, as in {if {expr ...} ...}.
    compiler << " ";
    condition.Store(compiler);
    eScriptCommandContainer::OnStore(compiler);
}

const char* eSC_If::IR_Id() const { return "if"; }

const char* eSC_While::IR_Id() const { return "while"; }

const char* eSC_EntitySpawn::IR_Id() const { return "entity.spawn"; }

void eSC_EntitySpawn::RIX_Handle()
{
    const xRix::eValueInfo info = xRix::BrowserInfo("entity_browser");
    xRix::Param("", raw, &info);
    eScriptCommandContainer::RIX_Handle();
}

void eSC_EntitySpawn::Store(eCompiler& compiler) const
{
    if (Disabled())
        return;
    // The whole statement is replaced, so the disabled test is repeated above. For "units/knight"
    // the inner statement {"entity.spawn" "units/knight"} is closed first; the held commands
    // follow it inside the outer "with", whose brace closes last.
    compiler << "{ with {" << CommandName();
    compiler.Quoted(raw);
    compiler << "}";
    eScriptCommandContainer::OnStore(compiler);
    compiler << "}";
}

eCS_EntityForEach::eCS_EntityForEach() : number(&selector) { selector.Init(eSelector::eS_Source, ""); }

eCS_EntityForEach::~eCS_EntityForEach() = default;

const char* eCS_EntityForEach::IR_Id() const { return "entity.for_each"; }

void eCS_EntityForEach::RIX_Handle()
{
    FolderParam(&selector, "selector");
    eScriptCommandContainer::RIX_Handle();
}

void eCS_EntityForEach::OnStore(eCompiler& compiler) const
{
    // Only the number enters the script, none of the selector's settings, so the compiled text
    // finds the selector only while this command lives.
    compiler << " " << ToString(number.Get());
    eScriptCommandContainer::OnStore(compiler);
}

void eCS_EntityForEach::Search(eSearch& search)
{
    // The selector is searched here because the container's search does not know of it.
    selector.Search(search);
    eScriptCommandContainer::Search(search);
}

const char* eSC_ScriptExec::IR_Id() const { return "script.exec"; }

void eSC_ScriptExec::RIX_Handle()
{
    xRix::Param("", text);
    eScriptCommandContainer::RIX_Handle();
}

void eSC_ScriptExec::Store(eCompiler& compiler) const
{
    if (Disabled())
        return;
    // The text is written as it stands, without quotes, and takes the place of the head word: the
    // text "call x" gives {call x ...}.
    compiler << "{" << text;
    eScriptCommandContainer::OnStore(compiler);
    compiler << "}";
}

const char* eSC_ScriptDecl::IR_Id() const { return "script.decl"; }

void eSC_ScriptDecl::Store(eCompiler& compiler) const
{
    // The flag stays on for the held commands as well. Restoring the saved value lets a
    // declaration nested in another leave the outer one declaring, and a disabled command still
    // gets its flag put back.
    const bool declaring = compiler.declaring;
    compiler.declaring = true;
    eSC_ScriptExec::Store(compiler);
    compiler.declaring = declaring;
}

}  // namespace xHelper
