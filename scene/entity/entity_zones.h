#pragma once
// The zones extender ("zones", fixed; made for every entity with volumes):
// the entity's presence in the scene's spatial storages and path networks.
// Its zones are the boundary (a box around every volume, in the main
// storage), obstacles (flat footprints in the path storage, given to the
// path networks while the entity stands still) and free areas (named,
// tagged shapes in the main storage that scripts switch and test).
//
//     xEntity::eZones* zones = ...;
//     zones->EnableAreas({eTag("gate")}, false);
//     if (zones->InsideArea(eTag("yard"), visitor)) ...
//     if (zones->Stationary()) ...            // obstacles in the networks
//
// An entity's obstacles stand in the path networks only once it has kept
// its placement for more than 0.1 s of quant time (or at once when it is
// not quanted), and leave them at its next placement change.
#include <cstdint>
#include <utility>
#include <vector>

#include "base/virtual_table.h"
#include "geometry/box.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "scene/bone/bone_periodic_timer.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_zone.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/scene_api.h"

namespace xGeometry {
class eBoundingObject;
}

namespace xEntity {

class eColliderProfile;

class SCENE_API eZones : public eExtender {
public:
    using eZoneList = std::vector<eZone*>;
    // An obstacle class under a key.
    using eDescriptor = std::pair<eTag, uint8_t>;
    // What LoadArea reads.
    enum eAreaType { AT_Boundary, AT_Obstacle, AT_Area };

    eZones();
    eZones(const eZones&) = delete;
    eZones& operator=(const eZones&) = delete;
    // The zones go, with their shapes.
    ~eZones() override;

    const char* Name() const override { return "zones"; }
    uint32_t Options() const override { return eO_Fixed; }
    static int FastId();
    int GetFastId() const override { return FastId(); }
    // Whether the entity gets zones: it has volumes.
    static bool TestCreateAuto(eEntity* entity);
    void OnNotify(eNotify& notify) override;
    // The stationary snapshot, time and bit.
    void Sync(eSyncer& syncer) override;
    // The stationary state changed: event 13025 (in a ready scene), the
    // obstacles into the networks when it became set, NC_Stationary.
    virtual void OnStationary();

    eResource* NewObject(unsigned long flags) const override { return new eZones; }
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override { LoadLocal(item); }
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // One item of the "zones" block.
    void LoadLocal(xIo::xSdl::eReaderIterator& item);
    void StoreLocal(xIo::xSdl::eWriter& writer, const eZones* prototype) const;
    void MakeInstanceLocal(const eZones* prototype, unsigned long flags);
    // One "body", "obstacle" or "area" block.
    void LoadArea(xIo::xSdl::eReader& reader, eAreaType type);

    int SidMain() const { return sidMain_; }
    int SidPath() const { return sidPath_; }
    eZone& BoundaryZone() { return boundary_; }
    const eZone& BoundaryZone() const { return boundary_; }
    // The boundary zone's placed box (the point box at the origin before it
    // has one).
    xGeometry::eBox3 Boundary() const;
    float Radius() const { return radius_; }
    // The profile set, else the default one.
    const eColliderProfile& Collider() const;
    xPather::eObstacleId ObstacleId() const { return obstacleId_; }
    const std::vector<eDescriptor>& Descriptors() const { return descriptors_; }
    bool PnetInside() const { return Bit(F_PnetInside); }
    bool ObstacleFromVolumes() const { return Bit(F_ObstacleFromVolumes); }
    bool UseBoundaryForFreePosition() const { return Bit(F_UseBoundaryForFreePosition); }
    bool ExternalObstacleOrientation() const { return Bit(F_ExternalObstacleOrientation); }
    void ExternalObstacleOrientation(bool on) { SetBit(F_ExternalObstacleOrientation, on); }
    bool DisableObstacles() const { return Bit(F_DisableObstacles); }
    void DisableObstacles(bool on) { SetBit(F_DisableObstacles, on); }
    bool Stationary() const { return Bit(F_Stationary); }
    // A change runs OnStationary.
    void Stationary(bool on);
    bool RotateObstacle() const { return Bit(F_RotateObstacle); }
    // The mask the entity's path queries pass to the path storage.
    uint32_t ZoneMask() const { return zoneMask_; }
    // The boundary first, then the obstacles and areas.
    eZoneList::const_iterator begin() const { return zones_.begin(); }
    eZoneList::const_iterator end() const { return zones_.end(); }
    bool empty() const { return zones_.empty(); }

