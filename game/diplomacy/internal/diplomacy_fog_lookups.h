#pragma once
// What the fog of war looks up for every entity it judges: the current
// player's kingdom and the land. Both are kept and found again only when
// what they depend on may have changed: the current scene or its
// extenders, the players or the current one, the kingdoms, or the current
// player's fatherland. Each kept record is read afresh through these
// stamps, so a removed kingdom or a new current player is never answered
// from before.
#include <cstdint>

#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}
namespace xScene {
class eExtenders;
}
namespace xScene::xLand {
class eLand;
}

namespace Game {
class Kingdom;
class Kingdoms;
class Player;
}  // namespace Game

namespace Game::Internal {

class FogLookups {
public:
    struct Found {
        // The current player's kingdom, as GetCurrentKingdom finds it.
        const Kingdom* kingdom = nullptr;
        // The land's own entity; null without a land.
        const xEntity::eEntity* land = nullptr;
    };

    // Both, looked up again where they may have changed; valid until the
    // next call.
    const Found& Current();
    // Everything is found again at the next look-up.
    void Drop() { scene_ = nullptr; }

private:
    bool Fresh() const;
    void Refill();

    Found found_;

    // The collection the records were found in, and the stamps they hold for.
    const xScene::eExtenders* scene_ = nullptr;
    uint64_t sceneStamp_ = 0;
    uint64_t playersStamp_ = 0;
    const Kingdoms* kingdoms_ = nullptr;
    uint32_t kingdomsRevision_ = 0;
    const Player* player_ = nullptr;
    eTag fatherland_;
    const xScene::xLand::eLand* land_ = nullptr;
};

}  // namespace Game::Internal
