// The players by id and the current one.
#include "game/world/world_player_manager.h"

#include "game/stdlib/stdlib_report.h"
#include "scene/scene/scene_players.h"

namespace Game {

Player* PlayerManager::Add(const string& name, const KingdomDescriptor& fatherland)
{
    const auto id = uint8_t(players_.size() + 1);
    players_.push_back(std::make_unique<Player>(name, fatherland, id));
    return players_.back().get();
}

Player* PlayerManager::GetPlayer(uint32_t id) const
{
    return id >= 1 && id <= players_.size() ? players_[id - 1].get() : nullptr;
}

void PlayerManager::SetCurrentPlayer(uint32_t id)
{
    if (GetPlayer(id))
        current_ = id;
    else
        ReportError(kNoPlayerWhere, "Player with id " + std::to_string(id) + " not exist");
    if (xScene::ePlayers* players = xScene::ePlayers::Get())
        players->User(xScene::ePlayerId(GetCurrentPlayer() ? GetCurrentPlayer()->Id() : Player::kNoId));
}

}  // namespace Game
