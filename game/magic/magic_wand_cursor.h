#pragma once
// What the local player sees of a wand: the magic cursor with the spell's
// cost at the point (the cost cache set up for the spell's dependees) and
// the spell's area marker under the mouse, a local entity scaled to the
// area (its model is made for an area of 10).
//
//     Game::Magic::WandCursor cursor(*spell, &context.point, north);   // the cursor shows "cannot cast"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"

namespace xEntity {
class eEntity;
}

namespace Game::Magic {

struct Spell;

class GAME_API WandCursor {
public:
    WandCursor(const Spell& spell, const Vec3* point, const KingdomDescriptor& kingdom);
    // The cost cache reset, the marker deleted, the cursor off.
    ~WandCursor();
    WandCursor(const WandCursor&) = delete;
    WandCursor& operator=(const WandCursor&) = delete;

    bool canCast = false;
    eSoftLink<xEntity::eEntity> marker;
    const Vec3* point;
    float cost;

private:
    void SpawnMarker(const Spell& spell);
};

}  // namespace Game::Magic
