#pragma once
// A spatial storage: the broad phase of the scene. It keeps areas (extents
// around bounding objects with a kind and an interaction mask), finds every
// pair whose extents overlap as the areas move, decides once per Collide
// which of those pairs really intersect, and reports the beginning, the
// continuation and the end of each contact to the areas. It also answers
// which stored areas meet a shape that is not stored. Each scene has two,
// both held by the "spatial.storages" extender: the main storage of the
// entities' zones, collided every quant, and the path storage.
//
//     xSpatial::eStorage storage(xSpatial::eStorage::SC_Main);
//     storage.Create(worldBox, 2000);
//     xSpatial::eArea area(storage, &shape, kind, mask);
//     area.Insert(-1);
//     ... shape moved ...
//     area.Update();
//     storage.Collide();              // begin, continue and end reports
//
// Inside: the area cache (areas by id), two sweep-and-prune axes, the
// table of candidate pairs and a pyramid of the areas for queries; a 5 x 5
// grid of small inert buoys gives each insertion a near place to sweep from.
// Areas are filed, re-filed, taken out and queried through eArea; the
// storage never owns them.
#include <cstdint>
#include <vector>

#include "geometry/bounding_object.h"
#include "geometry/box.h"
#include "geometry/sphere.h"
#include "geometry/vec2.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_area_cache.h"
#include "scene/spatial/spatial_area_pyramid.h"
#include "scene/spatial/spatial_collision_table.h"
#include "scene/spatial/spatial_projection_axis.h"

namespace xSpatial {

class eStorage;
namespace xInternal {
class eReportTap;
// The test seam: every report the storage makes also goes to the tap.
SCENE_API void SetReportTap(eStorage& storage, eReportTap* tap);
}  // namespace xInternal

class SCENE_API eStorage {
public:
    enum eStorageClass : int32_t {
        SC_Main = 0,
        SC_Path = 1,
    };
    // Ids fit the 15 bits of a pair word: buoys included, no more areas.
    static constexpr int32_t kMaxAreas = 32768;
    static constexpr int32_t kPyramidDepth = 7;
    static constexpr int32_t kBuoyGrid = 5;
    static constexpr float kBuoyRadius = 5.0f;

    // An empty storage of the class, with no box.
    explicit eStorage(eStorageClass storageClass = SC_Main);
    // A copy takes the class, box and capacity and is not created; the areas
    // stay filed in the storage they were filed into.
    eStorage(const eStorage& other);
    eStorage& operator=(const eStorage& other);
    // Destroy.
    virtual ~eStorage();

    // Prepares the storage over the ground box. Areas already filed stay
    // filed, swept anew from the new buoys.
    void Create(const xGeometry::eBoxGeneric<Vec2>& box, int32_t capacity);
    // Empties the storage; the areas keep their ids (see eArea::Unlink).
    void Destroy();
    // One collision pass: every candidate pair of which an area changed is
    // tested again, and the areas hear of contacts begun, going on and ended.
    void Collide();

    // The filed areas by id; null for a free id.
    const eAreaCache& Areas() const { return cache_; }
    eStorageClass StorageClass() const { return class_; }
    const xGeometry::eBoxGeneric<Vec2>& Box() const { return box_; }
    int32_t Capacity() const { return capacity_; }
    const eCollisionTable& Pairs() const { return table_; }
    const eProjectionAxis& Axis(int32_t coordinate) const { return coordinate == 0 ? x_ : y_; }
    const xArea::ePyramid& Pyramid() const { return pyramid_; }
    // The buoys, one per grid cell, row by row (ids 0 to 24 once created).
    const std::vector<eArea>& Buoys() const { return buoys_; }

    // The counts of the last Collide: pairs visited, pairs tested (both
    // active and interested), pairs found intersecting.
    int32_t Visited() const { return visited_; }
    int32_t Tested() const { return tested_; }
    int32_t Intersected() const { return intersected_; }

    // An estimate of the memory the storage holds, in bytes.
    size_t MemoryGap() const;
    void Dump() const {}
    void DumpArea(const eArea*) const {}
    // Reports the first broken invariant of the cache, the pair table and
    // the axes through the error channel; silent when all hold.
    void CheckIntegrity() const;

protected:
    friend class eArea;
    friend class eCollisionTable;
    friend void xInternal::SetReportTap(eStorage& storage, xInternal::eReportTap* tap);

    int Insert(eArea* area, int hint);
    void Update(eArea* area);
    void Remove(eArea* area);
    void Intersect(std::vector<const eArea*>& out, const eArea* area, int unused) const;
    // The buoy nearest to the extent, -1 while the buoys are set up.
    int32_t BestMatch(const eInterval& x, const eInterval& y) const;
    void SetupBuoys(int32_t width, int32_t height);
    // 1 when self is interested in other (and hears the report it wants).
    int ReportCollision(int32_t side, uint32_t kinds, const eArea& self, const eArea& other) const;
    void ReportBrokenPair(const eArea* a, const eArea* b) const;
    void AddBrokenPair(const eCollisionPair& pair) const;
    // Follows a filed area's change of its kind or active flag.
    void UpdateCachedInfo(eArea* area);

private:
    using eBuoyShape = xGeometry::eBoundingTemplate<xGeometry::eSphere3>;

    // Whether area is filed here under its id.
    bool Holds(const eArea* area) const { return area && area->id_ >= 0 && cache_.Holds(area, area->id_); }
    // The area that an insertion with this hint starts from, or -1.
    int32_t StartOf(const eArea* area, int hint) const;
    // Insertion once the area has its id: projections from the start area,
    // the sweep to its extent, the pyramid entry.
    void File(eArea* area, int32_t start);
    void Report(const eArea& self, const eCollisionReport& report) const;
    // Sets the area's changed byte and marks its id for the next Collide.
    void Mark(eArea* area);
    bool Marked(int32_t id) const { return size_t(id) < changedMarks_.size() && changedMarks_[size_t(id)]; }

    xArea::ePyramid pyramid_;
    xGeometry::eBoxGeneric<Vec2> box_{Vec2(0, 0), Vec2(0, 0)};
    int32_t capacity_ = 0;
    bool settingUpBuoys_ = false;
    int32_t gridWidth_ = 0;
    int32_t gridHeight_ = 0;
    float cellWidth_ = 0;
    float cellHeight_ = 0;
    std::vector<eArea> buoys_;
    std::vector<eBuoyShape> buoyShapes_;
    eAreaCache cache_;
    eCollisionTable table_;
    eProjectionAxis x_;
    eProjectionAxis y_;
    int32_t visited_ = 0;
    int32_t tested_ = 0;
    int32_t intersected_ = 0;
    // At least the number of pairs whose word has a state bit set: while it
    // is 0 and no area is marked, a Collide would leave every word as it is.
    size_t contacts_ = 0;
    eStorageClass class_;
    // Reused between calls, so that filing and queries allocate nothing once
    // grown; no operation calls itself back, so one of each is enough.
    std::vector<int32_t> partners_;
    mutable std::vector<int32_t> queryPartners_;
    // The changed bytes by id, packed, and the ids set since the last
    // Collide, so that the pass reads neither every area nor clears them all.
    std::vector<uint8_t> changedMarks_;
    std::vector<int32_t> changedIds_;
    xInternal::eReportTap* tap_ = nullptr;
};

}  // namespace xSpatial
