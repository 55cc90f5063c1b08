#pragma once
// A volume of one entity: a shared description (entity_volume_generic.h)
// fastened to a bone of the entity's skeleton, with the entity's own
// abilities, world transform and overlap state. The world transform is
// lazy: it is recomputed when the bone's change counter moved since it was
// last taken.
//
//     xEntity::eVolume* hull = xEntity::VolumeFind(ship, eTag("hull"));
//     if (hull && hull->Able(xEntity::VA_BULLET)) {
//         std::vector<xEntity::eVolumeIntersection> hits;
//         hull->Intersect(origin, direction, hits, false);
//     }
#include <cstdint>
#include <vector>

#include "base/color.h"
#include "geometry/vec3.h"
#include "io/sdl_fwd.h"
#include "loombase/tag.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/scene_api.h"
#include "traceable/records.h"
#include "traceable/transform.h"

namespace xTraceable {
class eObject;
}
namespace xBone {
class eBone;
}

namespace xEntity {

class eComponent;
class eEntity;
class eMaterial;
class eVolumeGeneric;

// One crossing of a ray with a volume's surface.
struct eVolumeIntersection {
    enum : uint8_t {
        eVI_Entering = 1,   // an entry surface (clear: an exit)
        eVI_Cancelled = 2,  // neutralised by a hole
    };
    eVolume* volume = nullptr;
    Vec3 normal;
    // The ray parameter of the crossing.
    float distance = 0;
    uint8_t side = 0;
    uint8_t flags = 0;

    bool Entering() const { return (flags & eVI_Entering) != 0; }
    bool Cancelled() const { return (flags & eVI_Cancelled) != 0; }
};

class SCENE_API eVolume {
public:
    // Bits of the state word.
    enum : uint16_t {
        eVS_Overlapping = 1,     // an overlap is in progress
        eVS_OverlapSeen = 2,     // an overlap was seen during this quant
        eVS_OffsetFolded = 8,    // the polyhedron's offset is in the local matrix
        eVS_NoStoreAbles = 16,   // the abilities are not stored
    };
    // The counters' value before the first computation.
    static constexpr uint16_t NO_VERSION = 0xFFFF;

    // A volume of the description (a reference is taken), with the default
    // abilities and the description's shape (another).
    explicit eVolume(eVolumeGeneric* generic);
    eVolume(const eVolume&) = delete;
    eVolume& operator=(const eVolume&) = delete;
    // Lets go of the description and the shape.
    ~eVolume();

    // Finds the component and the bone again; with a bone, recomputes the
    // world transform. Whether a bone was found.
    bool Update();
    // world = local × the bone's world matrix, and its inverse.
    void UpdateTransform();
    // Recomputes the transform when the bone changed since.
    void RefreshTransform();
    // Whether the two placed shapes intersect.
    static bool Collide(eVolume& a, eVolume& b, xTraceable::ePenetration* penetration);
    // Appends the ray's crossings with the volume; false when it misses.
    bool Intersect(const Vec3& origin, const Vec3& direction, std::vector<eVolumeIntersection>& out,
                   bool withExits);

    // The overlap bookkeeping: an overlap with other seen in this quant, its
    // end, and the check at the quant.
    void BeginOverlap(eEntity* other);
    void EndOverlap();
    void ProcessOverlap();

    // Draws the shape's outline; with "v_volumeNames" also the label.
    void Paint(const eRGBAColor& colour, const eTag& label);

    // One volume's block: "able" to the abilities, the rest to the
    // description. A volume that showed the description's shape shows the
    // one the block leaves it.
    void Load(xIo::xSdl::eReader& reader);
    // The "able" block: the abilities that differ from the prototype's
    // (null: the default set); nothing when they are not stored.
    void Store(xIo::xSdl::eWriter& writer, const eVolume* prototype) const;
    // A new volume sharing the description, with these abilities.
    eVolume* GetInstance() const;

    // Whether the volume has a shape.
    bool Valid() const { return shape_ != nullptr; }
    eVolumeAbles& Able() { return ables_; }
    const eVolumeAbles& Able() const { return ables_; }
    // Whether the volume has the ability; true for VA_NONE.
    bool Able(int able) const { return able == VA_NONE || ables_.Flag(able); }
    void Able(int able, bool on) { ables_.Flag(able, on); }

    const eTag& Name() const;
    const std::vector<eTag>& Tags() const;
    eVolumeGeneric* Generic() const { return generic_; }
    xTraceable::eObject* Box() const { return shape_; }
    // The volume holds a reference to its shape, so that a description
    // that lets go of a shape never leaves the volume pointing at it.
    void Box(xTraceable::eObject* shape);
    // The shape's TYPE_ value; -1 without a shape.
    int Type() const;
    // The world position.
    Vec3 Center();
    const xTraceable::eTransform& Transform();
    // The shape's volume; 0 without a shape.
    float Cubature() const;
    // Density times cubature.
    float Mass() const;
    const eMaterial* Material() const;
    // The point test against the placed shape.
    xTraceable::eIntersection Intersecting(const Vec3& point, xTraceable::eIntersectionPoint& result);
    // A random world point inside the shape.
    Vec3 RandomInsidePoint();
    // The shape's random local points.
    const std::vector<Vec3>& RandomInsidePoints() const;

    // An overlap is in progress or was seen in this quant.
    bool QuantRequired() const { return (state_ & (eVS_Overlapping | eVS_OverlapSeen)) != 0; }
    void Quant() { ProcessOverlap(); }

    uint16_t State() const { return state_; }
    bool NoStoreAbles() const { return (state_ & eVS_NoStoreAbles) != 0; }
    void NoStoreAbles(bool on) { Bit(eVS_NoStoreAbles, on); }

    eEntity* Owner() const { return owner_; }
    void Owner(eEntity* owner) { owner_ = owner; }
    xBone::eBone* Bone() const { return bone_; }
    eComponent* Component() const { return component_; }
    uint16_t TransformVersion() const { return transformVersion_; }
    // The counter the zones took when they last used the volume.
    uint16_t BoundaryVersion() const { return boundaryVersion_; }
    void BoundaryVersion(uint16_t version) { boundaryVersion_ = version; }

private:
    void Bit(uint16_t bits, bool on) { state_ = on ? uint16_t(state_ | bits) : uint16_t(state_ & ~bits); }
    // The extender's quant on or off.
    void ExtenderQuant(bool on) const;

    uint16_t transformVersion_ = NO_VERSION;
    uint16_t boundaryVersion_ = NO_VERSION;
    eVolumeAbles ables_;
    uint16_t state_ = 0;
    eVolumeGeneric* generic_ = nullptr;
    eComponent* component_ = nullptr;
    eEntity* owner_ = nullptr;
    xBone::eBone* bone_ = nullptr;
    xTraceable::eObject* shape_ = nullptr;
    xTraceable::eTransform transform_;
};

}  // namespace xEntity

namespace xScene {

// Whether the volume has the ability (true for VA_NONE).
SCENE_API bool GetVolumeAble(const xEntity::eVolume* volume, int able);

}  // namespace xScene
