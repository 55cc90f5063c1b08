// The quest components over the scene's term and command lists.
#include "game/questmanagement/questmanagement_quest_wrappers.h"

#include "game/questmanagement/internal/questmanagement_code_state.h"
#include "game/questmanagement/questmanagement_quest_threads.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/value.h"
#include "scene/helper/helper_compiler.h"
#include "scene/helper/helper_script_commands.h"
#include "scene/helper/helper_script_condition.h"
#include "script/conversion.h"

namespace Game {
namespace QuestInternal {

// Turns the editable term and command lists of a quest into script text, compiles that text once
// in the quest threads and runs the resulting atom. Each wrapper owns an inner helper component,
// which holds the list, and the atom made from it. Saved state carries only the atom's own data,
// so loading first compiles the text and then fills the atom. The atom must outlive the threads
// that run it, which is why they are stopped before it is dropped.
void StoreCode(xIo::xSdl::eWriter& writer, xScript::eAtom* code)
{
    if (!code)
        return;
    xIo::xSdl::eWriter::eBlock block(writer, "atom");
    block << xIo::xSdl::endl;
    code->SerializeAtom(writer);
}

// The block holds data for an existing atom and not its text, so the callers compile first. With
// null code, as after a failed compilation, even an "atom" block is skipped.
void LoadCode(xIo::xSdl::eReader& reader, xScript::eAtom* code)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("atom") && code) {
            code->DeserializeAtom(reader);
        } else {
            item.MarkHandled();
            reader.SkipBlock(true);
        }
    }
}

}  // namespace QuestInternal

namespace {

std::unique_ptr<xScript::eAtom> CompileInThreads(const string& text)
{
    QuestThreads* threads = QuestThreads::Get();
    return threads ? threads->Compile(text) : nullptr;
}

// Without code or without the quest threads the result is left as the caller made it.
void RunInThreads(const xScript::eAtom* code, xRix::eValue* result)
{
    if (!code)
        return;
    if (QuestThreads* threads = QuestThreads::Get())
        threads->Run(code, result);
}

}  // namespace

ScriptQuestConditionWrapper::ScriptQuestConditionWrapper()
{
    if (auto create = xHelper::eTrigger::eComponent<xHelper::eTrigger::eCondition>::Creator())
        inner_.reset(create());
    // A second view of the object that inner_ owns, so it is never freed here. It is null when
    // there is no creator or the created condition is of another kind, and the methods below test
    // for that.
    terms_ = dynamic_cast<xHelper::eScriptCondition*>(inner_.get());
}

ScriptQuestConditionWrapper::~ScriptQuestConditionWrapper() = default;

void ScriptQuestConditionWrapper::Search(xHelper::eSearch& search)
{
    if (terms_)
        terms_->Search(search);
}

xRix::eServer* ScriptQuestConditionWrapper::Server() { return inner_ ? inner_->Server() : nullptr; }

void ScriptQuestConditionWrapper::Init()
{
    // Reset also compiles. If the compilation fails, code_ stays null and the next Init tries
    // again.
    if (!code_)
        Reset();
    if (inner_)
        inner_->Init();
}

void ScriptQuestConditionWrapper::Reset()
{
    if (inner_)
        inner_->Reset();
    // A check that waited runs this code still.
    if (QuestThreads* threads = code_ ? QuestThreads::SE_Find() : nullptr)
        threads->Stop(code_.get());
    // Compile returns at once while code_ is set, so the old atom has to go before the changed
    // terms can take effect. It goes only after the stop above, since a waiting thread still
    // points to it.
    code_.reset();
    Compile();
}

// The terms write themselves between the two literals: one term {st_tags_count "south_heroes" "=="
// 0} gives {expr {st_tags_count "south_heroes" "==" 0}}. The inner condition is reset before its
// terms are read.
void ScriptQuestConditionWrapper::Compile()
{
    if (code_)
        return;
    if (inner_)
        inner_->Reset();
    xHelper::eCompiler compiler;
    compiler << "{expr ";
    if (terms_)
        terms_->Store(compiler);
    compiler << "}";
    code_ = CompileInThreads(compiler.code);
    // Remembers the list as it was when compiled. Terms added later to an empty list have no
    // effect on Evaluate until Reset compiles again.
    compiledEmpty_ = IsEmpty();
}

bool ScriptQuestConditionWrapper::IsEmpty() const { return !terms_ || terms_->Size() == 0; }

bool ScriptQuestConditionWrapper::Evaluate()
{
    // An empty list's text is the constant "1", whose run changes nothing:
    // a quest without a defeat checks none at every tick, and code made
    // from an empty list is told without reading the list again.
    if (compiledEmpty_ || IsEmpty())
        return false;
    xRix::eValue result;
    RunInThreads(code_.get(), &result);
    bool holds = false;
    // Both parts are needed: a run that did not reach its end leaves the error marker, which does
    // not convert, and a converted value may still be false.
    return xScript::xConversion::Get(&holds, result) && holds;
}

void ScriptQuestConditionWrapper::Reflect()
{
    if (xRix::eServer* server = Server())
        server->RIX_Handle();
}

void ScriptQuestConditionWrapper::StoreState(xIo::xSdl::eWriter& writer) const
{
    QuestInternal::StoreCode(writer, code_.get());
}

void ScriptQuestConditionWrapper::LoadState(xIo::xSdl::eReader& reader)
{
    // Makes the atom to be filled; if there is one already, it is kept and its data loaded over
    // it.
    Compile();
    QuestInternal::LoadCode(reader, code_.get());
}

ScriptQuestActionWrapper::ScriptQuestActionWrapper()
{
    if (auto create = xHelper::eTrigger::eComponent<xHelper::eTrigger::eAction>::Creator())
        inner_.reset(create());
    commands_ = dynamic_cast<xHelper::eScriptCommands*>(inner_.get());
}

ScriptQuestActionWrapper::~ScriptQuestActionWrapper() = default;

void ScriptQuestActionWrapper::Search(xHelper::eSearch& search)
{
    if (commands_)
        commands_->Search(search);
}

xRix::eServer* ScriptQuestActionWrapper::Server() { return inner_ ? inner_->Server() : nullptr; }

// No result is asked for, so a reaction that waits simply goes on in the quest threads after this
// returns. Without code nothing happens.
void ScriptQuestActionWrapper::Execute(xHelper::eTrigger*) { RunInThreads(code_.get(), nullptr); }

// Unlike the condition's text, the commands are not wrapped in an expression. Once a compilation
// succeeds, later calls keep that atom, even if the command list has changed since.
void ScriptQuestActionWrapper::Compile()
{
    if (code_)
        return;
    xHelper::eCompiler compiler;
    if (commands_)
        commands_->Store(compiler);
    code_ = CompileInThreads(compiler.code);
}

void ScriptQuestActionWrapper::Reflect()
{
    if (xRix::eServer* server = Server())
        server->RIX_Handle();
}

void ScriptQuestActionWrapper::Store(xIo::xSdl::eWriter& writer) const
{
    QuestInternal::StoreCode(writer, code_.get());
}

void ScriptQuestActionWrapper::Load(xIo::xSdl::eReader& reader)
{
    // As with the condition, the atom must exist before its stored data can be read into it.
    Compile();
    QuestInternal::LoadCode(reader, code_.get());
}

}  // namespace Game
