#pragma once
// Zones: named areas of the map that triggers, spawners and AI tasks test
// entities against. A zone is a pointed helper whose position anchors a
// circle ("circle") or a polygon of offsets from it ("poly"); kinds are made
// by their registered name. The zone's flat area is made on first use and
// kept until UpdateArea.
//
//     std::unique_ptr<xHelper::eZone> zone(xHelper::eZone::IR_Create("circle"));
//     if (zone->Inside(unit)) ...        // the unit's footprint touches the area
#include <cstdint>
#include <memory>
#include <vector>

#include "base/color.h"
#include "base/intrusive_registrator.h"
#include "geometry/bounding_object.h"
#include "geometry/vec3.h"
#include "scene/helper/helper_pointed.h"
#include "scene/helper/helper_remapable_id.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}
namespace xRender::xLine {
class eLiner;
}
namespace xHelper {
class eZone;
class eZones;
class eZoneCache;
class eMissionZones;
struct eZoneCacheEntry;
}

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, eIntrusiveRegInfo<xHelper::eZone, const char*>, xHelper::eZone);

namespace xHelper {

class SCENE_API eZone : public ePointed, public eIR_Item<eZone, const char*> {
public:
    // Paint flags as the editor passes them.
    enum : uint32_t { ZP_Bright = 1, ZP_Selected = 2 };

    eZone();
    // Its zone-cache entry goes with it.
    ~eZone() override;

    // "zone".
    const char* RIX_Name() const override;
    // The pointed helper's parameters, then "id".
    void RIX_Handle() override;
    using ePointed::Paint;
    // The pointed helper's drawing and the id.
    virtual void Paint(uint32_t flags);
    // A new area for the current shape, owned by the caller; null in the base.
    virtual xGeometry::eBoundingObject* BoundingArea() const;

    const eRemapableId& Id() const { return id_; }
    // The set that indexes the zone hears of the change.
    void Id(const eRemapableId& id);
    // The set whose index holds the zone; null for none.
    void Owner(const eZones* owner) { owner_ = owner; }
    // Made by BoundingArea on the first call and kept.
    const xGeometry::eBoundingObject* Area() const;
    // The next Area() makes the area anew.
    void UpdateArea() { area_.reset(); }
    // Whether the entity's footprint (that of its carrier when carried: its
    // position and radius) touches the area; never for a null entity or an
    // inactive one that nothing carries.
    bool Inside(const xEntity::eEntity* entity) const;
    void PerformanceTest() {}

private:
    friend class eZoneCache;
    friend class eMissionZones;

    mutable std::unique_ptr<xGeometry::eBoundingObject> area_;
    eRemapableId id_;
    const eZones* owner_ = nullptr;
    // The entry of the cache linked to the zone, or null.
    mutable eZoneCacheEntry* cached_ = nullptr;
};

class SCENE_API eZoneCircle : public eZone {
public:
    const eIntrusiveRegInfo<eZone, const char*>* IR_Info() const override;
    const char* IR_Id() const override { return "circle"; }
    // eZone's, then "radius".
    void RIX_Handle() override;
    void Paint(uint32_t flags) override;
    // The circle at (x, y) of the position.
    xGeometry::eBoundingObject* BoundingArea() const override;

    float Radius() const { return radius_; }
    void Radius(float radius) { radius_ = radius; }

private:
    float radius_ = 0;
};

class SCENE_API eZonePolygonal : public eZone {
public:
    // A polygon read from a file has at most this many points.
    static constexpr int32_t kMaxPoints = 1024;

    const eIntrusiveRegInfo<eZone, const char*>* IR_Info() const override;
    const char* IR_Id() const override { return "poly"; }
    // eZone's, then in file loads and stores "count", and "point<i>" per
    // point (offsets).
    void RIX_Handle() override;
    void Paint(uint32_t flags) override;
    // Convex: the world points reversed; the same shape listed the other
    // way round: in their order; else a concave area.
    xGeometry::eBoundingObject* BoundingArea() const override;

    std::vector<Vec2>& Points() { return points_; }
    const std::vector<Vec2>& Points() const { return points_; }
    // Inserts the world point between its nearest point and the nearer of
    // that one's neighbours; the index it took.
    int AddPoint(const Vec2& world);
    // Every turn of consecutive points goes one way (clockwise, as the
    // editor draws them); true below 3 points.
    bool Convex() const;
    // The number of "point<n>", or -1.
    static int PointNo(const string& name);
    static string PointPath(int number);

protected:
    // A line over the ground, a sample every 2 units, 0.15 above it.
    void PaintGroundLine(const Vec2& a, const Vec2& b, const eRGBAColor& colour) const;

private:
    // Whether every turn goes the other way round.
    bool ConvexReversed() const;
    std::vector<Vec2> WorldPoints() const;

    std::vector<Vec2> points_;
};

// A circle over the ground of at least 15 segments (pi r), lifted above the
// land; nothing for a non-finite centre or radius, at most 4,096 segments.
SCENE_API void DrawGroundedCircle(const Vec3& centre, float radius, const eRGBAColor& colour,
                                  const xRender::xLine::eLiner& liner, float lift);

// Whether a zone's area touches a flat circle: through the geometry tables
// for the kinds they hold (false for a pair they lack), by the area's own
// test for a concave one.
SCENE_API bool AreaTouches(const xGeometry::eBoundingObject& area, const xGeometry::eCircle2& circle);

}  // namespace xHelper
