// The peasants' behaviour: its tasks, definition block, copy, decision and
// answer to an attacker.
#include "game/ai/behaviours/behaviours_peasant_behaviour.h"

#include <initializer_list>

#include "game/ai/behaviours/internal/behaviours_attempts.h"
#include "game/ai/tasks/tasks_attack_entity_task.h"
#include "game/ai/tasks/tasks_go_safety_building_fear_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_repair_building_task.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "io/sdl_iterator.h"

namespace Game::AI {

// Runs a peasant's day around repairs. OnWorkMotive first checks the guild building, then tries to
// repair, to shelter and finally to stroll. The shelter task is given pointers to the two
// condition members, which let it end early, so they must live as long as the task may use them.
// The timid flag, cleared by a definition and copied to instances, decides whether OnAttacked may
// answer at all.
PeasantBehaviour::PeasantBehaviour()
{
    for (Task* task : std::initializer_list<Task*>{new RandomWalkTask, new RepairBuildingTask, new AttackEntityTask,
                                                   new GoSafetyBuildingTask, new GoSafetyBuildingFearTask})
        AddTask(kEveryday, task);
}

PeasantBehaviour::~PeasantBehaviour() = default;

void PeasantBehaviour::RIX_Handle()
{
    Behaviour::RIX_Handle();
    PeasantTargetManager::RIX_Handle();
}

TargetManager* PeasantBehaviour::GetTargetManager() const
{
    return const_cast<TargetManager*>(static_cast<const TargetManager*>(this));
}

GoSafetyBuildingDynamicParams* PeasantBehaviour::GetSafetyDynamicParams()
{
    // The pointer is set on each call, so it leads to this object's own condition. The caller
    // receives the address of a member and must not keep it longer than the behaviour lives.
    safetyParams_.exitCondition = &exitCondition_;
    return &safetyParams_;
}

void PeasantBehaviour::OnAttached() { owner = Owner(); }

void PeasantBehaviour::OnWorkMotive(const char*)
{
    const xEntity::eEntity* guild = Unit::GetOwnerBuilding(Owner());
    // A guild that still exists but is no longer active counts as lost, just like a missing one.
    if (!guild || !UnitDeath::IsActive(guild)) {
        if (!TryShelter(*this, true, false))
            Kill(*this);
        // The peasant is now sheltering or killed, so nothing below may start another task.
        return;
    }
    if (TryEveryday(*this, RepairBuildingTask::kId, nullptr))
        return;
    GoSafetyBuildingStaticParams shelter;
    // TryApply comes first, so the conditions are set and the task started only when shelter can
    // be used; otherwise the peasant strolls.
    if (Task* go = FindTask(kEveryday, GoSafetyBuildingTask::kId); go && go->TryApply(&shelter)) {
        // The task keeps the conditions, not the parameters.
        GoSafetyBuildingDynamicParams conditions(&exitCondition_, &breakCondition_);
        // The conditions have to be in place before StartTask. The local object may go out of
        // scope afterwards because the conditions it points to are members.
        go->SetDynamicParams(&conditions);
        StartTask(go);
        return;
    }
    Walk(*this, kWalkMin, kWalkMax);
}

bool PeasantBehaviour::OnAttacked(int reason, xEntity::eEntity* attacker)
{
    // A timid peasant returns false before FightBack is called, so no fight is even tried.
    return !timid_ && FightBack(*this, reason, attacker);
}

void PeasantBehaviour::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem)) {
        Behaviour::LoadIt(item);
    } else if (item.IsKey("peasanttargetmanager")) {
        PeasantTargetManager::Load(item.Reader());
    } else if (item.IsKey("smart")) {
        // The presence of the key is enough and its value is skipped unread: "smart 0" would clear
        // the flag just as "smart 1" does.
        timid_ = false;
        SkipItem(item);
    } else {
        Behaviour::LoadIt(item);
    }
}

void PeasantBehaviour::MakeInstance(const eResource* prototype, unsigned long key)
{
    Behaviour::MakeInstance(prototype, key);
    if (const auto* peasant = dynamic_cast<const PeasantBehaviour*>(prototype)) {
        PeasantTargetManager::operator=(*peasant);
        // Without this line an instance of a "smart" prototype would keep the default of true and
        // stay timid.
        timid_ = peasant->timid_;
    }
}

}  // namespace Game::AI
