#pragma once
// Sealed timers: a job (OnTimerWork) called again and again at a fixed
// period of game time by a timer it owns. The scene's timer storage
// (MainTimersStorage) walks the registered timers every scene quant and
// fires the due ones; outside game mode timers only restart their period,
// so nothing fires. A destroyed timer stops itself.
//
//     class Poller : Utility::OnTimerWork {
//         void OnTimer(void* argument) override { ... }   // argument: the timer
//         Utility::TimerSealed timer_;
//     };
//     StartTimer(0.25f, timer_);   // every 250 ms of game time, from the current scene's storage
//     timer_.Stop();               // out of the storage
#include <cstddef>
#include <cstdint>

#include "game/game_api.h"

namespace Utility {

class MainTimersStorage;
class OnTimerWork;

class GAME_API TimerSealed {
public:
    TimerSealed() = default;
    TimerSealed(const TimerSealed&) = delete;
    TimerSealed& operator=(const TimerSealed&) = delete;
    // Stop.
    virtual ~TimerSealed();

    // End time = now + period in whole milliseconds (a period past the
    // clock's half range is held at it; an end time of 0 becomes 1, since 0
    // means not running); a negative or not-a-number period: 0.
    void Restart();
    // When not registered: taken by the current scene's storage (nothing
    // without a scene). Fields unchanged.
    void Register();
    // When registered: out of its storage, not registered.
    void Stop();
    // One step as the storage takes it: outside game mode Restart only;
    // else, when due, end time 0, Restart, then the job's OnTimer.
    void Tick();

    bool IsRegistered() const { return storage_ != nullptr; }
    void SetWork(OnTimerWork* work) { work_ = work; }
    void SetArgument(void* argument) { argument_ = argument; }
    void SetPeriod(float seconds) { period_ = seconds; }
    float Period() const { return period_; }
    // Quant-clock milliseconds of the next firing; 0: not running.
    uint32_t EndTime() const { return endTime_; }

private:
    friend class MainTimersStorage;

    // Due at now: running and now reached by unsigned difference.
    bool Due(uint32_t now) const { return endTime_ != 0 && int32_t(now - endTime_) >= 0; }
    void Restart(uint32_t now);
    // The due step at now.
    void Fire(uint32_t now);
    // endTime_, and its copy in the storage's main list.
    void SetEndTime(uint32_t endTime);

    OnTimerWork* work_ = nullptr;
    void* argument_ = nullptr;
    uint32_t endTime_ = 0;
    float period_ = 0.0f;
    // The storage holding it (registered), its place there, and whether
    // that place is in the pending list.
    MainTimersStorage* storage_ = nullptr;
    size_t slot_ = 0;
    bool pending_ = false;
};

class GAME_API OnTimerWork {
public:
    virtual ~OnTimerWork();
    // The callback; the argument is the timer's (StartTimer: the timer).
    virtual void OnTimer(void* argument) = 0;
    // The timer calls this job with itself as argument every period
    // (seconds): work, argument and period set, Restart, then Register.
    virtual void StartTimer(float period, TimerSealed& timer);
};

}  // namespace Utility
