#pragma once
// A flag of a building that tells the building of each change
// (BuildingLogic::PartChanged), so that what copies it is gathered again;
// read and written as a bool.
//
//     building->in_build = false;      // told
//     if (building->in_build) ...
#include "game/game_api.h"

namespace Game {

class BuildingLogic;

class GAME_API BuildingFlag {
public:
    BuildingFlag(bool value, const BuildingLogic* owner) : value_(value), owner_(owner) {}
    BuildingFlag(const BuildingFlag&) = delete;
    BuildingFlag& operator=(const BuildingFlag& other) { return *this = bool(other); }
    BuildingFlag& operator=(bool value);
    operator bool() const { return value_; }

private:
    bool value_;
    const BuildingLogic* owner_;
};

}  // namespace Game
