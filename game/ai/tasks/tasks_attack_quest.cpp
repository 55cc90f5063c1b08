// The attack quest: its flagged candidates, the fight with healing and
// buffing between, the hero among the order's performers and the stored
// form.
#include "game/ai/tasks/tasks_attack_quest.h"

#include "game/ai/ai_paths_finder.h"
#include "game/ai/tasks/internal/tasks_patients.h"
#include "game/ai/tasks/internal/tasks_answer_enemy.h"
#include "game/ai/tasks/internal/tasks_quest_orders.h"
#include "game/ai/tasks/internal/tasks_sub_task_blocks.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_flags.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {
namespace {

// The speed elixir's kind.
constexpr int kSpeedElixir = 6;

// The attack's parameters: no time limit, not crazy, mode 1.
AttackEntityStaticParams EndlessAttack() { return AttackEntityStaticParams(true, false, 1); }

}  // namespace

const char AttackQuest::kId[] = "AttackQuest";
const char AttackQuest::kNameKey[] = "#ai_AttackQuest";
const char AttackQuest::kIcon[] = "IMG_AttackQuest";

void AttackQuest::CopyFrom(const Task& task) { Task::CopyFrom(task); }

bool AttackQuest::Validate() { return target_.Get() != nullptr; }

void AttackQuest::Setup(StaticParams*, Success* success)
{
    const auto* record = dynamic_cast<const AttackEntitySuccess*>(success);
    success_.reset(record ? new AttackEntitySuccess(*record) : nullptr);
    target_ = record ? record->target.Get() : nullptr;
    AttackEntityStaticParams params = EndlessAttack();
    attackTask_.Setup(&params, success);
}

Flags::Order* AttackQuest::OwnOrder() const
{
    return AI::OwnOrder(Owner(), target_.Get(), &Flags::OrderFlag::attackOrders);
}

void AttackQuest::OnInit()
{
    buffTask_.Init(owner_, purchaser_, targetManager_);
    healTask_.Init(owner_, purchaser_, targetManager_);
    attackTask_.Init(owner_, purchaser_, targetManager_);
}

void AttackQuest::OnStart()
{
    TaskOf::OnStart();
    BeginQuest(*this, OwnOrder(), attackTask_, "attack_quest");
    UseFirstElixir(Owner(), {kSpeedElixir});
}

void AttackQuest::OnAbort()
{
    EndQuest(*this, OwnOrder());
    TaskOf::OnAbort();
}

void AttackQuest::OnStop()
{
    target_ = nullptr;
    success_.reset();
    TaskOf::OnStop();
}

TaskStatus AttackQuest::Update()
{
    if (!Answers())
        Status(Step());
    return TaskOf::Update();
}

bool AttackQuest::Settled(xEntity::eEntity* target) const
{
    if (CannotInteract(target))
        return true;
    return !OwnOrder() && !(attackTask_.InAttack() && HasHarmfulAction(target));
}

TaskStatus AttackQuest::Step()
{
    xEntity::eEntity* target = target_.Get();
    if (!target || (attackTask_.Target() == target && Settled(target)))
        return TaskStatus::Done;
    Task* current = CurrentTask();
    const TaskStatus status = current ? current->Update() : TaskStatus::Done;
    if (status == TaskStatus::Working)
        return status;
    ResetCurrentTask();
    if (healTask_.TryApply(nullptr)) {
        SetCurrentTask(&healTask_);
        return TaskStatus::Working;
    }
    BuffEntityStaticParams buff(false);
    if (buffTask_.TryApply(&buff)) {
        SetCurrentTask(&buffTask_);
        return TaskStatus::Working;
    }
    AttackEntityStaticParams params = EndlessAttack();
    if (IsAlive(target) && AttackIfReachable(*this, attackTask_, target, &params))
        return TaskStatus::Working;
    return status;
}

void AttackQuest::OnNotify(xEntity::eNotify& notification) { NotifyCurrentTask(notification); }

bool AttackQuest::HandlesAttacker(xEntity::eEntity* enemy)
{
    if (enemy && !(CurrentTask() && CurrentTask()->IgnoresAttacker(enemy)))
        AttackIfReachable(*this, attackTask_, enemy);
    return true;
}

void AttackQuest::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        TaskOf::CollectCandidates(candidates, params);
        return;
    }
    // A hero without a kingdom is reported and finds nothing.
    CollectOrderFlagged(*this, candidates, &Flags::OrderFlag::attackOrders, kLoadWhere);
}

Success* AttackQuest::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return TaskOf::MakeSuccess(finder, allure, candidate);
    // The attack's own choice, named for the quest.
    Success* success = attackTask_.MakeSuccess(finder, allure, candidate);
    if (success)
        success->taskName = GetName();
    return success;
}

bool AttackQuest::LoadKey(xIo::xSdl::eReaderIterator& item)
{
    const SubTaskKey subs[] = {
        {"buff_entity_task", &buffTask_}, {"heal_entity_task", &healTask_}, {"attackentitytask", &attackTask_}};
    if (Task* loaded = LoadSubTask(*this, item, subs)) {
        currentTask_ = loaded;
    } else if (item.IsKey("target")) {
        Utility::LoadEntityLink(item, target_, kLoadWhere, kTargetNotFound);
    } else {
        return false;
    }
    return true;
}

void AttackQuest::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    const StoredSubTask subs[] = {
        {"buff_entity_task", &buffTask_}, {"heal_entity_task", &healTask_}, {"attackentitytask", &attackTask_}};
    StoreSubTask(*this, writer, subs, kStoreWhere);
    Utility::StoreEntity(writer, "target", target_.Get());
}

}  // namespace Game::AI
