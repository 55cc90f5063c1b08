/*
 * Joins the editable condition and action to the compiled code that runs on the trigger-thread
 * instance. A condition becomes text through Text, is compiled from it in LoadState if it has no
 * code yet, and is then run by Evaluate. Both components own their code and look the instance up
 * on each use, doing without it when none is found.
 */
#include "scene/helper/helper_script_trigger.h"

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/helper/helper_trigger_threads.h"

namespace xHelper {
namespace {

eTrigger::eCondition* MakeCondition() { return new eScriptTriggerCondition; }
eTrigger::eAction* MakeAction() { return new eScriptTriggerAction; }

// The library's components, unless a module installed its own before.
struct eInstall {
    // Runs during static initialisation. Creator returns a reference, so the assignments below
    // fill the shared slot itself.
    eInstall()
    {
        auto& condition = eTrigger::eComponent<eTrigger::eCondition>::Creator();
        if (!condition)
            condition = &MakeCondition;
        auto& action = eTrigger::eComponent<eTrigger::eAction>::Creator();
        if (!action)
            action = &MakeAction;
    }
} const install;

}  // namespace

eScriptTriggerCondition::~eScriptTriggerCondition() = default;

void eScriptTriggerCondition::Search(eSearch& search) { eScriptCondition::Search(search); }

// The object contains an eServer through its list base and another through its term base; the cast
// picks the list's.
xRix::eServer* eScriptTriggerCondition::Server() { return static_cast<eScriptTerms::eVector*>(this); }

// With no enabled term the result is "{expr 1}"; with "true" it is "{expr  1}", as that term
// brings its own blank.
string eScriptTriggerCondition::Text() const
{
    eCompiler compiler;
    compiler << "{expr ";
    Store(compiler);
    compiler << "}";
    return compiler.code;
}

bool eScriptTriggerCondition::Evaluate()
{
    eTriggerThreads* threads = eTriggerThreads::SE_Find();
    return code && threads && threads->Evaluate(code.get());
}

void eScriptTriggerCondition::StoreState(xIo::xSdl::eWriter& writer) const
{
    if (!code)
        return;
    xIo::xSdl::eWriter::eBlock block(writer, "atom");
    block << xIo::xSdl::endl;
    code->SerializeAtom(writer);
}

// The code must exist before the entries are read, because the saved state is put back into it. If
// there is still no code, an "atom" entry is just marked handled, like unknown keys.
void eScriptTriggerCondition::LoadState(xIo::xSdl::eReader& reader)
{
    eTriggerThreads* threads = eTriggerThreads::SE_Find();
    if (!code && threads)
        code = threads->Compile(Text(), nullptr);
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("atom") && code)
            code->DeserializeAtom(reader);
        else
            item.MarkHandled();
    }
}

eScriptTriggerAction::~eScriptTriggerAction() = default;

void eScriptTriggerAction::Search(eSearch& search) { eScriptCommands::Search(search); }

xRix::eServer* eScriptTriggerAction::Server() { return static_cast<eScriptCommands::eVector*>(this); }

void eScriptTriggerAction::Execute(eTrigger* trigger)
{
    // Run receives a plain pointer; the action keeps ownership of the code.
    if (eTriggerThreads* threads = eTriggerThreads::SE_Find())
        threads->Run(code.get(), trigger);
}

}  // namespace xHelper
