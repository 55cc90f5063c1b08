#pragma once
// The arithmetic of ImpulsiveForce and Falldown, apart from the physics
// that receives it; exported for the tests of this library.
#include "geometry/vec3.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_physics.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// The share of impulse applied at point (the rest goes to the centre of
// mass) so that the body turns by at most a quarter turn in a quant of the
// length in seconds: 1 when the turn stays below it. A body without
// moment of inertia, or a quant without length, gets no turn: 0.
SCENE_API float ImpulseShare(const xPhysics::eRigidBody& body, const Vec3& point, const Vec3& impulse, float quantSeconds);
// Three draws: the axis's y, then x, each uniform in [-1, 1), then the
// speed, up to a twelfth of a turn per second; the spin about that axis.
SCENE_API Vec3 FalldownSpin(xRnd::eRandomizer& random);
// A draw of 24 bits mapped to (-1, 1): (draw - 2^23 + 0.5) / 2^23.
SCENE_LOCAL float SignedDraw(uint32_t draw);

}  // namespace xEntity::xInternal
