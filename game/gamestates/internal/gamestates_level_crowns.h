#pragma once
// Internal to the game states: the crowns a campaign carried over into its
// next level, granted at the level's second update.
//
//     GameStates::GrantCarriedOverCrowns();
#include "game/game_api.h"

namespace GameStates {

// With the profiles, a current campaign and a current player: every crown
// of the campaign's statistics not hidden in the current level goes into
// the player's spell book, unless the book has it.
GAME_LOCAL void GrantCarriedOverCrowns();

}  // namespace GameStates
