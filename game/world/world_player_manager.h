#pragma once
// The players of the scene (scene extender "player_manager"), under 1-based
// ids in the order created, each with a scene player id from a pool of 18,
// and which of them sits at this machine (the current player).
//
//     Game::PlayerManager* players = Game::PlayerManager::Get();
//     uint32_t ann = players->CreatePlayer("Ann", Game::KingdomDescriptor(eTag("north")));   // 1
//     players->SetCurrentPlayer(ann);   // also the engine's user player
#include <cstdint>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/event.h"
#include "game/game_api.h"
#include "game/world/world_player.h"
#include "loombase/uid_manager.h"
#include "scene/scene/scene_extender.h"

namespace Game {

class GAME_API PlayerManager : public xScene::eExtender {
public:
    // Sent with a PlayerCreated record when a player is created.
    static constexpr uint32_t kPlayerCreated = 7000268;
    // Sent when the current player's spell book changed.
    static constexpr uint32_t kSpellBookChanged = 7000540;
    // The scene player ids handed out.
    static constexpr int kScenePlayerIds = 18;
    static constexpr xDebug::eWhere kNoPlayerWhere{"Game/PlayerManagement/PlayerManager.h", 84};
    static constexpr xDebug::eWhere kDuplicateWhere{"PlayerManagement/PlayerManager", 204};
    static constexpr xDebug::eWhere kNoIdWhere{"PlayerManagement/PlayerManager", 231};
    static constexpr xDebug::eWhere kLoadCurrentWhere{"PlayerManagement/PlayerManager", 123};

    // The event record of kPlayerCreated.
    struct PlayerCreated : eEventData {
        PlayerCreated(Player* player, uint32_t id) : player(player), id(id) {}
        Player* player;
        uint32_t id;
    };

    PlayerManager();
    ~PlayerManager() override;

    // Creates a player of the name and fatherland with the next scene player
    // id (a name held already and an exhausted pool are reported, and the
    // player is made all the same), sends 7000268; its 1-based id.
    uint32_t CreatePlayer(const string& name, const KingdomDescriptor& fatherland);
    // The player of the 1-based id; null for 0, past the last and for a gap.
    Player* GetPlayer(uint32_t id) const { return id >= 1 && id <= players_.size() ? players_[id - 1].get() : nullptr; }
    // The player of the current id; null while none is.
    Player* GetCurrentPlayer() const { return GetPlayer(current_); }
    // A current player exists.
    bool HasCurrentPlayer() const { return GetCurrentPlayer() != nullptr; }
    // The 1-based id of the first player of exactly the name; 0 for none.
    uint32_t FindPlayerByName(const string& name) const;
    // Makes the id's player current ("Player with id N not exist" reported
    // and the current id kept when there is none); then, while a current
    // player exists, the engine's user player is its scene player id.
    void SetCurrentPlayer(uint32_t id);
    uint32_t CurrentId() const { return current_; }
    // A stamp that moves on whenever any manager's players or current player
    // may have changed (a manager made or gone, a player created or loaded,
    // the current id set or loaded, the players destroyed), so that whoever
    // keeps the current player found can tell it may be stale: while it reads
    // as when the player was found, that player is still current. Never 0.
    static uint64_t ChangeStamp() { return changeStamp_; }
    // Positions in the list, gaps included.
    size_t Count() const { return players_.size(); }

    xScene::eExtenderStorePlace StorePlace() const override { return xScene::ESP_Mission; }
    // A "players" block of one "playerdata" per player, then "currentplayer".
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // "players" ("playerdata" appended, "player" N put at N), "currentplayer"
    // (skipped in a multiplayer game); "playerid" is passed over.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eQuantInfo QuantInfo() const override;
    // Advances the scene player ids' clock.
    void Quant() override;
    // Destroys every player; the spell-book news no longer followed.
    void Destroy() override;
    // Follows the spell-book news: a finished invention (7000415) and a
    // building gone (7000325).
    void Init() override;
    // News for the current player's kingdom reach its spell book: the
    // invention's spells are added, or spells no longer available dropped;
    // 7000540 is sent when the book changed.
    void HandleEvent(eEvent& event) override;

    SCENE_EXTENDER_KIND(PlayerManager);

private:
    // A fresh player holding the next scene player id.
    std::unique_ptr<Player> MakePlayer();
    void LoadPlayers(xIo::xSdl::eReader& reader);

    // See ChangeStamp.
    static uint64_t changeStamp_;
    std::vector<std::unique_ptr<Player>> players_;
    uint32_t current_ = 0;
    eUIDManager sceneIds_{kScenePlayerIds};
};

// The current player's fatherland; the empty descriptor without a current
// player or scene.
GAME_API const KingdomDescriptor& CurrentPlayerFatherland();

}  // namespace Game
