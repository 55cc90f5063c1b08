/*
 * Runs the triggers' script code: conditions as checks that must finish in one go, actions as
 * threads that may wait. Run starts a thread and lists it under its trigger; Quant advances the
 * threads, then drops ended entries and frees retired code that no thread runs any more. An atom
 * must outlive the threads executing it, which is what the retired list ensures when a trigger's
 * code is replaced or stopped. The first after-game-mode event compiles the triggers unless that
 * has already happened.
 */
#include "scene/helper/helper_trigger_threads.h"

#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "scene/entity/entity_script_base.h"
#include "scene/helper/helper_trigger.h"
#include "scene/scene/scene_events.h"
#include "script/collection.h"
#include "script/conversion.h"
#include "script/stack.h"

namespace xHelper {
namespace {

constexpr xDebug::eWhere kMultiple{"helper_trigger_threads", __LINE__};

}  // namespace

xInternal::eTriggerScripts::eTriggerScripts() : scripts(&xEntity::StaticBase(), true) {}

// The private base stands first in the class, so its collection exists before the instance takes
// the address and is destroyed after the instance.
eTriggerThreads::eTriggerThreads() : xScript::eInstance(&scripts, nullptr, &xEntity::StaticBase())
{
    SetHandler(xScene::EVENT_GAME_MODE_AFTER);
}

eTriggerThreads::~eTriggerThreads()
{
    DropCheck();
    StopAll();
}

xScene::eExtender::eQuantInfo eTriggerThreads::QuantInfo() const { return {xScene::ESQO_BeforeEntities, 0}; }

xScene::eExtenderStorePlace eTriggerThreads::StorePlace() const { return xScene::ESP_State; }

void eTriggerThreads::Quant()
{
    // Most quants run no trigger's thread: nothing to step or to drop.
    if (ThreadsCount() == 0 && running_.empty() && retired_.empty())
        return;
    // Threads advance first, so one that ends here leaves the list, and its retired code is freed,
    // in the same quant.
    Checkup();
    running_.erase(std::remove_if(running_.begin(), running_.end(),
                                  [this](const eRunning& thread) { return !Executing(thread.id); }),
                   running_.end());
    if (!retired_.empty())
        retired_.erase(std::remove_if(retired_.begin(), retired_.end(),
                                      [this](const std::unique_ptr<xScript::eAtom>& code) { return !Runs(code.get()); }),
                       retired_.end());
}

void eTriggerThreads::Destroy()
{
    DropCheck();
    // Threads stop before the retired atoms are freed, since their frames point at that code.
    StopAll();
    running_.clear();
    retired_.clear();
}

void eTriggerThreads::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) != xScene::EVENT_GAME_MODE_AFTER)
        return;
    SetHandler(xScene::EVENT_GAME_MODE_AFTER, false);
    // A saved game compiled as it loaded, and its threads run that code.
    if (!compiled_)
        Compile();
}

bool eTriggerThreads::Evaluate(const xScript::eAtom* code)
{
    // Null code, as a failed compilation leaves, counts as a condition that does not hold.
    if (!code)
        return false;
    // One stack serves every check: a check runs to its end before the next.
    if (!check_)
        check_ = xScript::eStack::Create(this);
    xScript::eStack* stack = check_;
    {
        const xScript::eChangeCollection scope(Collection(), Base());
        stack->SetCode(code);
        stack->Exec();
        if (!stack->Completed()) {
            // A condition waits for nothing: one left running would be a
            // thread per check.
            check_ = nullptr;
            while (stack->CallPop()) {
            }
            stack->Destroy();
            return false;
        }
    }
    bool holds = false;
    // A result that does not convert to a bool counts as false.
    return xScript::xConversion::Get(&holds, stack->Result()) && holds;
}

void eTriggerThreads::DropCheck()
{
    if (!check_)
        return;
    const xScript::eChangeCollection scope(Collection(), Base());
    check_->Destroy();
    check_ = nullptr;
}

void eTriggerThreads::Run(const xScript::eAtom* code, eTrigger* trigger)
{
    if (!code)
        return;
    xScript::eStack* stack = xScript::eStack::Create(this);
    stack->SetCode(code);
    const eExecId id = Execute(stack, false, nullptr);
    // Just a thread with an id of zero or more and a trigger is listed, since Stop looks threads
    // up by trigger.
    if (id < 0 || !trigger)
        return;
    // A second thread is reported but still started and listed; Stop later ends both.
    if (std::any_of(running_.begin(), running_.end(), [trigger](const eRunning& t) { return t.trigger == trigger; }))
        xDebug::Warning(0, kMultiple, format("Multiplay threads from trigger %1%") % trigger->Id().Name());
    running_.push_back({id, trigger});
}

bool eTriggerThreads::Runs(const xScript::eAtom* code) const
{
    // The stack running now may not be a thread yet.
    if (code && xScript::stack && !xScript::stack->Frames().empty() && xScript::stack->Frames().front().atom == code)
        return true;
    // The first frame's atom is compared, so code that is merely called deeper in a stack does not
    // count. Stacks without frames are skipped, as front needs one.
    return code && std::any_of(Threads().begin(), Threads().end(), [code](const xScript::eInstance::eThread& thread) {
               return !thread.stack->Frames().empty() && thread.stack->Frames().front().atom == code;
           });
}

}  // namespace xHelper
