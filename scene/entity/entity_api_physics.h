#pragma once
// What the engine asks of an entity's body without knowing its extenders:
// its mass and velocity (answered by extenders), its size (from its zones
// extender, a fixed default without one), and two pushes that go to
// physics: an impulse at a point, and falling over.
//
//     float m = xEntity::Mass(unit);                    // 0 when nobody answers
//     xEntity::ImpulsiveForce(unit, hitPoint, blow);    // at most a quarter turn per quant
//     xEntity::Falldown(tree);
#include "geometry/vec3.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

// The sum of what the extenders add to NC_GetMass; 0 for null.
SCENE_API float Mass(const eEntity* entity);
// The answer to NC_GetVelocity; the zero vector when nobody answers or for
// null.
SCENE_API Vec3 Velocity(const eEntity* entity);
// The entity's radius on the ground: its zones' radius as it stands (-1
// until they computed one) times its scale, 0.5 times its scale without a
// zones extender; 0 for null.
SCENE_API float Radius(const eEntity* entity);
// The radius of the sphere around the box of the entity's boundary zone:
// 0.5 without a zones extender or for null.
SCENE_API float Height(const eEntity* entity);
// Whether the entity stands still (its zones tell: not quanted, or kept its
// placement for more than 0.1 s); false without a zones extender or for
// null.
SCENE_API bool Stationary(const eEntity* entity);

// Pushes a simulated entity (physics is asked to simulate it first) with
// the impulse at the world point; the share of the impulse that would turn
// it by more than a quarter turn in one quant goes to its centre of mass.
SCENE_API void ImpulsiveForce(eEntity* entity, const Vec3& point, const Vec3& impulse);
// Makes the entity fall: an extender that answers NC_Falldown does it;
// otherwise physics simulates it with a random slow spin about a level axis.
SCENE_API void Falldown(eEntity* entity);

}  // namespace xEntity
