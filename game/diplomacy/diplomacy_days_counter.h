#pragma once
// The days of a running game (scene extender "days_counter"): day 1 at the
// start, and every "vhLongDay" seconds of game time a new day, announced
// with 7000190 and its number. The day's end is stored with the game.
//
//     Game::DaysCounter::Get()->Day();                          // 1 at first
//     EventRecorder<Game::DayEvent> days(Game::EVENT_NEW_DAY);  // ->day
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace Game {

constexpr uint32_t EVENT_NEW_DAY = 7000190;

// 7000190: the day that began.
struct DayEvent : eEventData {
    explicit DayEvent(int day) : day(day) {}
    int day;
};

class GAME_API DaysCounter : public xScene::eExtender {
public:
    // In a running game: the day's end scheduled when none is, and the
    // next day begun when it has come.
    void Quant() override;
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // "timer" (the day's end in quant time, 0 while none is scheduled),
    // then "days_count".
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // Both keys; the old "dayscount" and "seclasttime" are passed over.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    // The next day begins; 7000190 with its number.
    void BeginDay();
    int Day() const { return day_; }
    // The quant time the day ends; 0 while none is scheduled.
    uint32_t DayEnd() const { return dayEnd_; }

    SCENE_EXTENDER_KIND(DaysCounter);

private:
    int32_t day_ = 1;
    uint32_t dayEnd_ = 0;
};

}  // namespace Game
