// Carrying out orders: kept until "golem", then the task of the order's
// class set up from it and started.
#include "base/console.h"
#include "base/format.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_order.h"
#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_success.h"
#include "game/ai/ai_task.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "scene/entity/entity_api.h"

namespace Game::AI {
namespace {

// Takes an order and either carries it out at once or keeps a copy in order_. Carrying it out
// means finding the golem strategy's task by the order's task name, filling that task's parameters
// from the order and starting it. At most one order is kept, and a newer one replaces it.
constexpr float kOrderScore = 100.0f;

// "<text> <\"name\", id N>.\n" lines of the go-safety-building order.
void SafetyLine(const xEntity::eEntity* unit, const char* text)
{
    xConsole::eWriter(3) << (format(text) % xEntity::Name(unit) % unsigned(unit ? unit->ActorId() : 0)).str();
}

}  // namespace

void Behaviour::ExecuteOrder(const Order& order)
{
    // Such an order is dropped, not kept for later.
    if (lock_ || isSafetyMode_ || !Alive())
        return;
    if (currentStrategy_ == kGolem) {
        NC_OrderExecuting().Send(Owner());
        // The notification just sent also reaches the current task and may change the strategy, so
        // it is tested again; if it did change, the order is kept below.
        if (currentStrategy_ == kGolem && (!currentTask_ || currentTask_->CanInterrupt())) {
            ApplyOrder(order);
            return;
        }
    }
    // A kept order may be passed back in; replacing it would destroy the object the caller's
    // reference points to.
    if (&order != order_.get())
        order_ = std::make_unique<Order>(order);
}

void Behaviour::ApplyOrder(const Order& order)
{
    xEntity::eEntity* unit = Owner();
    const char* id = GetTaskId(order.taskName);
    Task* task = FindTask(kGolem, id);
    if (!task) {
        xConsole::eWriter(3) << (format("Behaviour: execute order failed, task id \"%1%\" not found <\"%2%\", id %3%>.") %
                                 order.taskName % xEntity::Name(unit) % unsigned(unit ? unit->ActorId() : 0))
                                    .str()
                             << xConsole::endl;
        return;
    }
    xEntity::eEntity* target = order.Target();
    // Ids are compared as pointers, which relies on GetTaskId giving the same pointer for the same
    // name.
    if (id == GetTaskId("WaypointBoldTask")) {
        WaypointBoldStaticParams params;
        params.aggressive = order.isAggressive;
        params.group = order.pathName;
        // The task found may be the one now running, so that run ends before the new parameters go
        // in.
        ResetCurrentTask();
        task->Setup(&params, nullptr);
    } else if (id == GetTaskId("WaypointTimidTask")) {
        WaypointTimidStaticParams params;
        params.group = order.pathName;
        ResetCurrentTask();
        task->Setup(&params, nullptr);
    } else if (id == GetTaskId("AttackEntityTask")) {
        if (!target || !SetUpAttack(*task, target))
            return;
        StartTask(task);
        return;
    } else if (id == GetTaskId("AttackEntityInZoneTask")) {
        if (!SetUpZoneAttack(*task, order))
            return;
        ResetCurrentTask();
    } else if (id == GetTaskId("GoHomeTask")) {
        // Checked before the reset, so a target without a home leaves the current task running.
        if (!target || !Extender<Home>(target))
            return;
        GoHomeStaticParams params;
        params.home = target;
        params.outPosition = order.position;
        ResetCurrentTask();
        task->Setup(&params, nullptr);
    } else if (id == GetTaskId("ProtectEntityTask")) {
        if (!target || !SetUpProtect(*task, order))
            return;
    } else if (id == GetTaskId("GoSafetyBuildingTask")) {
        // A repeated order does not restart the walk; this comes before the target checks, so even
        // a bad target gets this message.
        if (currentTask_ == task) {
            SafetyLine(unit, "Behaviour: execute order \"go safety building\" failed, current task as "
                             "\"GoSafetyBuildingTask\" <\"%1%\", id %2%>.\n");
            return;
        }
        if (!target) {
            SafetyLine(unit, "Behaviour: execute order \"go safety building\" failed, target building not found "
                             "<\"%1%\", id %2%>.\n");
            return;
        }
        if (!Extender<Building>(target)) {
            SafetyLine(unit, "Behaviour: execute order \"go safety building\" failed, \"building\" extender not "
                             "found <\"%1%\", id %2%>.\n");
            return;
        }
        // The success and the parameters are locals, gone before StartTask below, so Setup has to
        // take what it needs during the call.
        GoSafetyBuildingSuccess success(kOrderScore, "GoSafetyBuildingTask", target);
        GoSafetyBuildingStaticParams params;
        params.first = false;
        params.second = true;
        ResetCurrentTask();
        task->Setup(&params, &success);
    }
    // A task that matches none of the branches is started as it stands, without Setup.
    StartTask(task);
}

}  // namespace Game::AI
