#pragma once
// The terrain grid: nodes over the ground plane, each with an altitude, the
// two land-type classes, a slope class and a no-normals flag. Level 0 is the
// full grid; in game mode coarser levels, each of twice the spacing of the
// one below and holding the highest of the four nodes under each node,
// serve segment intersection.
//
//     auto* map = new xScene::xLand::eHeightmap;
//     map->Load(xIo::eResourceName("/maps/m1/.heightmap"));
//     float z = map->Altitude(Vec2(10, 20), 0);          // bilinear
//     Vec3 up = map->Normal(Vec2(10, 20), 0);
//     Vec3 hit;
//     if (map->Intersecting(eye, far, &hit)) ...          // coarse to fine
//     ReleaseReference(map);
#include <cstdint>
#include <memory>
#include <vector>

#include "base/point2.h"
#include "base/string.h"
#include "geometry/box.h"
#include "geometry/matrix33.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "io/name.h"
#include "loombase/rect_allocator.h"
#include "loombase/resource.h"
#include "scene/land/land_cell.h"
#include "scene/land/land_cell_grid.h"
#include "scene/land/land_queries.h"
#include "scene/scene_api.h"

namespace xIo {
class eStream;
}

namespace xScene::xLand {

// The node spacing land heightmaps are made with, and that the rectangle
// conversion, the level builder and the growth of an empty grid use.
constexpr float standardCellSize = 0.5f;
// Altitudes at or below it do not count as land.
constexpr int32_t noLandAltitude = -50;
// Units to stored hundredths.
constexpr float altitudeScale = 100.0f;
// The most nodes on a side of a grid: the file stores the sizes as signed
// 16-bit words. A land's world is what one grid can span: a heightmap's
// nodes and its origin lie within this many nodes of each other.
constexpr int32_t maxGridSide = 32767;

// One level of the grid.
struct eHeightmapLOD {
    float cellSize = standardCellSize;  // distance between neighbouring nodes
    float halfCell = standardCellSize * 0.5f;
    eCellGrid cells;
};

// What Paint draws.
enum ePaintMode : int32_t {
    ePaintHeights = 1,    // the height ramp, or the slopes steeper than v_heightmapSlopeLevel
    ePaintLandTypes = 2,  // the land types' colours (the editor's terrain tool)
};

class SCENE_API eHeightmap : public eReferenced {
public:
    eHeightmap();
    ~eHeightmap() override;
    eHeightmap(const eHeightmap&) = delete;
    // Offsets, heights and extent, then a deep copy of every level.
    eHeightmap& operator=(const eHeightmap& other);

    // Kept and copied; nothing here reads it.
    const string& Name() const { return name_; }
    void Name(const string& name) { name_ = name; }

    // The lowest altitude above the no-land altitude seen by loads and
    // stamps, and the highest; 0 at construction.
    float MinHeight() const { return minHeight_; }
    void MinHeight(float height)
    {
        minHeight_ = height;
        GroundChanged();
    }
    float MaxHeight() const { return maxHeight_; }
    void MaxHeight(float height)
    {
        maxHeight_ = height;
        GroundChanged();
    }
    // The ground-plane point of node (0, 0) is (−OffsetX, −OffsetY).
    float OffsetX() const { return offsetX_; }
    float OffsetY() const { return offsetY_; }
    // The extent in units that the level builder reads.
    float WorldWidth() const { return worldWidth_; }
    float WorldHeight() const { return worldHeight_; }

    // No level yet.
    bool Empty() const { return levels_.empty(); }
    // Level 0's width and height in nodes ((0, 0) when empty).
    ePoint2Generic<int> Size() const;
    int LODCount() const { return int(levels_.size()); }
    // The level; k is not checked. Every way in that may write moves the
    // live scene's ground revision on (GroundChanged), so that whoever
    // skips a land query by it stays exact.
    eHeightmapLOD& LOD(int k)
    {
        GroundChanged();
        return *levels_[size_t(k)];
    }
    const eHeightmapLOD& LOD(int k) const { return *levels_[size_t(k)]; }

    // Coordinates on level k (cell size cs): the node ((p.x + OffsetX)/cs,
    // (p.y + OffsetY)/cs), truncated toward zero.
    ePoint2Generic<int> PlainToNode(const Vec2& p, int k = 0) const;
    // The same rounded half away from zero.
    ePoint2Generic<int> PlainToNodeRound(const Vec2& p, int k = 0) const;
    // The ground-plane point of node n.
    Vec2 NodeToPlain(const ePoint2Generic<int>& n, int k = 0) const;
    int CellX(float x) const;
    int CellY(float y) const;
    float PlainX(int x) const;
    float PlainY(int y) const;
    // The nodes under box with a margin of one node, in standard cells:
    // left/top at least 0, right/bottom at most the last column/row, which
    // users treat as exclusive (a box rectangle never reaches the last
    // column or row).
    eRect PlainToNode(const xGeometry::eBoxGeneric<Vec2>& box, const eHeightmapLOD& level) const;
    // Inside level 0.
    bool IsValidCell(const ePoint2Generic<int>& n) const;

