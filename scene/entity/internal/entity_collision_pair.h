#pragma once
// One pair of entities under the collision processor: what it knows of the
// two sides while their volumes are tested, and the steps of the pair and
// of one touching volume pair. Each pair has buffers of its own (points,
// holes, the volume lists it walks), borrowed for its life from a pool that
// keeps them between pairs, so a handler that starts another collision
// processing does not disturb it and a quant allocates nothing once the
// buffers have grown.
#include <cstdint>
#include <vector>

#include "geometry/sphere.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_physics_contact.h"
#include "scene/entity/internal/entity_buffer_pool.h"
#include "scene/scene_api.h"
#include "traceable/records.h"

namespace xEntity {

class eCollisionProcessor;
class eColliderProfile;
class eEntity;
class eVolume;

namespace xInternal {

// The buffers of one pair: the hole volumes of each side, the volume lists
// the pair began with and the boundary points under test.
struct SCENE_LOCAL eCollisionScratch {
    std::vector<eVolume*> holes[2];
    std::vector<eVolume*> lists[2];
    std::vector<Vec3> points;
};

struct SCENE_LOCAL eCollisionPair {
    eCollisionPair(eCollisionProcessor& processor, eEntity* a, eEntity* b);

    // The pair's steps: the approach test, the ram volumes, the volume
    // pairs, the pushing masses and the crush calls.
    void Process();

    eEntity* entity[2];
    const eColliderProfile* profile[2];
    xGeometry::eSphere3 sphere[2];
    eBufferPool<eCollisionScratch>::eLease scratch;
    eVolume* hole[2] = {nullptr, nullptr};
    eVolume* volume[2] = {nullptr, nullptr};
    uint8_t approachTest = 0;
    Vec3 centreDirection{0, 0, 1};
    Vec3 relativeVelocity{0, 0, 0};
    xTraceable::ePenetration penetration{};
    uint8_t resolved = 0;
    uint8_t crushed = 0;
    uint8_t ignore[2];
    eCollisionProcessor& processor;

private:
    void RamVolumes();
    void Spheres();
    void Holes();
    // Handles the touching vA, vB; false when a handler changed a volume
    // list, which ends the pair.
    bool VolumeContact();
    void HoleResults();
    void Overlaps();
    bool Blocked(int side);
    void Contacts(bool participant[2]);
    void PointContacts(int side, const bool participant[2], float friction, float restitution, bool& holeCase);
    // Whether either entity's volume list is no longer the one the pair
    // began with.
    bool VolumesChanged() const;

};

}  // namespace xInternal
}  // namespace xEntity
