// The tax collectors' behaviour: its tasks, definition block, copy and
// decision.
#include "game/ai/behaviours/behaviours_taxer_behaviour.h"

#include <initializer_list>
#include <memory>

#include "game/ai/ai_success.h"
#include "game/ai/behaviours/internal/behaviours_attempts.h"
#include "game/ai/tasks/tasks_collect_duty_task.h"
#include "game/ai/tasks/tasks_go_safety_building_fear_task.h"
#include "game/ai/tasks/tasks_go_safety_building_task.h"
#include "game/ai/tasks/tasks_pay_duty_task.h"
#include "game/ai/tasks/tasks_random_walk_task.h"
#include "game/ai/tasks/tasks_waiting_task.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "io/sdl_iterator.h"

namespace Game::AI {

// Moves a tax collector between paying in, collecting and waiting. The constructor adds the tasks
// and fills payDuty_, which OnWorkMotive reuses at each decision. OnAttached gives the shelter
// task an exit condition that looks for duty to collect, so a sheltering taxer can go back to
// work. LoadIt and MakeInstance carry the target manager's factors from the definition to each
// instance.
TaxerBehaviour::TaxerBehaviour()
{
    for (Task* task : std::initializer_list<Task*>{new PayDutyTask, new CollectDutyTask, new WaitingTask,
                                                   new RandomWalkTask, new GoSafetyBuildingTask,
                                                   new GoSafetyBuildingFearTask})
        AddTask(kEveryday, task);
    payDuty_.flag = false;
    // The pay task is offered just these two classes, the castle and the guard towers, as places
    // for this taxer.
    payDuty_.buildingClasses = {EntityClasses::Tags().castle, EntityClasses::Tags().towerGuard};
}

TaxerBehaviour::~TaxerBehaviour() = default;

void TaxerBehaviour::RIX_Handle()
{
    Behaviour::RIX_Handle();
    TaxerTargetManager::RIX_Handle();
}

TargetManager* TaxerBehaviour::GetTargetManager() const
{
    return const_cast<TargetManager*>(static_cast<const TargetManager*>(this));
}

void TaxerBehaviour::OnAttached()
{
    owner = Owner();
    if (Task* shelter = FindTask(kEveryday, GoSafetyBuildingTask::kId)) {
        // The task keeps the condition, not the parameters.
        GoSafetyBuildingDynamicParams params(&exitCondition_, nullptr);
        shelter->SetDynamicParams(&params);
    }
}

void TaxerBehaviour::OnWorkMotive(const char* endedTaskId)
{
    const xEntity::eEntity* guild = Unit::GetOwnerBuilding(Owner());
    if (!guild || !UnitDeath::IsActive(guild)) {
        // A taxer without an active guild is killed at once; no shelter or other guild is tried
        // first.
        Kill(*this);
        return;
    }
    if (endedTaskId == WaitingTask::kId &&
        (TryEveryday(*this, CollectDutyTask::kId, nullptr) || TryShelter(*this, false, false)))
        return;
    // Paying in goes before collecting, so here a new round of collecting begins only when the pay
    // task cannot start.
    if (TryEveryday(*this, PayDutyTask::kId, &payDuty_) || TryEveryday(*this, CollectDutyTask::kId, nullptr))
        return;
    Task* wait = FindTask(kEveryday, WaitingTask::kId);
    WaitingStaticParams params(kStandTime);
    // The wait gets its length from kStandTime through Setup, which has to come before StartTask.
    wait->Setup(&params, nullptr);
    StartTask(wait);
}

bool TaxerBehaviour::GoSafetyBuidingExitCondition::Check(xEntity::eEntity* unit)
{
    const Behaviour* behaviour = Extender<Behaviour>(unit);
    Task* collect = behaviour ? behaviour->FindTask(kEveryday, CollectDutyTask::kId) : nullptr;
    if (!collect)
        return false;
    // This only asks whether the collect task would find something. The result is freed on return
    // and the task is neither set up nor started, so the next decision has to search again.
    const std::unique_ptr<Success> found(collect->FindSuccess(nullptr));
    return found != nullptr;
}

void TaxerBehaviour::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // Only this one key belongs to the taxer; payDuty_ is not read from the definition.
    if ((item.Flags() & xIo::xSdl::eReaderIterator::onItem) && item.IsKey("taxertargetmanager"))
        TaxerTargetManager::Load(item.Reader());
    else
        Behaviour::LoadIt(item);
}

void TaxerBehaviour::MakeInstance(const eResource* prototype, unsigned long key)
{
    Behaviour::MakeInstance(prototype, key);
    // payDuty_ and the exit condition are not copied, because the constructor and OnAttached set
    // them up for each instance.
    if (const auto* taxer = dynamic_cast<const TaxerBehaviour*>(prototype))
        TaxerTargetManager::operator=(*taxer);
}

}  // namespace Game::AI