    // The node n of level k, n clamped into the grid.
    eCell& LandData(const ePoint2Generic<int>& n, int k = 0);
    const eCell& LandData(const ePoint2Generic<int>& n, int k = 0) const;
    // The level 0 node n; the caller guarantees a valid node.
    eCell& DirectAccess(const ePoint2Generic<int>& n)
    {
        GroundChanged();
        return levels_[0]->cells.At(n.x, n.y);
    }
    const eCell& DirectAccess(const ePoint2Generic<int>& n) const { return levels_[0]->cells.At(n.x, n.y); }
    // The altitude of the clamped node.
    float NodeAltitude(const ePoint2Generic<int>& n, int k = 0) const;
    // Stores trunc(altitude × 100) and the no-normals flag in the clamped
    // node, keeping the rest of its type word.
    void SetNodeAltitude(const ePoint2Generic<int>& n, float altitude, bool noNormals, int k = 0);

    // The altitude of the node under p, clamped into the grid.
    float DirectAltitude(const Vec2& p, int k = 0) const;
    // Bilinear between the four nodes around p, each clamped into the grid;
    // extrapolated within a cell beyond the low edges.
    float Altitude(const Vec2& p, int k = 0) const;
    // The unit normal from the altitudes half a cell of level k around p.
    Vec3 Normal(const Vec2& p, int k = 0) const;
    // Whether the segment from → to meets the ground, searched coarse to
    // fine; the first ground point on it goes to hit (which may be null).
    bool Intersecting(const Vec3& from, const Vec3& to, Vec3* hit) const;

    // Recomputes the slope classes around the level 0 rectangle min..max.
    void BuildNormals(const ePoint2Generic<int>& min, const ePoint2Generic<int>& max);
    // Raises nodes below MinHeight to it over the level 0 rectangle
    // min..max and, in game mode, refreshes the coarser levels there;
    // (0, 0)..(0, 0) rebuilds the whole level list.
    void BuildLODData(const ePoint2Generic<int>& min, const ePoint2Generic<int>& max);

    // The ".heightmap" format. A damaged file (sizes, class indices or
    // counts that it cannot hold) is an error naming source, before anything
    // is allocated; the heightmap is then left as it was.
    void Load(xIo::eStream& stream, const string& source = string());
    void Save(xIo::eStream& stream) const;
    // Opens, reads or writes, closes. Saving an empty heightmap writes
    // nothing.
    void Load(const xIo::eName<xIo::eResourceNameTag>& name);
    void Save(const xIo::eName<xIo::eResourceNameTag>& name) const;

    // Stamps source in, its ground plane with its origin at position and
    // turned by orientation; clip (may be null) limits the nodes written.
    // Grows this grid as needed. The first stamp aligns the grid to the
    // source's nodes and copies; later stamps only raise the land.
    void Include(const eHeightmap* source, const Vec3& position, const Matrix33& orientation,
                 const xGeometry::eBoxGeneric<Vec2>* clip);
    // Every node of the rectangle PlainToNode(box, level 0) gets cell.
    void Fill(const xGeometry::eBoxGeneric<Vec2>& box, const eCell& cell);
    // Level 0 grows by grow nodes per axis and its content moves by move
    // nodes, each node staying at its ground-plane point.
    void GrowMove(const ePoint2Generic<int>& grow, const ePoint2Generic<int>& move, bool rebuild);
    // Keeps only the nodes under box.
    void Clip(const xGeometry::eBoxGeneric<Vec2>& box);
    // Draws the grid as lines on the ground layer, node (0, 0)'s plane
    // point displaced by origin, in blocks that the perspective camera sees.
    void Paint(const Vec3& origin, ePaintMode mode) const;

protected:
    // The work of Intersecting, starting at level.
    bool Intersecting(const Vec3& from, const Vec3& to, Vec3* hit, int level) const;
    // BuildNormals over the whole of level 0.
    void BuildNormals();
    // Deletes every level (all) or every level but level 0.
    void FreeLODData(bool all);

private:
    string name_;
    float offsetX_ = 0;
    float offsetY_ = 0;
    float minHeight_ = 0;
    float maxHeight_ = 0;
    float worldWidth_ = 0;
    float worldHeight_ = 0;
    std::vector<std::unique_ptr<eHeightmapLOD>> levels_;
};

}  // namespace xScene::xLand
