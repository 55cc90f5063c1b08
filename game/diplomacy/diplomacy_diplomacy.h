#pragma once
// The diplomacy of the scene (scene extender "diplomacy"): the war
// relation between two kingdoms of `Game::Kingdoms`. A kingdom stands to
// itself as "same"; relations are symmetric and "neutral" until set.
//
//     Game::Diplomacy* diplomacy = Game::Diplomacy::Get();
//     diplomacy->SetRelation(north, south, Game::Diplomacy::enemy);
//     if (diplomacy->GetRelation(south, north) == Game::Diplomacy::enemy) ...
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API Diplomacy : public xScene::eExtender {
public:
    enum WarRelation : int32_t { neutral = 0, enemy = 1, ally = 2, same = 3 };

    // Thrown for a kingdom that `Game::Kingdoms` does not hold.
    class GAME_API KingdomNotFound : public std::runtime_error {
    public:
        explicit KingdomNotFound(const string& name) : std::runtime_error("Kingdom not found: " + name) {}
    };

    // "same" for one kingdom, else the relation set (neutral by default);
    // throws KingdomNotFound when either kingdom is unknown.
    WarRelation GetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b) const;
    // Both ways at once; a kingdom's relation to itself stays "same".
    void SetRelation(const KingdomDescriptor& a, const KingdomDescriptor& b, WarRelation relation);
    // Moves on with every relation set: a reader's copy of relations is
    // current while the number is the same.
    uint32_t Revision() const { return revision_; }

    // Whether both entities have a nationality and their kingdoms stand in
    // the relation; false for an unknown kingdom.
    static bool EntitiesHaveRelation(const xEntity::eEntity* a, const xEntity::eEntity* b, WarRelation relation);

    SCENE_EXTENDER_KIND(Diplomacy);

private:
    // The pair ordered by text, so that a relation is kept once.
    using Key = std::pair<eTag, eTag>;
    static Key KeyOf(const KingdomDescriptor& a, const KingdomDescriptor& b);

    // The pairs asked since the last change, matched by tag identity: the
    // hot path's answer without a text compare. Each holds its tags, so
    // that no other tag takes an identity the table knows.
    struct Asked {
        eTag a;
        eTag b;
        WarRelation relation;
    };
    static constexpr size_t kAskedRoom = 64;

    std::map<Key, WarRelation> relations_;
    mutable std::vector<Asked> asked_;
    uint32_t revision_ = 0;
};

}  // namespace Game
