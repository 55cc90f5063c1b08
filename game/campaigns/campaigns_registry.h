#pragma once
// The campaigns' registrations: the infrequent-quant manager's console
// counts, made once however often called.
//
//     Game::RegisterCampaigns();   // from Game::RegisterAll
#include "game/game_api.h"

namespace Game {

GAME_API void RegisterCampaigns();

}  // namespace Game
