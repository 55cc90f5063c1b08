// Compiling the triggers into the thread instance: each trigger alone, so
// that one that does not compile is named and the others run.
#include "base/debug.h"
#include "base/format.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/helper/helper_script_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "script/collection.h"
#include "script/load.h"
#include "script/stack.h"

namespace xHelper {
namespace {

constexpr xDebug::eWhere kNotCompiled{"helper_trigger_threads", __LINE__};

}  // namespace

std::unique_ptr<xScript::eAtom> eTriggerThreads::Compile(const string& text, const eTrigger* trigger)
{
    // This instance's collection and base are in force until the function returns, so the atom is
    // compiled against them.
    const xScript::eChangeCollection compiling(Collection(), Base());
    string error;
    std::unique_ptr<xScript::eAtom> code(xScript::LoadAtom(text, &error));
    if (!code && trigger)
        xDebug::Warning(0, kNotCompiled,
                        format("Trigger \"%1%\": compilation failed (%2%)") % trigger->Id().Name() % error);
    return code;
}

// Components that are not script ones fail the cast and are left alone, so a trigger may have
// either, both or neither compiled.
void eTriggerThreads::CompileTrigger(eTrigger& trigger, string& declarations)
{
    if (auto* action = dynamic_cast<eScriptTriggerAction*>(trigger.Action())) {
        eCompiler compiler;
        action->Store(compiler);
        declarations += compiler.declarations;
        // The old atom goes to Retire before the assignment, which would otherwise free code a
        // thread may still be running.
        Retire(std::move(action->code));
        action->code = Compile(compiler.code, &trigger);
    }
    if (auto* condition = dynamic_cast<eScriptTriggerCondition*>(trigger.Condition())) {
        Retire(std::move(condition->code));
        condition->code = Compile(condition->Text(), &trigger);
    }
}

void eTriggerThreads::Compile()
{
    // Set even when there is no trigger table, so the game-mode event does not compile again after
    // a load.
    compiled_ = true;
    eTriggers* table = eTriggers::Get();
    if (!table)
        return;
    // The threads run the code about to be replaced.
    StopAll();
    running_.clear();
    // Retired atoms are freed after StopAll, because until then a thread could be running them.
    retired_.clear();
    string declarations;
    // A pass of its own gathers the declarations before any code compiles, so the first trigger
    // can use what the last one declares.
    for (int i = 0; i < table->Size(); ++i)
        if (auto* action = dynamic_cast<eScriptTriggerAction*>(table->Trigger(i)->Action())) {
            eCompiler compiler;
            action->Store(compiler);
            declarations += compiler.declarations;
        }
    // Every trigger's declarations form one module, taken in first, once.
    if (!declarations.empty() && !declared_) {
        // Set before the load, so a later Compile does not load the module again, even after a
        // failure. A failure is reported and the triggers are still compiled.
        declared_ = true;
        xIo::eBufferStream stream(declarations.data(), declarations.size());
        xIo::xSdl::eReader text(&stream);
        string error;
        if (xScript::LoadCaught([&] { declarations_.Load(text, Collection()); }, &error))
            Add(&declarations_);
        else
            xDebug::Warning(0, kNotCompiled, format("Trigger declarations: compilation failed (%1%)") % error);
    }
    // The first pass has already gathered the declarations, so those collected here are dropped.
    string unused;
    for (int i = 0; i < table->Size(); ++i)
        CompileTrigger(*table->Trigger(i), unused);
}

void eTriggerThreads::Retire(std::unique_ptr<xScript::eAtom> code)
{
    // Code that no thread runs is freed when the parameter goes out of scope; null passes through
    // without effect.
    if (code && Runs(code.get()))
        retired_.push_back(std::move(code));
}

void eTriggerThreads::Stop(eTrigger* trigger)
{
    const xScript::eStack* now = xScript::stack;
    // The iterator moves on by hand only past other triggers' entries; erase already returns the
    // next one.
    for (auto it = running_.begin(); it != running_.end();) {
        if (it->trigger != trigger) {
            ++it;
            continue;
        }
        eExecId id = it->id;
        // The thread running now goes on to its next wait: its code is kept.
        const bool current = std::any_of(Threads().begin(), Threads().end(), [&](const xScript::eInstance::eThread& t) {
            return t.id == id && t.stack == now;
        });
        if (!current)
            Stop(id);
        // The current thread's entry goes too, although the thread continues; Runs still finds its
        // code through the instance's threads or the running stack.
        it = running_.erase(it);
    }
    // Comes after the stops, so code of threads just ended need not be kept. Both code pointers
    // are null afterwards, until the trigger is compiled again.
    if (auto* action = dynamic_cast<eScriptTriggerAction*>(trigger->Action()))
        Retire(std::move(action->code));
    if (auto* condition = dynamic_cast<eScriptTriggerCondition*>(trigger->Condition()))
        Retire(std::move(condition->code));
}

}  // namespace xHelper
