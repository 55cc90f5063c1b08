/*
 * Runs compiled console scripts and owns their trees for as long as their threads execute. Run
 * starts a script and files its tree under the thread's id; Checkup advances the threads and then
 * frees the trees of those that ended.
 */
#include <algorithm>

#include "loombase/console_script.h"
#include "loombase/internal/console_exec.h"
#include "loombase/tick_timer.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/stack.h"

namespace xConsole {

xScript::eBase& StaticBase()
{
    // Made on first use, destroyed at exit.
    static xScript::eBase base(&xScript::StaticBase(), []() -> xScript::eTimer* { return new xScript::eTickTimer; });
    return base;
}

namespace xInternal {

eExecutor::eExecutor() : xScript::eInstance(nullptr, nullptr, &StaticBase()) {}

// The threads go first: they run code of the trees.
eExecutor::~eExecutor() { StopAll(); }

void eExecutor::Run(std::unique_ptr<xScript::eAtom> tree, xRix::eValue* result)
{
    // Blank and comment lines compile to a null tree.
    if (!tree)
        return;
    xScript::eStack* stack = xScript::eStack::Create(this);
    // The stack gets a bare pointer, so the tree must outlive the execution.
    stack->SetCode(tree.get());
    const eExecId id = Execute(stack, false, result);
    if (id >= 0)
        running_.push_back({id, std::move(tree)});
}

bool eExecutor::Checkup()
{
    const bool threads = xScript::eInstance::Checkup();
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [this](const eEntry& entry) { return !Executing(entry.id); }),
                   running_.end());
    return threads;
}

eExecutor& Executor()
{
    // Its constructor calls StaticBase, so the base is complete first and destroyed after the
    // executor.
    static eExecutor executor;
    return executor;
}

}  // namespace xInternal

}  // namespace xConsole
