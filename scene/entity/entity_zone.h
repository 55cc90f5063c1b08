#pragma once
// One zone of an entity: a shape filed in one of the scene's spatial
// storages (entity/entity_zones.h keeps an entity's zones). The zone keeps
// its shape as loaded or built, in the entity's frame (the source), and the
// shape placed in the world that the storage sees; a zone that is an
// obstacle also keeps the copy it gave the path networks.
//
//     zone.SetSource(new xGeometry::eBoundingTemplate<xGeometry::eCircle2>(circle));
//     zone.Mode(xEntity::eZone::ZM_Move);      // follows the entity's position
//     if (zone.Obstacle()) ...
#include <cstdint>
#include <memory>
#include <vector>

#include "loombase/tag.h"
#include "scene/scene_api.h"
#include "scene/spatial/spatial_area.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xEntity {

// Zone kinds, in a zone's proper mask (what it is) and permit mask (what it
// admits).
enum eZoneMask : uint32_t {
    ZK_BODY = 1,
    ZK_SENSIBLE = 2,
    ZK_PARTICLE = 4,
    ZK_SHELLHOLE = 16,
    ZK_OBSTACLE = 64,
};

class SCENE_API eZone {
public:
    // Bits of the flag word.
    enum : uint32_t {
        ZF_Enabled = 1,
        ZF_Main = 2,            // filed in the main storage
        ZF_Path = 4,            // filed in the path storage
        ZF_Storage = ZF_Main | ZF_Path,
        ZF_Area = 8,            // the boundary and free areas, not obstacles
        ZF_Mode = 7u << 4,      // eMode
        ZF_Allocated = 1u << 7, // deleted with the zone list
        ZF_OwnsShapes = 1u << 8,
        ZF_MayBeEmpty = 1u << 9,
        ZF_Changed = 1u << 10,  // the storage entry must be refreshed
        ZF_UseScale = 1u << 11,
    };
    // How the placed shape follows the entity.
    enum eMode : uint32_t {
        ZM_Static = 0,  // used as loaded
        ZM_Move = 1,    // moved by the entity's position
        ZM_Rotate = 2,  // moved and turned by the entity's placement
    };

    eZone() = default;
    // A copy of the name, flags, tags and area data; the source is copied
    // into a source and a placed shape of the zone's own. Not filed, no
    // network obstacle.
    eZone(const eZone& other);
    eZone& operator=(const eZone&) = delete;
    // The same copy into this zone, whose shapes go; its storage index
    // stays.
    void CopyFrom(const eZone& other);
    // The shapes go with the zone; the owner takes it out of the storage and
    // the networks first.
    ~eZone();

    bool Has(uint32_t bit) const { return (flags & bit) != 0; }
    void Set(uint32_t bit, bool on) { flags = on ? flags | bit : flags & ~bit; }
    bool Enabled() const { return Has(ZF_Enabled); }
    eMode Mode() const { return eMode((flags & ZF_Mode) >> 4); }
    void Mode(eMode mode) { flags = (flags & ~ZF_Mode) | ((uint32_t(mode) << 4) & ZF_Mode); }
    bool Obstacle() const { return (area.Kind() & ZK_OBSTACLE) != 0; }
    bool Inserted() const { return area.Id() >= 0; }

    xGeometry::eBoundingObject* Source() const { return source_.get(); }
    // The shape in the world: a copy of the source, or the source itself in
    // static mode.
    xGeometry::eBoundingObject* Placed() const { return area.Bound(); }
    // Takes the shape (null: see below) as the source: the old shapes go,
    // the zone is marked changed, and the placed shape becomes a copy of the
    // source unless the mode is static. A null source is taken only by a
    // zone that may be without a shape; any other zone stays as it is, and
    // one that has no placed shape either reports "null volume for area".
    void SetSource(xGeometry::eBoundingObject* source);
    // Deletes both shapes; the zone has none afterwards.
    void DropShapes();
    // The proper and permit masks; the area's other state stays.
    void Masks(uint32_t proper, uint32_t permit);
    // The storage named by the flags, the owner and the area flags of the
    // zone's kind; for a zone not filed.
    void Attach(xEntity::eEntity* owner);

    // The network obstacle: the copy inserted into the path networks and its
    // id, -1 while not inserted.
    std::unique_ptr<xGeometry::eBoundingObject> networkShape;
    int networkId = -1;

    uint32_t flags = 0;
    xSpatial::eArea area;
    eTag name;
    std::vector<eTag> tags;

private:
    std::unique_ptr<xGeometry::eBoundingObject> source_;
    // The placed shape when it is not the source.
    std::unique_ptr<xGeometry::eBoundingObject> copy_;
};

}  // namespace xEntity
