#pragma once
// The scene's players: how many there are, their names, which one is the
// local user, and how every two of them stand to each other. Stored with
// the mission.
//
//     xScene::ePlayers* players = xScene::ePlayers::Get();
//     players->DiplomacySet(ePlayerId(1), ePlayerId(2), xScene::RELATION_ALLY);
//     if (xScene::Relation(attacker, target, true) == xScene::RELATION_ENEMY)
//         ...;
//     eRGBAColor marker = xScene::PlayerColor(entity->Player());
#include <array>
#include <cstdint>

#include "base/color.h"
#include "base/string.h"
#include "scene/entity/entity_ids.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

using xEntity::ePlayerId;

enum eRelation : int32_t {
    RELATION_NEUTRAL = 0,
    RELATION_ENEMY = 1,
    RELATION_ALLY = 2,
};

class SCENE_API ePlayers : public eExtender {
public:
    static constexpr int kMaxPlayers = 18;
    static constexpr int kDefaultCount = 8;

    // Every relation enemy, no user, eight players.
    ePlayers();
    ~ePlayers() override;

    // Eight players with 18 empty names.
    void Init() override;
    // With the mission.
    eExtenderStorePlace StorePlace() const override;

    // The user now; none (255) until the scene enters game mode.
    ePlayerId User() const { return user_; }
    // Makes the player the user; a change sends 13054 with a pointer to the
    // new id.
    virtual void User(const ePlayerId& player);
    virtual bool IsSame(ePlayerId a, ePlayerId b) const { return a == b; }

    int Count() const { return count_; }
    // Kept within 0..18.
    void SetCount(int count);

    // The player's own name, or "player <index>".
    string Name(int index) const;

    // Every relation enemy.
    void DiplomacyClear();
    // Ally for the same player, neutral when either is above 17.
    eRelation DiplomacyGet(ePlayerId a, ePlayerId b) const;
    // Both ways; ids above 17 change nothing.
    void DiplomacySet(ePlayerId a, ePlayerId b, eRelation relation);

    // "user", "count", "alias" per named player and "diplomacy" when it
    // differs from a new table.
    void Store(xIo::xSdl::eWriter& writer, const eResource* other) const override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;

    void HandleEvent(eEvent& event) override;

    SCENE_EXTENDER_KIND(ePlayers);

private:
    using eTable = std::array<std::array<eRelation, kMaxPlayers>, kMaxPlayers>;

    static bool Valid(ePlayerId player) { return player.Get() < kMaxPlayers; }
    // The relation of a towards b: row b, column a.
    eRelation& Cell(ePlayerId a, ePlayerId b) { return diplomacy_[b.Get()][a.Get()]; }

    strings names_;
    ePlayerId storedUser_;
    eTable diplomacy_{};
    eTable defaultDiplomacy_{};
    ePlayerId user_;
    int count_ = kDefaultCount;
};

// The scene's diplomacy between two players.
SCENE_API eRelation Relation(ePlayerId a, ePlayerId b);
// How a stands towards b: neutral when b is null or not operatable; with
// real false, b's mask player counts as b's player too.
SCENE_API eRelation Relation(const xEntity::eEntity* a, const xEntity::eEntity* b, bool real);
SCENE_API eRelation Relation(ePlayerId a, const xEntity::eEntity* b, bool real);
// Yellow, red, green; white for anything else.
SCENE_API eRGBAColor RelationColor(eRelation relation);
// The player's marker colour; indices above 15 take the last.
SCENE_API eRGBAColor PlayerColor(int index);
// The scene's user; 0 without a scene.
SCENE_API ePlayerId User();

}  // namespace xScene
