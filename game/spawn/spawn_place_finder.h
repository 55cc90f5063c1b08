#pragma once
// Where near a wanted point an entity of a kind can be put at once: a
// building where the construction conditions let a build-area copy of it
// stand, anything else where it stands in no building's build area and
// none of its zones meets another entity's obstacle zones. The wanted point
// first, then a ring search on a 6-unit grid, rings 1 to 5, each from a
// random start cell.
//
//     bool found = false;
//     const Vec3 at = Game::SpawnPlaceFinder::FindPlaceForRawId(wanted, raw, found);
//     if (found) ...                       // z is the land's height there
#include "game/game_api.h"
#include "geometry/vec3.h"

namespace xEntity {
class eEntity;
}
namespace xEntity::xRaw {
class eId;
}

namespace Game {

class GAME_API SpawnPlaceFinder {
public:
    static constexpr float kCell = 6.0f;
    static constexpr int kRings = 5;
    static constexpr float kHalfBox = 36.0f;

    // The place for the entity (a prototype of the kind) near wanted, z the
    // land's height there; found false, and the place the invalid position,
    // when nothing fits or the entity is null.
    static Vec3 FindPlace(const Vec3& wanted, const xEntity::eEntity* entity, bool& found);
    // The same for the prototype of the raw id.
    static Vec3 FindPlaceForRawId(const Vec3& wanted, const xEntity::xRaw::eId& raw, bool& found);
};

// The position with z the land's height under it.
GAME_API Vec3 PositionOnLand(const Vec3& position);

}  // namespace Game
