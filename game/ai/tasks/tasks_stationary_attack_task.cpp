// The attack from a post: its candidates, the attacker it arms and reads,
// and its stored form.
#include "game/ai/tasks/tasks_stationary_attack_task.h"

#include "game/ai/ai_attacker.h"
#include "game/ai/ai_sensor.h"
#include "game/ai/tasks/internal/tasks_own_kingdom.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "game/utility/utility_entity_link.h"

namespace Game::AI {
namespace {

// Turns a seen enemy into an attack run by the unit's Attacker extender. CollectCandidates filters
// what the sensor sees, MakeSuccess wraps a candidate in a record, and Setup moves the record's
// entity into target_, which the later steps read. OnStart hands that target to the attacker; from
// then on the task holds no progress of its own, and Update translates the attacker's state
// afresh. OnAbort stops the attacker, while OnStop only clears the link.
constexpr xDebug::eWhere kNoAttackerWhere{"AI/Tasks/StationaryAttackTask/StationaryAttackTask", 0};
constexpr const char* kNoAttacker = "Cannot find 'Attacker' extender. Check '.def' file for errors";

// What the attacker says of the attack: failed as soon as it would have
// to close in or turn (a post does not move) or cannot act, working while
// it attacks, done once it is idle or off (or the unit has none).
TaskStatus AttackerState(const Attacker* attacker)
{
    // Tested before the status, so an attacker that is no longer attacking gives Done even if its
    // last status was kFailed.
    if (!attacker || !attacker->Attacking())
        return TaskStatus::Done;
    switch (attacker->GetStatus()) {
    case Attacker::kNothing:
        return TaskStatus::Done;
    case Attacker::kFailed:
    case Attacker::kCloseIn:
    case Attacker::kTurn:
        return TaskStatus::Failed;
    default:
        return TaskStatus::Working;
    }
}

}  // namespace

const char StationaryAttackTask::kId[] = "StationaryAttackTask";
const char StationaryAttackTask::kNameKey[] = "#ai_StationaryAttackTask";

// The one virtual this class declares itself; defined out of line, it lets ABIs with a key
// function emit the vtable in this object file only.
StationaryAttackSuccess::~StationaryAttackSuccess() = default;

void StationaryAttackTask::CopyFrom(const Task& task)
{
    TaskOf::CopyFrom(task);
    // A task of another class passes on its base part only, and target_ keeps its value.
    if (const auto* other = dynamic_cast<const StationaryAttackTask*>(&task))
        target_ = other->target_.Get();
}

void StationaryAttackTask::Setup(StaticParams* params, Success* success)
{
    TaskOf::Setup(params, success);
    // GetSuccess is null when the record given was of another kind; target_ is then left as it
    // was. Validate looks at target_, not at the parameters.
    if (const StationaryAttackSuccess* record = GetSuccess())
        target_ = record->target.Get();
}

void StationaryAttackTask::CollectCandidates(CandidateList& candidates, StaticParams* params)
{
    if (Answers()) {
        TaskOf::CollectCandidates(candidates, params);
        return;
    }
    const Vision::Sensor* sensor = Extender<Vision::Sensor>(Owner());
    if (!sensor)
        return;
    const Kingdom* kingdom = OwnKingdom(Owner());
    for (xEntity::eEntity* enemy : sensor->Seen(Vision::Sensor::kEnemies)) {
        const Death* death = Extender<Death>(enemy);
        if (!death || !death->IsAlive())
            continue;
        // Enemies without a Unit extender, such as buildings, skip this test and stay candidates.
        if (const Unit* unit = Extender<Unit>(enemy); unit && !unit->canInteract)
            continue;
        if (FogOfWar::IsFogged(kingdom, enemy->Position()))
            continue;
        candidates.push_back(enemy);
    }
}

Success* StationaryAttackTask::MakeSuccess(PathsFinder& finder, float allure, xEntity::eEntity* candidate)
{
    if (Answers())
        return TaskOf::MakeSuccess(finder, allure, candidate);
    // No path is asked of the finder, so distance or a blocked way never rules a candidate out
    // here.
    return new StationaryAttackSuccess(allure, TaskName::Id(kId), candidate);
}

void StationaryAttackTask::OnStart()
{
    TaskOf::OnStart();
    xEntity::eEntity* target = target_.Get();
    // The entity may have gone since Setup. Nothing is started then, and an attacker that is off
    // makes the next Update report Done.
    if (!target)
        return;
    Attacker* attacker = Attacker::Get(Owner());
    if (!attacker) {
        ReportMissingExtender(kNoAttackerWhere, Owner(), kNoAttacker);
        return;
    }
    // The target goes in before Start, so the attacker begins with this enemy rather than with an
    // earlier one.
    attacker->SetTarget(target, int32_t(UnitActions::ActionAlignment::Harm));
    attacker->Start();
}

TaskStatus StationaryAttackTask::Update()
{
    Status(AttackerState(Attacker::Get(Owner())));
    return TaskOf::Update();
}

void StationaryAttackTask::OnAbort()
{
    if (Attacker* attacker = Attacker::Get(Owner()))
        attacker->Stop();
    TaskOf::OnAbort();
}

void StationaryAttackTask::OnStop()
{
    target_ = nullptr;
    TaskOf::OnStop();
}

void StationaryAttackTask::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("task")) {
            Task::Load(reader);
        } else if (item.IsKey("target")) {
            Utility::LoadEntityLink(item, target_, kLoadWhere, kTargetNotFound);
        } else {
            // "targetset", "targetpoint" and "targetentity" of older saves.
            SkipItem(item);
        }
    }
}

void StationaryAttackTask::Store(xIo::xSdl::eWriter& writer) const
{
    {
        // The inner scope closes the block before "target" is written; without it the link would
        // land inside "task", where Load does not look for it.
        const auto block = writer["task"];
        Task::Store(writer);
    }
    Utility::StoreEntity(writer, "target", target_.Get());
}

}  // namespace Game::AI
