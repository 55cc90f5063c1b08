#pragma once
// The players of the scene (scene extender "player_manager"), under 1-based
// ids in the order added, and which of them the local user commands.
//
//     Game::PlayerManager* players = Game::PlayerManager::Get();
//     players->Add("Ann", Game::KingdomDescriptor(eTag("north")));   // id 1
//     players->SetCurrentPlayer(1);                                   // also the engine's user
#include <cstdint>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "game/game_api.h"
#include "game/world/world_player.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API PlayerManager : public xScene::eExtender {
public:
    static constexpr xDebug::eWhere kNoPlayerWhere{"Game/PlayerManager", 1};

    // Appends a player with the next id; the player.
    Player* Add(const string& name, const KingdomDescriptor& fatherland);
    // The player of the id; null for 0 and past the last.
    Player* GetPlayer(uint32_t id) const;
    // The player of the current id; null while none is.
    Player* GetCurrentPlayer() const { return GetPlayer(current_); }
    // Makes the id's player current ("Player with id N not exist" reported
    // and the current id kept when there is none), then hands the current
    // id to the engine as its user player in every case.
    void SetCurrentPlayer(uint32_t id);
    uint32_t CurrentId() const { return current_; }
    size_t Count() const { return players_.size(); }

    SCENE_EXTENDER_KIND(PlayerManager);

private:
    std::vector<std::unique_ptr<Player>> players_;
    uint32_t current_ = 0;
};

}  // namespace Game
