#pragma once
// A caster of the north whose mouse points where the test says.
//
//     AimingCaster caster;
//     caster.point = Vec3(5, 2, 0);   // the wand follows at its next update
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/magic/magic_spell_caster.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"

struct AimingCaster : Game::Magic::SpellCaster {
    const Game::KingdomDescriptor& GetKingdomDescriptor() const override { return kingdom; }
    Vec3 GetCursorPoint() const override { return point; }
    Game::KingdomDescriptor kingdom{eTag("north")};
    Vec3 point{0.0f, 0.0f, 0.0f};
};
