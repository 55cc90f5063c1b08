#pragma once
// Internal to the game states: the rated-match report of a finished
// multiplayer match.
//
//     const int32_t rule = GameStates::ReportMatch(results, clients);   // 0: not rated
#include <cstdint>
#include <utility>
#include <vector>

#include "game/game_api.h"
#include "game/multiplayer/multiplayer_multiplayer_session.h"

namespace GameStates {

// The session's competition rule (3 for a rated match without two teams);
// when it is not 0 the report of every verdict, its keys and the teams,
// submitted. Answers the rule it used.
GAME_LOCAL int32_t ReportMatch(const std::vector<std::pair<uint32_t, uint32_t>>& results,
                               const std::vector<Game::Multiplayer::SessionClient>& clients);

}  // namespace GameStates
