// One touching volume pair of the collision processor: holes, overlaps,
// the contact notifications both ways, crushing and blocking, and the
// physical contacts of the sides that physics takes.
#include <algorithm>

#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_collider_profiles.h"
#include "scene/entity/entity_collision_processor.h"
#include "scene/entity/entity_material_property.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_simulator.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_zones.h"
#include "scene/entity/internal/entity_collision_pair.h"
#include "scene/entity/internal/entity_physics_vec.h"
#include "scene/entity/entity_material.h"
#include "traceable/object.h"

namespace xEntity::xInternal {
namespace {

using Physics::xInternal::Dot;

// The deepest a contact reaches the solver.
constexpr float kMaxDepth = 0.5f;

// Only INTERSECTION_INSIDE counts as inside. The details of the test are left in test, from which
// PointContacts takes the point, normal and depth.
bool Inside(eVolume& volume, const Vec3& point, xTraceable::eIntersectionPoint& test)
{
    return volume.Intersecting(point, test) == xTraceable::INTERSECTION_INSIDE;
}

// A null side is passed on as a null body. The depth is capped at kMaxDepth: 0.8 becomes 0.5,
// while 0.2 stays 0.2.
void Add(eEntity* a, eEntity* b, const Vec3& point, const Vec3& normal, float depth, float friction, float restitution)
{
    xPhysics::ContactAdd(xPhysics::eContact(a ? xPhysics::RigidBody(a) : nullptr, b ? xPhysics::RigidBody(b) : nullptr,
                                            point, normal, std::min(depth, kMaxDepth), friction, restitution));
}

}  // namespace

// False is returned only when VolumesChanged reports a change after a step that can run other
// code. Every other way out returns true, even when no body got a contact. The order matters:
// holes and overlaps come first, then the notifications, and physics last.
bool eCollisionPair::VolumeContact()
{
    eVolume* va = volume[0];
    eVolume* vb = volume[1];
    HoleResults();
    Overlaps();
    // The overlap notifications have run handlers by now, so this must be asked before va and vb
    // are used again.
    if (VolumesChanged())
        return false;
    if (!va->Able(VA_CONTACT) || !vb->Able(VA_CONTACT))
        return true;
    if (processor.CantCrush(entity[0], entity[1]) || processor.CantCrush(entity[1], entity[0]))
        return true;
    const float speed = Dot(penetration.normal, relativeVelocity);
    // Side 0 describes the contact to entity 1 with entity 0 as effector, and side 1 the reverse.
    // Normal and direction swap signs between the two, but the speed is the same signed number for
    // both: with normal (0, 0, 1) and relative velocity (0, 0, -3) each is given -3.
    for (int side = 0; side < 2; ++side) {
        processor.SetupStat(entity[side]);
        NS_Contact contact(entity[1 - side]);
        contact.effector.data = entity[side];
        contact.volume.data = NSV_volume_data(volume[1 - side]);
        contact.position.data = penetration.point;
        contact.speed.data = speed;
        contact.normal.data = side == 0 ? penetration.normal : -penetration.normal;
        contact.direction.data = side == 0 ? -penetration.normal : penetration.normal;
    }
    if (VolumesChanged())
        return false;
    // Both volumes had the ability before the notifications, so losing it since then counts as
    // crushed, and the bodies get no contact.
    if (!va->Able(VA_CONTACT) || !vb->Able(VA_CONTACT)) {
        crushed = 1;
        return true;
    }
    // This drops only the blocking and the physical contact; the overlaps and notifications are
    // already out.
    if (approachTest && Dot(centreDirection, penetration.normal) >= 0)
        return true;
    if (!xPhysics::Simulating(entity[0]) && !xPhysics::Simulating(entity[1])) {
        // Both sides are asked before the results are joined, as a short-circuit would skip
        // SetBlocked for side 1 whenever side 0 is blocked.
        const bool first = Blocked(0);
        const bool second = Blocked(1);
        if (first || second)
            return true;
    }
    bool participant[2];
    // A side that ignores the contact is never asked to simulate.
    for (int side = 0; side < 2; ++side)
        participant[side] = !ignore[side] && xPhysics::SimulationTry(entity[side], SR_AUTO, "Collide");
    if (VolumesChanged())
        return false;
    if (!participant[0] && !participant[1])
        return true;
    resolved = 1;
    Contacts(participant);
    return true;
}

// Looks, for each holed volume, for the hole that the other volume's boundary points lie in. The
// points are walked until one lies in no candidate, and hole[side] ends as the hole of the last
// point before it. It is null if the first point already lies in none or the other volume has no
// box.
void eCollisionPair::HoleResults()
{
    for (int side = 0; side < 2; ++side) {
        if (!volume[side]->Able(VA_HOLED))
            continue;
        hole[side] = nullptr;
        eVolume* other = volume[1 - side];
        scratch->points.clear();
        if (other->Box())
            other->Box()->GetBoundaryPoints(other->Transform(), scratch->points);
        for (const Vec3& point : scratch->points) {
            eVolume* found = nullptr;
            // The loop does not stop at a match, so of several holes around the point the last one
            // wins.
            for (eVolume* candidate : scratch->holes[side]) {
                xTraceable::eIntersectionPoint test;
                if (Inside(*candidate, point, test))
                    found = candidate;
            }
            if (!found)
                break;
            hole[side] = found;
        }
    }
}

void eCollisionPair::Overlaps()
{
    for (int side = 0; side < 2; ++side) {
        eVolume* own = volume[side];
        if (!own->Able(VA_OVERLAP))
            continue;
        own->BeginOverlap(entity[1 - side]);
        NC_Overlap(own, volume[1 - side]).Send(entity[side]);
    }
}

// SetBlocked is reached only after every test has passed. The limits are strict: with a
// blockingPenetration of 0.1, a depth of 0.1 does not block. The base SetBlocked returns false, so
// without an override nothing is blocked.
bool eCollisionPair::Blocked(int side)
{
    const eColliderProfile& own = *profile[side];
    eEntity* e = entity[side];
    if (!own.blocking || Stationary(e) || !(penetration.depth < own.blockingPenetration) ||
        processor.IgnoreContact(e, entity[1 - side]) || !(Velocity(e).Norm() < own.blockingSpeed))
        return false;
    return processor.SetBlocked(e);
}

void eCollisionPair::Contacts(bool participant[2])
{
    const eMP_Physics& first = eMP_Physics::Get(volume[0]->Material());
    const eMP_Physics& second = eMP_Physics::Get(volume[1]->Material());
    // The pair takes the lower restitution and the higher friction: 0.2 and 0.6 bounce with 0.2,
    // while 0.3 and 0.8 rub with 0.8.
    const float restitution = first.restitution < second.restitution ? first.restitution : second.restitution;
    const float friction = first.friction > second.friction ? first.friction : second.friction;
    // Only the first participating side with a point collider has its points tested. In the hole
    // case those points stand alone, since the general contact below would push against the solid
    // volume around the hole.
    for (int side = 0; side < 2; ++side) {
        if (!participant[side] || !profile[side]->pointCollider)
            continue;
        bool holeCase = false;
        PointContacts(side, participant, friction, restitution, holeCase);
        if (holeCase)
            return;
        break;
    }
    Add(participant[0] ? entity[0] : nullptr, participant[1] ? entity[1] : nullptr, penetration.point,
        penetration.normal, penetration.depth, 0, restitution);
}

// Tests the boundary points of one side against the other volume, or against the hole found by
// HoleResults. The hole turns the test round: normally a point inside makes a contact, with a hole
// a point outside does. holeCase is set even if no point makes one.
void eCollisionPair::PointContacts(int side, const bool participant[2], float friction, float restitution,
                                   bool& holeCase)
{
    eVolume* own = volume[side];
    eVolume* other = volume[1 - side];
    if (other->Able(VA_HOLED) && hole[1 - side]) {
        other = hole[1 - side];
        holeCase = true;
    }
    scratch->points.clear();
    if (own->Box())
        own->Box()->GetBoundaryPoints(own->Transform(), scratch->points);
    const Vec3 velocity = Velocity(entity[side]);
    eEntity* partner = participant[1 - side] ? entity[1 - side] : nullptr;
    for (const Vec3& point : scratch->points) {
        xTraceable::eIntersectionPoint test;
        const bool inside = Inside(*other, point, test);
        float depth = test.depth;
        if (holeCase && !inside)
            depth = -depth;
        // The point must also move against the normal. The velocity is that of this side's entity
        // alone, so an entity at rest gives 0 and adds no point contacts.
        if (inside == holeCase || !(Dot(test.normal, velocity) < 0))
            continue;
        Add(entity[side], partner, test.point, test.normal, depth, friction, restitution);
    }
}

}  // namespace xEntity::xInternal
