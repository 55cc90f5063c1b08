#pragma once
// One candidate of the cursor's pick: an entity or a zone with its select
// type, and what the interface asks of it.
//
//     Game::SelectCandidate c{Game::GetEntitySelectType(unit), nullptr, unit};
//     const Vec3 at = c.GetPosition();
#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/entityselect/entityselect_select_type.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"
#include "scene/entity/entity.h"

namespace xHelper {
class eZone;
}

namespace Game {

struct GAME_API SelectCandidate {
    EntitySelectType type;
    // The zone of a kind-64 candidate.
    const xHelper::eZone* zone = nullptr;
    eSoftLink<xEntity::eEntity> entity;

    // The entity's position, or the zone's centre.
    Vec3 GetPosition() const;
    // A flag's shown kingdom, the empty one for a chest, else the entity's.
    KingdomDescriptor GetKingdomDescriptor() const;
    // Whether the entity's kingdom has a name; never for a zone.
    bool HasKingdom() const;
    // The zone's id, the entity's raw id, or "NULL".
    string Describe() const;
};

// The centre of a circle zone at height 0; a zone of another shape warns
// and gives zero, as does null.
GAME_API Vec3 ZoneCentre(const xHelper::eZone* zone);
// The radius of a circle zone; 0 for another shape or null.
GAME_API float ZoneRadius(const xHelper::eZone* zone);

}  // namespace Game
