// The task classes' registrators, one per class, in the order of their names.
#include "game/ai/tasks/tasks_registry.h"

#include <iterator>
#include <memory>
#include <vector>

#include "game/ai/tasks/tasks_attack_entity_in_zone_task.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_attack_quest.h"
#include "game/ai/tasks/tasks_buff_entity_task.h"
#include "game/ai/tasks/tasks_casting_task.h"
#include "game/ai/tasks/tasks_collect_duty_task.h"
#include "game/ai/tasks/tasks_collect_loot_task.h"
#include "game/ai/tasks/tasks_explore_quest.h"
#include "game/ai/tasks/tasks_go_home_task.h"
#include "game/ai/tasks/tasks_go_safety_building_fear_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_guard_task.h"
#include "game/ai/tasks/tasks_heal_entity_task.h"
#include "game/ai/tasks/tasks_hunting_task.h"
#include "game/ai/tasks/tasks_patrol_task.h"
#include "game/ai/tasks/tasks_pay_duty_task.h"
#include "game/ai/tasks/tasks_protect_entity_task.h"
#include "game/ai/tasks/tasks_protect_quest.h"
#include "game/ai/tasks/tasks_purchase_task.h"
#include "game/ai/tasks/tasks_pursue_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_repair_building_task.h"
#include "game/ai/tasks/tasks_rotate_task.h"
#include "game/ai/tasks/tasks_search_adventure_task.h"
#include "game/ai/tasks/tasks_sleep_task.h"
#include "game/ai/tasks/tasks_stationary_attack_task.h"
#include "game/ai/tasks/tasks_theft_task.h"
#include "game/ai/tasks/tasks_undergo_treatment_task.h"
#include "game/ai/tasks/tasks_use_building_task.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "game/ai/tasks/tasks_walk_task.h"
#include "game/ai/tasks/tasks_waypoint_bold_task.h"
#include "game/ai/tasks/tasks_waypoint_timid_task.h"

namespace Game::AI {
namespace {

// Creates the task classes' registrators once and holds them until the program ends. RegisterTasks
// owns a single static Registrators object, whose constructor walks a table of maker functions and
// whose destructor empties the list from the back. Make gives the different registrator classes
// one function signature, which lets them share a table of plain pointers; a call yields a new
// object that belongs to the caller.
template <class R>
std::unique_ptr<TaskRegistrator> Make()
{
    return std::make_unique<R>();
}

using Maker = std::unique_ptr<TaskRegistrator> (*)();

// Row order is creation order, fixed here instead of resting on static objects in separate source
// files, whose relative initialisation C++ leaves open. A new task class needs its header included
// above and a row here; without the row, RegisterTasks does not create its registrator.
constexpr Maker kRegistrators[] = {
    &Make<AttackEntityInZoneTask_Registrator>,
    &Make<AttackEntityTask_Registrator>,
    &Make<AttackQuest_Registrator>,
    &Make<BuffEntityTask_Registrator>,
    &Make<CastingTask_Registrator>,
    &Make<CollectDutyTask_Registrator>,
    &Make<CollectLootTask_Registrator>,
    &Make<ExploreQuest_Registrator>,
    &Make<GoHomeTask_Registrator>,
    &Make<GoSafetyBuildingFearTask_Registrator>,
    &Make<GoSafetyBuildingTask_Registrator>,
    &Make<GuardTask_Registrator>,
    &Make<HealEntityTask_Registrator>,
    &Make<HuntingTask_Registrator>,
    &Make<PatrolTask_Registrator>,
    &Make<PayDutyTask_Registrator>,
    &Make<ProtectEntityTask_Registrator>,
    &Make<ProtectQuest_Registrator>,
    &Make<PurchaseTask_Registrator>,
    &Make<PursueTask_Registrator>,
    &Make<RandomWalkTask_Registrator>,
    &Make<RepairBuildingTask_Registrator>,
    &Make<RotateTask_Registrator>,
    &Make<SearchAdventureTask_Registrator>,
    &Make<SleepTask_Registrator>,
    &Make<StationaryAttackTask_Registrator>,
    &Make<TheftTask_Registrator>,
    &Make<UndergoTreatmentTask_Registrator>,
    &Make<UseBuildingTask_Registrator>,
    &Make<WaitingTask_Registrator>,
    &Make<WalkTask_Registrator>,
    &Make<WaypointBoldTask_Registrator>,
    &Make<WaypointTimidTask_Registrator>,
};

// Unregisters the classes in the reverse order of their registration.
struct Registrators {
    Registrators()
    {
        // Room for the whole table is taken up front, so the vector does not reallocate while it
        // is being filled.
        held.reserve(std::size(kRegistrators));
        for (const Maker make : kRegistrators)
            held.push_back(make());
    }
    ~Registrators()
    {
        // Popped one at a time because the C++ standard does not fix the order in which a vector
        // destroys its elements. With A, B and C held, C goes first and A last.
        while (!held.empty())
            held.pop_back();
    }
    // Sole owner of the registrators: removing an entry deletes the object.
    std::vector<std::unique_ptr<TaskRegistrator>> held;
};

}  // namespace

// The static is built on the first call and later calls find it ready, so calling again registers
// nothing twice.
void RegisterTasks()
{
    // Gone at exit; the last one takes the factory with it.
    static const Registrators registrators;
    (void)registrators;
}

}  // namespace Game::AI
