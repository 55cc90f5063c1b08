#pragma once
// A deadline on the quant clock that a task stores as the seconds left. It
// may fall on any count of the clock, 0 included: whether it is armed is a
// flag of its own. The stored form is 0.0 while off and at least 0.001
// while armed (a deadline that has passed, or falls on the current count,
// still loads as armed and is reached at once).
//
//     Utility::Deadline wake;
//     wake.Start(10.0f);                  // 10 s from now
//     writer["timer"] << wake.SecondsLeft();
//     wake.FromSecondsLeft(reader.GetFloat());
//     if (wake.Reached()) ...
#include <cstdint>

#include "game/game_api.h"

namespace Utility {

// The stored seconds of a time left on the quant clock: the float nearest
// to the whole milliseconds, which StoredMilliseconds gives back.
GAME_API float StoredSeconds(int32_t milliseconds);
// Stored seconds back to milliseconds: round(seconds x 1000), held within
// the clock's signed half (a later deadline would read as a past one); 0
// for not a number. StoredSeconds of the answer loads back to it, so a
// store, load and store again writes the same text for every value.
GAME_API int32_t StoredMilliseconds(float seconds);

struct GAME_API Deadline {
    // Now + trunc(seconds x 1000) ms; a time below 0 or not a number counts
    // as 0 s.
    void Start(float seconds);
    void Stop()
    {
        armed = false;
        at = 0;
    }
    bool IsSet() const { return armed; }
    // Armed and the clock at or past it (compared by unsigned difference).
    bool Reached() const;
    // 0.0 while off; else (at - now) / 1000 computed signed, at least 0.001,
    // as the float nearest to those whole milliseconds.
    float SecondsLeft() const;
    // 0.0 (or not a number) turns it off; any other value arms it at now +
    // round(value x 1000) ms, a negative one in the past: what SecondsLeft
    // gave loads back to the same milliseconds.
    void FromSecondsLeft(float seconds);

    uint32_t at = 0;
    bool armed = false;
};

}  // namespace Utility
