#pragma once
// The volumes of an entity: the extender "volumes" holds them in creation
// order, loads their descriptions from the entity's definition (a name
// with "*" loads into every volume it matches), stores each instance's
// abilities as their difference from the prototype's, keeps the ram volume
// out of every service and tells scripts when overlaps begin and end.
//
//     for (xEntity::eVolume* volume : *xEntity::Volumes(entity))   // never null for an entity
//         if (volume->Able(xEntity::VA_OBSTACLE)) ...
//     if (xEntity::Volumes(entity)->Dummy()) ...                  // the entity has none
//     xEntity::eVolume* hull = xEntity::VolumeAdd(entity, eTag("hull"));
#include <cstdint>
#include <memory>
#include <vector>

#include "base/string.h"
#include "geometry/sphere.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_volume.h"
#include "scene/scene/scene_wake_list.h"
#include "scene/scene_api.h"

namespace xEntity {

class eMaterial;

class SCENE_API eVolumes : public eExtender {
public:
    using eList = std::vector<eVolume*>;

    eVolumes();
    eVolumes(const eVolumes&) = delete;
    eVolumes& operator=(const eVolumes&) = delete;
    // Deletes the volumes.
    ~eVolumes() override;

    const char* Name() const override { return "volumes"; }
    // Not fixed: an instance's file may carry the block.
    uint32_t Options() const override { return 0; }
    int GetFastId() const override { return FastId(); }
    static int FastId();
    // The shared empty extender of entities without volumes: no owner, no
    // volumes.
    static eVolumes* Default();

    void OnNotify(eNotify& notify) override;
    void RIX_Handle() override;
    // The whole "volumes" block.
    void Load(xIo::xSdl::eReader& reader) override;
    // One block per volume with a shape, against the prototype's volumes.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    eResource* NewObject(unsigned long key) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    // Gives volumes without a material the default material (the dummy
    // material when none is set).
    virtual void OnDefaultMaterial();

    // The list has no owner: the entity has no volumes.
    bool Dummy() const { return Owner() == nullptr; }
    eList::const_iterator begin() const { return volumes_.begin(); }
    eList::const_iterator end() const { return volumes_.end(); }
    const eList& List() const { return volumes_; }
    bool empty() const { return volumes_.empty(); }
    // The first volume of that name, or null.
    eVolume* Find(const eTag& name) const;
    // Whether the volume's name matches the wildcard pattern. Names are
    // tags, kept lower-case, so the pattern is compared lower-cased.
    static bool Matches(const eVolume* volume, const string& pattern);
    // Appends the volume, owned from now on; its owner becomes the entity.
    eVolume* Add(eVolume* volume);
    // Puts the volume, owned from now on, in the place of the one at the
    // index, which is deleted.
    void Replace(size_t index, eVolume* volume);

    const eMaterial* DefaultMaterial() const { return defaultMaterial_; }
    void DefaultMaterial(const eMaterial* material) { defaultMaterial_ = material; }
    // The first volume named "ram", or null.
    eVolume* Ram() const { return ram_; }
    // The world outline points of every volume, as GetBoundaryPoints gives
    // them for VA_NONE, kept from one call to the next and taken again only
    // after a volume, its shape or transform, a bone it hangs on, or the
    // entity's placement or link changed.
    const std::vector<Vec3>& BoundaryPoints() const;
    // Where each volume's points end in BoundaryPoints, one for every
    // volume with a shape, in order, kept with them.
    const std::vector<uint32_t>& BoundaryEnds() const;
    // A ball holding every one of those points, kept with them (a radius
    // below 0 when there are none).
    const xGeometry::eSphere3& BoundaryBall() const;
    // The radius of a ball whose centre lies the root of distance2 from a
    // point that holds that point however the distances round.
    static float HoldingRadius(float distance2);
    // A volume's shape or transform, or the entity's link, changed: the
    // kept points are stale.
    void BoundaryChanged() const;
    // The place of the entity's ball in the current scene's entity balls,
    // told once when the kept points next go stale or the volumes go.
    void TellStaleAt(uint32_t place) const;
    // Starts fetching what BoundaryPoints reads here, then, with points and
    // once that has come, the kept points when they hold.
    void FetchBoundaryAhead(bool points) const;

