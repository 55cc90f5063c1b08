#pragma once
// Makes a player of the kingdom the current one, as the game flow does
// once a level is loaded; the current kingdom then is that kingdom. A
// scene that has the kingdom's player already (one loaded) keeps it.
//
//     MakeCurrentPlayer(north);   // Game::GetCurrentKingdom() is north's record
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/world/world_player_manager.h"

inline void MakeCurrentPlayer(const Game::KingdomDescriptor& kingdom)
{
    Game::PlayerManager* players = Game::PlayerManager::Get();
    const string name = "player_" + kingdom.Name();
    const uint32_t held = players->FindPlayerByName(name);
    players->SetCurrentPlayer(held != 0 ? held : players->CreatePlayer(name, kingdom));
}
