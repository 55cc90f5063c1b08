#pragma once
// The data of the HUD's events that name one thing, such as a regal
// artefact given to the player (7000168) or taken away (7000169).
//
//     Game::Ui::NameEventData data("orb");
//     eEvent(7000168, &data).Send();
#include <utility>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"

namespace Game::Ui {

struct GAME_API NameEventData : eEventData {
    explicit NameEventData(string name) : name(std::move(name)) {}
    string name;
};

}  // namespace Game::Ui