    // Forgets the default material and deletes every volume.
    void Clear();
    // Deletes the volumes without a shape; the argument is not used.
    void PurgeEmpty(bool unused);
    // Finds the ram volume and takes it out of every service.
    void UpdateRam();
    // Every volume's owner becomes the entity, and Update runs on it.
    void OnOwner();
    // Warns of bullet and blast volumes with a side of no thickness.
    void TestIntegrity() const;
    void MakeInstanceLocal(const eVolumes* prototype, unsigned long flags);

    // The reflection function Able: the abilities named in ables ("+name"
    // or "name" sets, "-name" clears) change on every volume whose name
    // matches the mask, whose abilities are then no longer stored.
    void SetAbles(const string& mask, const string& ables);
    // The reflection function Altitude: the lowest height above the land of
    // the matching volumes' outlines; false (warned) when none matched.
    bool Altitude(const string& mask, float& altitude);

private:
    // Marks the kept points stale at the next change of its bone, or of
    // the entity's placement.
    class eBoneWatch;

    // Deletes and removes the volumes the predicate picks, keeping order.
    template <class Pick>
    void Remove(Pick pick);
    // Takes the points again and watches the bones they came from.
    void RefreshBoundary() const;

    const eMaterial* defaultMaterial_ = nullptr;
    eVolume* ram_ = nullptr;
    eList volumes_;
    // The kept points, beside what tells whether they still hold: a walk
    // over many entities reads both with the extender.
    mutable std::vector<Vec3> boundary_;
    mutable std::vector<uint32_t> boundaryEnds_;
    mutable xGeometry::eSphere3 boundaryBall_{Vec3(0, 0, 0), -1};
    mutable bool boundaryStale_ = true;
    // One per distinct bone the volumes hang on and the skeleton's root,
    // then the entity's placement.
    mutable std::vector<std::unique_ptr<eBoneWatch>> boneWatches_;
    mutable std::unique_ptr<eBoneWatch> placementWatch_;
    // The entity ball told of staleness (TellStaleAt), and whose it is.
    static constexpr uint32_t kNoPlace = UINT32_MAX;
    mutable uint32_t stalePlace_ = kNoPlace;
    mutable const eEntity* staleEntity_ = nullptr;
};

// The entity's volumes; the shared empty list for an entity without; null
// for null.
SCENE_API eVolumes* Volumes(const eEntity* entity);
// The entity's first volume of that name, or null.
SCENE_API eVolume* VolumeFind(const eEntity* entity, const eTag& name);
// A new volume with a new description named name.
SCENE_API eVolume* VolumeCreate(const eTag& name);
// Appends a new volume of that name, creating the extender when missing.
SCENE_API eVolume* VolumeAdd(eEntity* entity, const eTag& name);
// Appends the volume, creating the extender when missing.
SCENE_API eVolume* VolumeAdd(eEntity* entity, eVolume* volume);
// Clears out, then appends the world outline points of every volume with
// the ability (every volume for VA_NONE).
SCENE_API void GetBoundaryPoints(const eEntity* entity, std::vector<Vec3>& out, int able);
// What eVolumes::BoundaryPoints reads of an entity, fetched in stages, each stage
// reading only what the one before fetched: a walk over many entities takes
// an entity's stages some entities apart, the first the furthest ahead,
// once the entity and its extender table were fetched (eEntity::SyncAhead).
enum eVolumesFetch : int {
    VF_FAST_INDEX,  // the table's index by fast id
    VF_EXTENDER,    // the volumes extender
    VF_BOUNDARY,    // its kept boundary points
};
SCENE_API void FetchVolumesAhead(const eEntity* entity, int stage);
// Corrects the crossings of a ray for the entity's hole volumes: a holed
// volume crossed wholly inside a hole is cancelled, one whose entry lies in
// a hole is entered where the hole ends. Always true.
SCENE_API bool TraceHoles(const Vec3& origin, const Vec3& direction, const eEntity* entity,
                          std::vector<eVolumeIntersection>& crossings);

}  // namespace xEntity
