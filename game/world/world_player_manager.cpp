// The players by id, their scene player ids and the current one.
#include "game/world/world_player_manager.h"

#include <algorithm>

#include "game/stdlib/stdlib_report.h"
#include "base/event_value.h"
#include "scene/scene/scene_players.h"

namespace Game {

// Keeps the players in a list where position plus one is the id, so 0 can stand for no player.
// Creating a player takes a scene player id from the pool, appends the player and announces it by
// event; choosing the current one also tells the engine. Changes to the list or the current id
// move the shared stamp on, which starts at 1 and so never equals a keeper's initial 0.
uint64_t PlayerManager::changeStamp_ = 1;

PlayerManager::PlayerManager()
{
    players_.reserve(4);
    ++changeStamp_;
}

PlayerManager::~PlayerManager() { ++changeStamp_; }

std::unique_ptr<Player> PlayerManager::MakePlayer()
{
    unsigned long id = 0;
    if (!sceneIds_.Alloc(id))
        // The pool's "none" (all bits of its 32-bit id) is reported; the
        // player then holds no scene player id.
        ReportError(kNoIdWhere, "Invalid player ID: " + std::to_string(uint32_t(id)));
    return std::make_unique<Player>(id < kScenePlayerIds ? uint8_t(id) : Player::kNoId);
}

uint32_t PlayerManager::CreatePlayer(const string& name, const KingdomDescriptor& fatherland)
{
    // Only reported: a later search by this name still finds the earlier player.
    if (FindPlayerByName(name) != 0)
        ReportError(kDuplicateWhere, "Player with name " + name + " already exist");
    std::unique_ptr<Player> player = MakePlayer();
    player->name = name;
    player->SetFatherLand(fatherland);
    players_.push_back(std::move(player));
    ++changeStamp_;
    // The size after the append is the 1-based id: the first player gets 1.
    const auto id = uint32_t(players_.size());
    const PlayerCreated data{players_.back().get(), id};
    // Sent last, so that a handler can already find the player by its id.
    eEvent(kPlayerCreated, &data).Send();
    return id;
}

uint32_t PlayerManager::FindPlayerByName(const string& name) const
{
    const auto found = std::find_if(players_.begin(), players_.end(),
                                    [&](const std::unique_ptr<Player>& player) { return player && player->name == name; });
    // Position 2 gives id 3.
    return found == players_.end() ? 0 : uint32_t(found - players_.begin() + 1);
}

void PlayerManager::SetCurrentPlayer(uint32_t id)
{
    if (GetPlayer(id)) {
        current_ = id;
        ++changeStamp_;
    } else
        ReportError(kNoPlayerWhere, "Player with id " + std::to_string(id) + " not exist");
    xScene::ePlayers* scenePlayers = xScene::ePlayers::Get();
    // Reached after an unknown id too; the engine is then told the kept player again.
    if (scenePlayers && HasCurrentPlayer())
        scenePlayers->User(xScene::ePlayerId(GetCurrentPlayer()->Id()));
}

xScene::eExtender::eQuantInfo PlayerManager::QuantInfo() const { return {xScene::ESQO_AfterEntities, 0}; }

void PlayerManager::Quant() { sceneIds_.Quant(); }

void PlayerManager::Destroy()
{
    RemoveHandlers();
    players_.clear();
    // A kept id would make a player created later current by accident.
    current_ = 0;
    ++changeStamp_;
}

const KingdomDescriptor& CurrentPlayerFatherland()
{
    // Static, so the reference returned without a player stays valid; otherwise it refers into the
    // player and lasts only as long.
    static const KingdomDescriptor none;
    const PlayerManager* players = PlayerManager::SE_Find();
    const Player* player = players ? players->GetCurrentPlayer() : nullptr;
    return player ? player->FatherLand() : none;
}

}  // namespace Game