    // Copies the zones of source (the boundary's included unless rebuild);
    // with rebuild, the boundary and a missing obstacle are built from the
    // volumes and everything is placed.
    void CopyAreas(const eZones* source, bool rebuild);
    // Places the zone's shape and refreshes its storage entry.
    void UpdateArea(eZone& zone);
    void UpdateAreas();
    // Every obstacle takes ObstacleId.
    void UpdateAreasObstacleId();
    // Event 13025 (the entity's obstacles changed) with the entity, in any
    // stage of the scene.
    void SendObstaclesChanged() const;
    void EnableAreas(bool on);
    // The zones carrying every tag (an empty list: every zone).
    void EnableAreas(const std::vector<eTag>& tags, bool on);
    // Also sets DisableObstacles to !on.
    void EnableObstacles(bool on);
    // The storage entries of the zones whose proper mask is set while proper
    // is, or whose permit mask is set while permit is.
    void ActivateAreas(bool on, uint32_t proper, uint32_t permit);
    void ActivateObstacles(bool on);
    // The first obstacle zone, or null.
    eZone* Obstacle() const;
    // The first zone of the name, or null.
    const eZone* GetArea(const eTag& name) const;
    // Whether the named zone touches one of the entity's areas.
    bool InsideArea(const eTag& name, const eEntity* entity) const;
    // Whether the named zone's shape holds the point.
    bool InsideArea(const eTag& name, const Vec3& point) const;

    // The obstacle class of the descriptor of that key.
    void ObstacleSelect(const eTag& key);
    // The obstacle built from the volumes again; with force also when it
    // was loaded.
    void RebuildObstacle(bool force);
    void RebuildBoundary();
    void RebuildBoundaryFromShellhole(const xGeometry::eBox3& box);
    // The radius, the obstacle when there is none, the boundary.
    void SetupStructure();

    // Puts the obstacles into the path networks or takes them out; only in
    // a ready scene while the editor moves nothing.
    void PnetInside(bool on);
    void OnPnetInside();
    // Takes the obstacles out and, when stationary, puts them in anew.
    void UpdatePnet();
    void PnetDisableObstacle(bool disable);

protected:
    // The box around the volumes, in the entity's frame.
    void ConstructBoundary(xGeometry::eBox3& box) const;
    void ConstructBoundary();
    // The flat footprint of the obstacle volumes, or null.
    xGeometry::eBoundingObject* CreateObstacleFromVolumes(bool rotated) const;
    bool RotatedObstacle() const;
    void ConstructObstacle();
    void UpdateRadius(bool force);
    void DeleteArea(eZone* zone);
    void DeleteAreas();
    void RemoveObstacles();

private:
    enum : uint8_t {
        F_PnetInside = 1,
        F_ObstacleFromVolumes = 2,
        F_ExternalObstacleOrientation = 4,
        F_DisableObstacles = 8,
        F_Stationary = 16,
        F_RotateObstacle = 32,
        F_UseBoundaryForFreePosition = 64,
    };
    bool Bit(uint8_t bit) const { return (flags_ & bit) != 0; }
    void SetBit(uint8_t bit, bool on) { flags_ = on ? uint8_t(flags_ | bit) : uint8_t(flags_ & ~bit); }

    void OnOwnerSet();
    void Spawn();
    void Quant();
    void OnPlacement();
    void CollideContacts();
    // Event 13025 with the entity, in a ready scene.
    void OnObstacleChanged();
    // The obstacles out of the networks and, when stationary, in again.
    void RefreshPnet();
    // The boundary box recomputed into its source, placed.
    void RefreshBoundary();
    eZone* NewZone(eAreaType type) const;

    int sidMain_ = -1;
    int sidPath_ = -1;
    eZoneList zones_;
    eZone boundary_;
    xScene::ePeriodicTimer boundaryCheck_;
    float radius_ = -1;
    const eColliderProfile* collider_ = nullptr;
    std::vector<eDescriptor> descriptors_;
    uint16_t stationaryFrame_ = 0;
    float stationaryTime_ = 0;
    uint16_t areaFrame_ = 0xFFFF;
    xPather::eObstacleId obstacleId_;
    uint32_t zoneMask_ = 0xFFFFFFFFu;
    uint8_t flags_ = F_RotateObstacle;
};

// The entity's zones extender, or null.
SCENE_API eZones* Zones(const eEntity* entity);

// Points against one zone's placed shape as it is now: a spatial shape
// against the point, a flat one against its ground position; no point is
// inside a zone without a shape. The shape's kind and the test that
// answers it are looked up once, so that each point costs one call.
//     const xEntity::eZoneHolds holds(*zone);
//     for (const Vec3& p : points) if (holds(p)) ...
class SCENE_API eZoneHolds {
public:
    explicit eZoneHolds(const eZone& zone);
    bool operator()(const Vec3& point) const;

private:
    const xGeometry::eBoundingObject* shape_;
    // The shape's own data and the intersector's cell of its kind against
    // a point (spatial or flat), null when the tables have none.
    const void* data_ = nullptr;
    const eVirtualTable::eFunctor* cell_ = nullptr;
    bool spatial_ = false;
};

}  // namespace xEntity
