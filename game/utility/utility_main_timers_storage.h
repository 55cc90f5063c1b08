#pragma once
// The scene's timer storage (scene extender "vh_timer_storage", made with
// the scene): each scene quant it steps every registered timer in the order
// they joined (TimerSealed::Tick). Beside the timers it keeps their end
// times in one packed array, so a quant with nothing due reads only that.
// Timers stopped during the walk leave a
// null entry, compacted after it; timers registered during the walk wait in
// the pending list and join the walk from the next quant. When the scene
// begins to be destroyed (13058) it drops its timers, warning when any
// still runs.
//
//     Utility::MainTimersStorage::Get()->Quant();   // what the scene does each quant
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Utility {

class TimerSealed;

class GAME_API MainTimersStorage : public xScene::eExtender {
public:
    MainTimersStorage();
    // The timers still held are left unregistered.
    ~MainTimersStorage() override;
    MainTimersStorage(const MainTimersStorage&) = delete;
    MainTimersStorage& operator=(const MainTimersStorage&) = delete;

    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    // One step of every timer of the main list; then the pending ones join.
    void Quant() override;
    // Subscribes to 13058.
    void Init() override;
    // As 13058 (the scene destroys its extenders first).
    void Destroy() override;
    // 13058: the warning when a timer still runs; every timer dropped.
    void HandleEvent(eEvent& event) override;

    // Appended to the pending list while walking, else to the main list.
    void Add(TimerSealed& timer);
    // Its main-list entry nulled, or erased from the pending list.
    void Remove(TimerSealed& timer);
    // The registered timers (holes not counted).
    size_t Count() const { return main_.size() - holes_ + pending_.size(); }

    SCENE_EXTENDER_KIND(MainTimersStorage);

private:
    friend class TimerSealed;

    // The packed end time of a main-list timer, kept by its Restart.
    void SetEndTime(size_t slot, uint32_t endTime) { ends_[slot] = endTime; }
    // Game mode: fires the due timers of the main list in order.
    void FireDue(uint32_t now);
    void Compact();
    void DropAll();
    // The warning when a timer is registered, then DropAll.
    void DropLive();

    bool iterating_ = false;
    std::vector<TimerSealed*> main_;
    std::vector<TimerSealed*> pending_;
    // The end times of main_, entry for entry; 0 for a hole (never due).
    std::vector<uint32_t> ends_;
    // Null entries of the main list.
    size_t holes_ = 0;
};

}  // namespace Utility
