#pragma once
// The scene's timer storage (scene extender "main_timers_storage", made
// with the scene): each quant, after the entities, it calls every running
// timer that is due, in the order the timers were started. Timers stopped
// or started during a pass are safe: a stopped one is not called again, a
// started one waits for the next pass.
//
//     Utility::MainTimersStorage::Get()->Pass(eQuantImpl::current);   // what Quant does
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Utility {

class TimerSealed;

class GAME_API MainTimersStorage : public xScene::eExtender {
public:
    MainTimersStorage();
    // The timers still held are left stopped.
    ~MainTimersStorage() override;
    MainTimersStorage(const MainTimersStorage&) = delete;
    MainTimersStorage& operator=(const MainTimersStorage&) = delete;

    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    // Pass at the current quant time.
    void Quant() override;

    // Calls each timer due at now; a called timer is due again an interval
    // later.
    void Pass(uint32_t now);
    // Takes the timer (not owned) at the end of the order.
    void Add(TimerSealed& timer);
    void Remove(TimerSealed& timer);
    // The running timers.
    size_t Count() const { return timers_.size() - holes_; }

    SCENE_EXTENDER_KIND(MainTimersStorage);

private:
    void Compact();

    std::vector<TimerSealed*> timers_;
    // Slots of stopped timers not yet compacted.
    size_t holes_ = 0;
    bool passing_ = false;
};

}  // namespace Utility
