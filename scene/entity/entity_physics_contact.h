#pragma once
// Physical contacts: one contact between a rigid body and another body or
// the static world, the current scene's list that gathers them in the
// entities' pre-quant pass (the scene extender "contacts" groups them into
// islands and solves them, entity/entity_physics_scene_contacts.h), the
// batch marker that keeps at most a few contacts of one producer, and the
// impulse solver of one island.
//
//     xEntity::xPhysics::eContactBatch batch(4);        // at most 4 of this pair
//     for (const Vec3& corner : corners)
//         xEntity::xPhysics::ContactAdd(xEntity::xPhysics::eContact(&body, nullptr, corner, up, depth, 0.5f, 0.3f));
//     batch.Reduce();
#include <cstdint>

#include "geometry/vec3.h"
#include "scene/entity/entity_physics_body.h"
#include "scene/scene_api.h"

namespace Physics {

// What the solver keeps of a contact between its set-up and its impulses.
struct eContactWork {
    // Per unit normal impulse, the change of the normal velocity (without
    // friction); per unit impulse along (n, t1, t2), the change of the
    // closing velocity (with friction).
    float knn;
    Mat3 k;
    // Per body (A, B): its inverse world inertia, the lever arm from its
    // centre of mass and r × n.
    Mat3 inverseInertia[2];
    Vec3 arm[2];
    Vec3 armCrossNormal[2];
    Vec3 t1, t2;
    // Set once the responses are computed in a solve.
    uint8_t prepared[2];
};

}  // namespace Physics

namespace xEntity::xPhysics {

class eRigidBody;

struct SCENE_API eContact {
    // Leaves every field unset.
    eContact() = default;
    // Marks each body given as in contact.
    eContact(eRigidBody* a, eRigidBody* b, const Vec3& point, const Vec3& normal, float depth, float friction,
             float restitution);

    // The closing velocity (v_n, v_t1, v_t2) in contact axes, the solver's.
    Vec3 closing;
    eRigidBody* a;
    // Null for the static world: the land, water, an entity not simulated.
    eRigidBody* b;
    float friction;
    float restitution;
    // In world; the depth is positive when penetrating, the normal a unit
    // vector pointing from B's side to A's.
    Vec3 point;
    float depth;
    Vec3 normal;
    Physics::eContactWork work;
};

// Appends a copy to the current scene's list; nothing outside a scene.
SCENE_API void ContactAdd(const eContact& contact);
// Takes every contact of the body out of the current scene's list, the
// others keeping their order.
SCENE_API void ContactRemove(const Physics::CRigidBody* body);

// Marks where a producer's contacts begin in the current scene's list.
class SCENE_API eContactBatch {
public:
    explicit eContactBatch(int32_t limit);
    // Keeps at most limit of the contacts added since: the deepest first,
    // then each time the one farthest from those kept, deeper ones
    // preferred; the first wins ties.
    void Reduce() const;

    int32_t limit;
    int32_t start;
};

}  // namespace xEntity::xPhysics

namespace Physics {

// Solves one island of contacts at velocity level, the closing contact
// first each time, at most 4 × count impulses; mode 2 removes penetration
// through a bias of depth / tau on the normal velocity. The tolerance of
// positions takes no part in mode 2.
SCENE_API void ResolveContacts(xEntity::xPhysics::eContact* contacts, int count, int mode, float tau, float dt,
                               float epsilon, float positionTolerance);

}  // namespace Physics
