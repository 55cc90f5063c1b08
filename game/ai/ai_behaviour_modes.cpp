// The behaviour's modes: safety (flight), fear and attack, the attackers it
// is told of, its party's reset, its locks and its suspension.
#include "base/event_value.h"
#include "base/format.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_mover.h"
#include "game/ai/ai_placement.h"
#include "game/ai/ai_settings.h"
#include "game/ai/ai_static_params.h"
#include "game/ai/ai_task.h"
#include "game/ai/internal/ai_behaviour_motives.h"
#include "game/ai/internal/ai_behaviour_party.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/utility/utility_describe.h"

namespace Game::AI {

// Each mode pairs flags on the behaviour with a mood and, for flight and attack, a mover state;
// mood and mover are touched only while the unit is alive, the flags even when it is dead. Locks
// are bits in lock_: the first may suspend the behaviour and clearing the last resumes it.
// Suspension also sets isLockSafetyMode_, so the unit can neither enter nor leave safety mode
// until Resume.
void Behaviour::Mood(const char* tag) { NC_SwitchSubset(eTag(tag)).Send(Owner()); }

void Behaviour::EnterSafetyMode()
{
    if (isLockSafetyMode_ || currentStrategy_ == kGolem)
        return;
    const RPGModule* rpg = RPGModule::Get(Owner());
    if (rpg && rpg->safetyExemptions > 0)
        return;
    if (Alive()) {
        // There is no test for being in safety mode already: a second call drops the current task
        // and goes through the whole entry again.
        ResetCurrentTask();
        Mood("PANIC");
        if (eIMover* mover = CheckedExtender<eIMover>(Owner())) {
            mover->IdleAgainStopMoving();
            mover->SetMoveMode(MoveMode::Run);
        }
        if (Task* fear = FindTask(kEveryday, GetTaskId("GoSafetyBuildingFearTask"))) {
            GoSafetyBuildingStaticParams params;
            // If the task is missing or refuses here, the unit still panics and enters safety
            // mode, just without a fear task.
            if (fear->TryApply(&params)) {
                GiveSafetyParams(*fear);
                StartTask(fear);
            }
        }
    }
    isSafetyMode_ = true;
    Utility::QuantTimer::Start(safetyTimer_, Settings::behaviourSafetyTimer);
}

void Behaviour::ExitSafetyMode()
{
    if (isLockSafetyMode_)
        return;
    // A unit that is still attacking keeps its FIGHT mood; ExitAttackMode brings back the default
    // one.
    if (Alive() && !isAttackMode_)
        Mood("DEFAULT");
    safetyTimer_.Stop();
    isSafetyMode_ = false;
}

void Behaviour::ClearFear()
{
    // While locked, both the fear flag and its timer stay as they are.
    if (IsLocked())
        return;
    if (Alive())
        BehaviourMotives::Follow(Owner(), ownMotive_);
    isFear_ = false;
    fearTimer_.Stop();
}

void Behaviour::EnterAttackMode(xEntity::eEntity* target)
{
    if (Alive()) {
        Mood("FIGHT");
        if (eIMover* mover = CheckedExtender<eIMover>(Owner())) {
            mover->IdleAgainStopMoving();
            mover->SetMoveMode(MoveMode::Run);
        }
    }
    isAttackMode_ = true;
    // A plain pointer, held until ExitAttackMode clears it or another target replaces it.
    attackTarget_ = target;
}

void Behaviour::ExitAttackMode()
{
    if (Alive()) {
        Mood("DEFAULT");
        if (eIMover* mover = CheckedExtender<eIMover>(Owner())) {
            mover->IdleAgainStopMoving();
            mover->SetMoveMode(MoveMode::Walk);
        }
        TagNotify(eTag("idle")).Send(Owner());
    }
    isAttackMode_ = false;
    attackTarget_ = nullptr;
}

// Tells the party first, then lets the current task ignore the attacker, and only then reacts
// through OnAttacked, whose answer it returns. The party notifications pass broadcastOff as true,
// so a member told of an attack does not tell the party again.
bool Behaviour::HandleAttacker(bool broadcastKind, bool broadcastOff, int reason, xEntity::eEntity* attacker)
{
    if (attacker) {
        fighter_ = attacker;
        if (!broadcastOff)
            BehaviourParty::TellMembers(*this, broadcastKind, attacker);
    }
    if (currentTask_ && currentTask_->IgnoresAttacker(attacker))
        return false;
    fighter_ = nullptr;
    return OnAttacked(reason, attacker);
}

void Behaviour::ResetParty(int partyId)
{
    // The unit's own id must match, so HandleEvent can pass on the id of whichever party
    // dissolved.
    if (!IsValidPartyId(GetPartyId()) || GetPartyId() != partyId)
        return;
    SetPartyId(-1);
    SetPartyRank(-1);
    if (IsValidPartyId(GetPartyId()))
        ReportFailedCheck(kResetPartyWhere, Owner(), "Incorrect reset party id", "!IsValidPartyId(GetPartyId())");
    if (IsValidPartyRank(GetPartyRank()))
        ReportFailedCheck(kResetPartyWhere, Owner(), "Incorrect reset party rank",
                          "!IsValidPartyRank(GetPartyRank())");
}

void Behaviour::HandleEvent(eEvent& event)
{
    if (event != kPartyDissolved)
        return;
    // The party id, by pointer.
    if (const auto* data = dynamic_cast<const eEventValue<int>*>(event.Data()); data && data->value)
        ResetParty(*data->value);
}

void Behaviour::LockByKnockback()
{
    QuantWake();
    const uint32_t before = lock_;
    lock_ |= kLockKnockback;
    if (!before)
        Suspend();
}

void Behaviour::UnlockByKnockback()
{
    QuantWake();
    lock_ &= ~kLockKnockback;
    // With both bits set, the end of the knockback leaves the banner's bit, and the unit stays
    // suspended.
    if (!lock_)
        Resume();
}

void Behaviour::LockByQuestBanner()
{
    QuantWake();
    const uint32_t before = lock_;
    lock_ |= kLockQuestBanner;
    // Without an interruptible task only the bit is set. It still makes ExecuteOrder turn orders
    // away, and the later Resume returns at once because suspended_ is false.
    if (!before && currentTask_ && currentTask_->CanInterrupt())
        Suspend();
}

void Behaviour::UnlockByQuestBanner()
{
    QuantWake();
    lock_ &= ~kLockQuestBanner;
    if (!lock_)
        Resume();
}

void Behaviour::Suspend()
{
    ResetCurrentTask();
    // Suspend can run twice, for instance on a knockback and then NC_Remove. The second run finds
    // the safety lock set by the first; recording again would store false, and Resume would then
    // leave the lock on.
    if (!suspended_) {
        suspended_ = true;
        // A party's lock stays the party's: Resume leaves it.
        suspendLockedSafety_ = !isLockSafetyMode_;
    }
    isLockSafetyMode_ = true;
    Utility::SetQuantNotify(this, false);
    if (eIMover* mover = CheckedExtender<eIMover>(Owner()))
        mover->IdleAgainStopMoving();
    if (IsValidPartyId(GetPartyId()))
        BehaviourParty::CheckLeader(*this);
}

void Behaviour::Resume()
{
    if (!suspended_)
        return;
    suspended_ = false;
    if (suspendLockedSafety_)
        isLockSafetyMode_ = false;
    suspendLockedSafety_ = false;
    Utility::SetQuantNotify(this, true);
    if (IsValidPartyId(GetPartyId()))
        BehaviourParty::ResumeMember(*this);
}

}  // namespace Game::AI
