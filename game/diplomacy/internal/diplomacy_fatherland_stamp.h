#pragma once
// A stamp that moves on whenever the fatherland of any nationality or of
// any player is set, so that whoever keeps what it read of them can tell
// it may be stale: while it reads as when they were read, they all still
// hold. Never 0.
//
//     const uint64_t seen = Game::FatherLandStamp::Get();
//     ...
//     if (Game::FatherLandStamp::Get() != seen) ReadAgain();
#include <cstdint>

#include "game/game_api.h"

namespace Game {

class GAME_API FatherLandStamp {
public:
    static uint64_t Get() { return value_; }
    static void Move() { ++value_; }

private:
    static uint64_t value_;
};

}  // namespace Game
