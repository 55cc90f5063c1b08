// The attack: arming the attacker, serving its requests, the elixirs, the
// party share and the black-out.
#include "game/ai/tasks/tasks_attack_entity_task.h"

#include <cmath>

#include "game/ai/ai_attacker.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_black_out.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/ai/parts/parts_observer.h"
#include "game/ai/tasks/internal/tasks_attacker_requests.h"
#include "game/ai/tasks/internal/tasks_patients.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/inventoryitems/inventoryitems_elixir.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"

namespace Game::AI {
namespace {

float Distance(const xEntity::eEntity* a, const xEntity::eEntity* b) { return (a->Position() - b->Position()).Norm(); }

}  // namespace

const char AttackEntityTask::kId[] = "AttackEntityTask";
const char AttackEntityTask::kNameKey[] = "#ai_AttackEntityTask";
const char AttackEntityTask::kIcon[] = "IMG_AttackEntityTask";
// Shared by all attacks: it limits the use of elixirs in Update and the comparison of distances in
// HandlesAttacker.
float AttackEntityTask::resetDistance = 25.0f;

// Makes an empty record on demand, so that LoadKey can fill target and path in whatever order the
// keys come. Until a target is set, Validate stays false.
AttackEntitySuccess& AttackEntityTask::Record()
{
    if (!success_)
        success_ = std::make_unique<AttackEntitySuccess>(0.0f, TaskName::Id(kId), PathInfo(), nullptr);
    return *success_;
}

void AttackEntityTask::CopyFrom(const Task& task)
{
    Task::CopyFrom(task);
    const auto* other = dynamic_cast<const AttackEntityTask*>(&task);
    if (!other)
        return;
    // A record of its own: the two tasks must not share one, as each resets its own in OnStop.
    success_.reset(other->success_ ? new AttackEntitySuccess(*other->success_) : nullptr);
    resetPursueTask_ = other->resetPursueTask_;
    pursueTask_.CopyFrom(other->pursueTask_);
    rotateTask_.CopyFrom(other->rotateTask_);
}

bool AttackEntityTask::Validate() { return Target() != nullptr; }

// Null parameters, or those of another kind, leave the present ones standing, but a missing record
// clears the target. The zone attack relies on the former when it passes null for the parameters.
void AttackEntityTask::Setup(StaticParams* params, Success* success)
{
    if (const auto* own = dynamic_cast<const AttackEntityStaticParams*>(params))
        params_ = *own;
    const auto* record = dynamic_cast<const AttackEntitySuccess*>(success);
    success_.reset(record ? new AttackEntitySuccess(*record) : nullptr);
}

// A missing target counts as accomplished, just like a dead one.
bool AttackEntityTask::IsAccomplished() { return !Target() || IsDead(Target()); }

void AttackEntityTask::OnInit()
{
    pursueTask_.Init(owner_, purchaser_, targetManager_);
    rotateTask_.Init(owner_, purchaser_, targetManager_);
}

void AttackEntityTask::OnStart()
{
    TaskOf::OnStart();
    if (Answers())
        return;
    xEntity::eEntity* target = Target();
    if (Behaviour* behaviour = CheckedExtender<Behaviour>(Owner()))
        behaviour->EnterAttackMode(target);
    if (Attacker* attacker = CheckedExtender<Attacker>(Owner())) {
        // The attacker gets its target before it is started; Update later ends the attack as soon
        // as the attacker is no longer attacking.
        attacker->SetTarget(target, int32_t(UnitActions::ActionAlignment::Harm));
        attacker->Start();
    }
    EmotionsManager::SetEmotion(Owner(), eTag("attack"));
    // Modes 0 to 2 build a name key from the task's key and the owner's id, as in
    // "#ai_AttackEntityTask_<id>_name"; mode 3 takes the defence key, and other modes leave the
    // name alone.
    if (params_.mode >= 0 && params_.mode <= 2 && Owner())
        name_ = string(GetNameKey()) + "_" + Owner()->RawId().Text() + "_name";
    else if (params_.mode == 3)
        name_ = kDefenceKey;
}

// Undoes what OnStart set up: attacker, attack mode, sub-task and emotion. With answers OnStart
// did none of it, so only the base part runs.
void AttackEntityTask::OnAbort()
{
    if (!Answers()) {
        StopAttacker(Owner());
        if (Behaviour* behaviour = CheckedExtender<Behaviour>(Owner()))
            behaviour->ExitAttackMode();
        ResetCurrentTask();
        EmotionsManager::SetEmotion(Owner(), eTag::ZERO);
    }
    TaskOf::OnAbort();
}

// Drops the target along with the parameters, so Setup has to come before the next start. The
// pursue flag goes back to true so that the next attack can serve its first request.
void AttackEntityTask::OnStop()
{
    success_.reset();
    isFinish_ = false;
    inAttack_ = false;
    resetPursueTask_ = true;
    name_.clear();
    params_.Reset();
    TaskOf::OnStop();
}

void AttackEntityTask::OnNotify(xEntity::eNotify& notification)
{
    NotifyCurrentTask(notification);
    // The answered bit is masked out, so a finished action counts even when the notification has
    // already been answered.
    if ((uint32_t(notification) & ~xEntity::NOTIFY_ANSWERED) != uint32_t(NC_ActionFinished::Id()))
        return;
    ShareTargetWithParty();
    static const eTag cleric("cleric");
    static const eTag priest("priest");
    // For these two classes one finished action is enough: the next Update ends the attack with
    // Done.
    if (EntityClasses::Has(Owner(), cleric) || EntityClasses::Has(Owner(), priest))
        isFinish_ = true;
}

void AttackEntityTask::ShareTargetWithParty()
{
    xEntity::eEntity* target = Target();
    const Behaviour* behaviour = Extender<Behaviour>(Owner());
    if (!target || !behaviour || !Behaviour::IsValidPartyId(behaviour->GetPartyId()))
        return;
    const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(Owner());
    PartsObserver* observer = PartsObserver::SE_Find();
    Party* party = kingdom && observer ? observer->FindParty(behaviour->GetPartyId(), *kingdom) : nullptr;
    const PartyMember* leader = party ? party->partyData.GetLeader() : nullptr;
    // Only the leader passes the target on; an attack by any other member stays its own.
    if (!leader || leader->owner.Get() != Owner())
        return;
    for (const PartyMember& member : party->partyData.slots)
        if (member.owner.Get() && member.rank != PartyMember::kNoRank && !member.isLeader)
            NC_PartyAttackedQuiet(target).Send(member.owner.Get());
}

TaskStatus AttackEntityTask::Update()
{
    if (Answers())
        return TaskOf::Update();
    // Every exit below goes through here, so the status is set before the base update runs.
    const auto finish = [this](TaskStatus status) {
        Status(status);
        return TaskOf::Update();
    };
    xEntity::eEntity* owner = Owner();
    xEntity::eEntity* target = Target();
    if (!target || isFinish_ || !owner)
        return finish(TaskStatus::Done);
    if (QuantTimer::Check(elixirTimer_, kElixirPeriod) && Distance(owner, target) <= resetDistance)
        UseFirstElixir(owner, {0, 1, 2});
    // The signed difference survives the clock's wrap: an end at 4294967291 and a clock at 5
    // differ by 10, so the time is up. Zero means no black-out.
    if (blackOut_ != 0 && int32_t(eQuantImpl::current - blackOut_) >= 0) {
        blackOut_ = 0;
        return finish(TaskStatus::Done);
    }
    Attacker* attacker = CheckedExtender<Attacker>(owner);
    if (!attacker || !attacker->Attacking())
        return finish(TaskStatus::Done);
    const int32_t status = attacker->GetStatus();
    inAttack_ = status == Attacker::kAttacking;
    if (!inAttack_) {
        if (status == Attacker::kFailed)
            return finish(TaskStatus::Failed);
        // Having nothing to do ends the attack only while the attacker is unlocked; every other
        // status goes on to Fight.
        if (status == Attacker::kNothing && attacker->lockState == 0)
            return finish(TaskStatus::Done);
    }
    return finish(Fight(*attacker, status));
}

// Starts the sub-task the attacker asks for, then updates the current one and turns its status
// into the attack's.
TaskStatus AttackEntityTask::Fight(Attacker& attacker, int32_t status)
{
    xEntity::eEntity* target = Target();
    // The flag lets a request start once; it is cleared below so that later updates continue the
    // sub-task instead of restarting it.
    if (resetPursueTask_ && status == Attacker::kCloseIn) {
        ResetCurrentTask();
        const Attacker::PursuePoint point = attacker.GetPursuePoint();
        // Only when height and distance are both -1, within 0.00001, does the attack end here; a
        // distance of -1 with height 0 still starts a pursuit.
        if (std::fabs(point.height + 1.0f) < 1e-5f && std::fabs(point.distance + 1.0f) < 1e-5f)
            return TaskStatus::Done;
        PathInfo& path = Record().path;
        path.point = Vec3(point.x, point.y, 0.0f);
        path.distance = point.distance;
        PursueStaticParams params;
        params.pathInfo = path;
        params.target = target;
        params.isInfinity = params_.isInfinity;
        StartPursuit(*this, pursueTask_, attacker, params);
        resetPursueTask_ = false;
    } else if (resetPursueTask_ && status == Attacker::kTurn) {
        StartTurn(*this, rotateTask_, attacker);
        resetPursueTask_ = false;
    }
    Task* current = CurrentTask();
    if (!current)
        return TaskStatus::Working;
    switch (current->Update()) {
    case TaskStatus::Failed:
        return TaskStatus::Failed;
    // A finished sub-task does not finish the attack: it closes the request, and the attack stays
    // Working. Only a pursuit also notifies the target and plays the ask.
    case TaskStatus::Done:
        if (current == &pursueTask_) {
            NC_HitBy(Owner()).Send(target);
            Sound::AskManager::PlayAsk(Owner(), eTag("fight"));
        }
        EndRequest(*this, &attacker, resetPursueTask_);
        return TaskStatus::Working;
    case TaskStatus::Idle:
        if (current == &pursueTask_ && blackOut_ == 0) {
            // The default is recognised by its address, so a black-out of the unit's own counts
            // even if its values are equal.
            const BlackOut& pause = GetBlackOut(Owner());
            // Without a black-out of its own the unit gives up at once.
            if (&pause == &BlackOut::Default())
                return TaskStatus::Done;
            // Seconds become milliseconds on the clock: 2.5 ends 2500 later, and a negative time
            // counts as 0. A sum that wraps to 0 becomes 1, because 0 would read as no black-out.
            blackOut_ = eQuantImpl::current + uint32_t(std::max(0.0f, pause.time) * 1000.0f);
            if (blackOut_ == 0)
                blackOut_ = 1;
            // With no current sub-task Fight answers Working, until Update finds the time run out
            // or another of its tests ends the attack.
            ResetCurrentTask();
        }
        return TaskStatus::Working;
    case TaskStatus::Working:
        // Asked before death, so a target that is dead and also cannot interact gives Failed, not
        // Done.
        if (CannotInteract(target))
            return TaskStatus::Failed;
        return IsDead(target) ? TaskStatus::Done : TaskStatus::Working;
    default:
        return TaskStatus::Working;
    }
}

}  // namespace Game::AI
