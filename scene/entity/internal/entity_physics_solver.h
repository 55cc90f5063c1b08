#pragma once
// The impulse of one contact with friction, apart from the bodies;
// exported for the tests of this library.
#include "geometry/vec3.h"
#include "scene/entity/entity_physics_body.h"
#include "scene/scene_api.h"

namespace Physics::xInternal {

// The impulse (j_n, j_t1, j_t2) that changes the normal velocity by delta
// and stops the sliding (closing is (v_n, v_t1, v_t2), k the response in
// contact axes); outside the friction cone mu the one on its edge; the bounce
// without friction, -(1 + e)·v_n / K_nn, where the edge gives no positive
// response or normal impulse, or K has no inverse.
SCENE_API Vec3 FrictionImpulse(const Mat3& k, float mu, float restitution, const Vec3& closing, float delta);

}  // namespace Physics::xInternal
