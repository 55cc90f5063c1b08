// One entity pair of the collision processor: the checks without geometry,
// the ram volumes, the spheres and holes, the volume pairs in order, and
// what a pair that touched leaves: pushing masses and crush calls.
#include "scene/entity/internal/entity_collision_pair.h"

#include <cmath>

#include "geometry/construct.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_collider_profiles.h"
#include "scene/entity/entity_collision_processor.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_pushing.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/entity_zones.h"
#include "scene/entity/internal/entity_physics_vec.h"

namespace xEntity::xInternal {
namespace {

using Physics::xInternal::Dot;

// Closing slower than this counts as not approaching.
constexpr float kApproaching = -0.025f;
// At most this many contacts of one pair reach the solver.
constexpr int32_t kPairContacts = 4;

bool Touches(const eVolume* volume) { return volume->Able(VA_CONTACT) || volume->Able(VA_OVERLAP); }


const std::vector<eVolume*>& ListOf(const eEntity* entity)
{
    static const std::vector<eVolume*> none;
    const eVolumes* volumes = Volumes(entity);
    return volumes ? volumes->List() : none;
}

// The buffers of the pairs being processed, kept for the next ones.
eBufferPool<eCollisionScratch> scratchPool;

}  // namespace

eCollisionPair::eCollisionPair(eCollisionProcessor& processor, eEntity* a, eEntity* b)
    : entity{a, b},
      profile{&Zones(a)->Collider(), &Zones(b)->Collider()},
      sphere{{Vec3(0, 0, 0), 0}, {Vec3(0, 0, 0), 0}},
      scratch(scratchPool),
      ignore{processor.IgnoreContact(a, b), processor.IgnoreContact(b, a)},
      processor(processor)
{
}

void eCollisionPair::Process()
{
    approachTest = profile[0]->approachTest && profile[1]->approachTest;
    const Vec3 between = entity[1]->Position() - entity[0]->Position();
    const float distance2 = between.Norm2();
    if (distance2 > 1e-10f)
        centreDirection = between / std::sqrt(distance2);
    relativeVelocity = Velocity(entity[1]) - Velocity(entity[0]);
    if (approachTest && Dot(centreDirection, relativeVelocity) > kApproaching &&
        !xPhysics::Simulating(entity[0]) && !xPhysics::Simulating(entity[1]))
        return;
    RamVolumes();
    const xPhysics::eContactBatch batch(kPairContacts);
    Spheres();
    Holes();
    // The lists as they are now are walked: a handler that changes either
    // ends the pair.
    for (int side = 0; side < 2; ++side)
        scratch->lists[side] = ListOf(entity[side]);
    bool going = true;
    for (eVolume* va : scratch->lists[0]) {
        if (!going)
            break;
        if (!Touches(va))
            continue;
        for (eVolume* vb : scratch->lists[1]) {
            if (!Touches(vb) || !eVolume::Collide(*va, *vb, &penetration))
                continue;
            volume[0] = va;
            volume[1] = vb;
            if (!VolumeContact() || VolumesChanged()) {
                going = false;
                break;
            }
            // A handler may have taken the volume's abilities away.
            if (!Touches(va))
                break;
        }
    }
    if (resolved || crushed) {
        ePushing::Create(entity[0])->Add(Mass(entity[1]));
        ePushing::Create(entity[1])->Add(Mass(entity[0]));
        if (crushed) {
            processor.ProcessCrush(entity[0], entity[1]);
            processor.ProcessCrush(entity[1], entity[0]);
        }
    }
    batch.Reduce();
}

void eCollisionPair::RamVolumes()
{
    for (int side = 0; side < 2; ++side) {
        const eVolumes* volumes = Volumes(entity[side]);
        eVolume* ram = volumes ? volumes->Ram() : nullptr;
        if (!ram)
            continue;
        eEntity* own = entity[side];
        if (!Stationary(own) && !xPhysics::Simulating(own) && ignore[side] &&
            profile[side]->ramVolume.Flag(profile[1 - side]->colliderId)) {
            ram->Able(VA_CONTACT, true);
        } else {
            ram->Able().Bits(0);
        }
    }
}

void eCollisionPair::Spheres()
{
    for (int side = 0; side < 2; ++side)
        xGeometry::Construct(&sphere[side], Zones(entity[side])->Boundary());
}

void eCollisionPair::Holes()
{
    for (int side = 0; side < 2; ++side) {
        scratch->holes[side].clear();
        const xGeometry::eSphere3& near = sphere[1 - side];
        for (eVolume* candidate : ListOf(entity[side])) {
            if (!candidate->Able(VA_HOLE))
                continue;
            candidate->RefreshTransform();
            xTraceable::eIntersectionPoint test;
            const bool inside = candidate->Intersecting(near.center, test) == xTraceable::INTERSECTION_INSIDE;
            if (inside || -test.depth < near.radius)
                scratch->holes[side].push_back(candidate);
        }
    }
}

bool eCollisionPair::VolumesChanged() const
{
    return ListOf(entity[0]) != scratch->lists[0] || ListOf(entity[1]) != scratch->lists[1];
}

}  // namespace xEntity::xInternal
