#pragma once
// The days of a game: each new day is announced with 7000190 and its
// number (from 1).
//
//     Game::DaysCounter days;
//     days.BeginDay();   // 7000190 with day 1
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"

namespace Game {

constexpr uint32_t EVENT_NEW_DAY = 7000190;

// 7000190: the day that began.
struct DayEvent : eEventData {
    explicit DayEvent(int day) : day(day) {}
    int day;
};

class GAME_API DaysCounter {
public:
    // The next day begins; 7000190 with its number.
    void BeginDay();
    int Day() const { return day_; }

private:
    int day_ = 0;
};

}  // namespace Game
