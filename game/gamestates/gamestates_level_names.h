#pragma once
// The names of a level: the data of the console's load request (7000195) and
// of the level entered (7000197), sent by pointer.
//
//     GameStates::LevelNames names{"Map1", "Mis"};
//     eEventValue<GameStates::LevelNames> payload(&names);
//     eEvent(7000195, &payload).Send();
#include "base/string.h"

namespace GameStates {

struct LevelNames {
    string map;      // the map's name
    string mission;  // the mission's name within the map
};

}  // namespace GameStates
