#pragma once
// Reading the data the flow's events carry. Events the tree sends again
// carry none: a location is then empty and a text the empty text.
//
//     xScene::eLocation next = GameStates::CarriedLocation(event);   // evLoadSelectedMission
//     const string& reason = GameStates::CarriedText(event);          // evBack, evDone, ...
#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "scene/scene/scene_location.h"

namespace GameStates {

// The location of an eEventValue<xScene::eLocation>; without one the
// assertion "data" and the empty location.
GAME_API xScene::eLocation CarriedLocation(const eEvent& event);
// The text of an eEventValue<string>; the empty text without one.
GAME_API const string& CarriedText(const eEvent& event);

}  // namespace GameStates
