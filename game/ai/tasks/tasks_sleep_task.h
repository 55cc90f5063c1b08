#pragma once
// Lets the unit stand a moment, lie down, sleep with a regenerating perk
// on it and get up again. The task keeps time and listens: it asks the
// animation to lie down ("sleep") and to get up ("idle") and follows the
// work states that come back ("SLEEP_DOWN", "SLEEP", "SLEEP_UP"). An enemy
// offered while the unit sleeps wakes it, and such a sleep does not count
// as accomplished.
//
//     holder.SetCurrentTask(&sleep);     // stands "vhSleepTask_StandTime" s, then "sleep"
//     // work state SLEEP begins: the perk "vhSleepTask_ApplyPerk" is on
//     // "vhSleepTask_SleepTime" s later: "idle"; SLEEP_UP begins: the perk is off
//     // SLEEP_UP ends: done
#include <cstdint>

#include "base/string.h"
#include "game/ai/tasks/tasks_task_of.h"
#include "game/utility/utility_deadline.h"

namespace Game::AI {

class GAME_API SleepTask : public TaskOf<SleepTask> {
public:
    static const char kId[];
    static const char kNameKey[];

    enum Phase : int32_t {
        Phase_Up = 0,
        Phase_Down = 1,
        Phase_Stand = 2,
        Phase_Sleep = 3,
        Phase_None = 4,
    };

    // "vhSleepTask_StandTime" (2), "vhSleepTask_SleepTime" (10) seconds;
    // "vhSleepTask_ApplyPerk" ("ogre_regeneration").
    static float standTime;
    static float sleepTime;
    static string applyPerk;

    // The base part only.
    void CopyFrom(const Task& task) override;
    // While no phase or standing.
    bool CanInterrupt() override;
    // Not when an enemy woke the unit.
    bool IsAccomplished() override { return !isAttack_; }
    // As HandlesAttacker, whatever the phase.
    bool IgnoresAttacker(xEntity::eEntity* attacker) override;
    // Standing, the stand time running.
    void OnStart() override;
    // Done once up again; the times send "sleep" and "idle".
    TaskStatus Update() override;
    // The work states of lying down, sleeping and getting up.
    void OnNotify(xEntity::eNotify& notification) override;
    // False while still standing; an enemy met asleep wakes the unit; any
    // other is ignored.
    bool HandlesAttacker(xEntity::eEntity* attacker) override;
    // A unit stopped asleep loses the perk.
    void OnAbort() override;
    // Phase, sleep time and flags cleared; a pending stand time stays.
    void OnStop() override;

    Phase GetPhase() const { return phase_; }
    const Utility::Deadline& StandTimer() const { return standTimer_; }
    const Utility::Deadline& SleepTimer() const { return sleepTimer_; }
    bool IsAttack() const { return isAttack_; }
    bool IsFinish() const { return isFinish_; }

protected:
    // "stand_timer", "sleep_timer" (seconds left, 0 when off; an old
    // "timer" is the sleep timer), "phase", "is_attack", "is_finish".
    bool LoadKey(xIo::xSdl::eReaderIterator& item) override;
    void StoreKeys(xIo::xSdl::eWriter& writer) const override;

private:
    // The perk's tag: the setting lower-cased, interned.
    static eTag Perk();
    void SendTag(const char* tag) const;
    void RemovePerk() const;

    Phase phase_ = Phase_None;
    Utility::Deadline sleepTimer_;
    Utility::Deadline standTimer_;
    bool isAttack_ = false;
    bool isFinish_ = false;
};

class GAME_API SleepTask_Registrator : public TaskRegistratorOf<SleepTask> {};

}  // namespace Game::AI
