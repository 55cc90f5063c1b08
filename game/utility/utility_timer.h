#pragma once
// Timed work: an item that the scene's timer storage (MainTimersStorage)
// calls back every interval through a timer it owns. The timer stops when
// it is stopped, destroyed or its storage goes with the scene.
//
//     class Poller : Utility::OnTimerWork {
//         void OnTimer(Utility::TimerSealed&) override { ... }   // every pass
//         Utility::TimerSealed timer_;
//     };
//     StartTimer(kEveryPass, timer_);     // registered with the current scene's storage
//     timer_.Stop();                      // out of the storage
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
    // Stopped first.
    ~TimerSealed();

    // When running: out of the storage, stopped.
    void Stop();
    bool IsRunning() const { return storage_ != nullptr; }

private:
    friend class MainTimersStorage;
    friend class OnTimerWork;

    OnTimerWork* work_ = nullptr;
    MainTimersStorage* storage_ = nullptr;
    // Milliseconds between calls; 0 calls at every pass.
    uint32_t interval_ = 0;
    uint32_t due_ = 0;
    // The timer's place in its storage.
    size_t slot_ = 0;
};

class GAME_API OnTimerWork {
public:
    virtual ~OnTimerWork();
    // The timer that fired.
    virtual void OnTimer(TimerSealed& timer) = 0;
    // The timer calls OnTimer every interval (seconds; below a millisecond:
    // at every pass of the storage) from the current scene's storage, which
    // takes it unless it holds it already. Nothing without a scene.
    virtual void StartTimer(float interval, TimerSealed& timer);
};

}  // namespace Utility
