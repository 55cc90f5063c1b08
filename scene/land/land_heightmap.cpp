// The heightmap's levels, copying, coordinates and node access.
#include <algorithm>
#include "scene/land/land_heightmap.h"

#include <cmath>

#include "scene/land/internal/land_grid_math.h"

namespace xScene::xLand {

using xInternal::ClampNode;
using xInternal::TruncToNode;

// Converts between ground-plane points and grid nodes and gives access to the nodes, on whichever
// level is asked for. Adding the offset to a point and dividing by the cell size gives its node;
// the reverse gives the point back. Whatever may change the ground calls GroundChanged, directly
// or through the non-const LOD, so that users of the ground revision notice.
eHeightmap::eHeightmap() { GroundChanged(); }

eHeightmap::~eHeightmap() { GroundChanged(); }

eHeightmap& eHeightmap::operator=(const eHeightmap& other)
{
    // Without this check, FreeLODData(true) below would delete the very levels about to be copied.
    if (this == &other)
        return *this;
    GroundChanged();
    name_ = other.name_;
    offsetX_ = other.offsetX_;
    offsetY_ = other.offsetY_;
    minHeight_ = other.minHeight_;
    maxHeight_ = other.maxHeight_;
    worldWidth_ = other.worldWidth_;
    worldHeight_ = other.worldHeight_;
    FreeLODData(true);
    for (const auto& level : other.levels_)
        levels_.push_back(std::make_unique<eHeightmapLOD>(*level));
    return *this;
}

ePoint2Generic<int> eHeightmap::Size() const
{
    if (levels_.empty())
        return {0, 0};
    return {levels_[0]->cells.Width(), levels_[0]->cells.Height()};
}

void eHeightmap::FreeLODData(bool all)
{
    GroundChanged();
    // The minimum keeps an empty list empty; a plain resize to 1 would add a null level.
    levels_.resize(all ? 0 : std::min<size_t>(levels_.size(), 1));
}

ePoint2Generic<int> eHeightmap::PlainToNode(const Vec2& p, int k) const
{
    const float cs = LOD(k).cellSize;
    // With offset 10 and cell size 0.5, x = 2.3 gives 24.6 and so node 24. Just below the low
    // edge, -0.4 also becomes 0, so a result of 0 does not prove that the point is on the grid.
    return {TruncToNode((p.x + offsetX_) / cs), TruncToNode((p.y + offsetY_) / cs)};
}

namespace {

// Half away from zero.
int RoundToNode(float t) { return TruncToNode(t >= 0 ? std::floor(t + 0.5f) : std::ceil(t - 0.5f)); }

}  // namespace

ePoint2Generic<int> eHeightmap::PlainToNodeRound(const Vec2& p, int k) const
{
    const float cs = LOD(k).cellSize;
    // The 24.6 that PlainToNode cuts to 24 becomes 25 here.
    return {RoundToNode((p.x + offsetX_) / cs), RoundToNode((p.y + offsetY_) / cs)};
}

Vec2 eHeightmap::NodeToPlain(const ePoint2Generic<int>& n, int k) const
{
    const float cs = LOD(k).cellSize;
    return Vec2(float(n.x) * cs - offsetX_, float(n.y) * cs - offsetY_);
}

// LOD(0) is not checked, so this and the three conversions below need a grid that has a level.
int eHeightmap::CellX(float x) const { return TruncToNode((x + offsetX_) / LOD(0).cellSize); }

int eHeightmap::CellY(float y) const { return TruncToNode((y + offsetY_) / LOD(0).cellSize); }

float eHeightmap::PlainX(int x) const { return float(x) * LOD(0).cellSize - offsetX_; }

float eHeightmap::PlainY(int y) const { return float(y) * LOD(0).cellSize - offsetY_; }

eRect eHeightmap::PlainToNode(const xGeometry::eBoxGeneric<Vec2>& box, const eHeightmapLOD& level) const
{
    // Standard cells whatever the level's own spacing.
    constexpr float s = standardCellSize;
    eRect r;
    // With offset 10, a box from x = 2.3 to 3 gives 24 - 1 = 23 and 26 + 1 = 27. For a box beyond
    // the grid, right can fall below left, so a loop over the rectangle does nothing.
    r.left = std::max(TruncToNode((box.min.x + offsetX_) / s) - 1, 0);
    r.top = std::max(TruncToNode((box.min.y + offsetY_) / s) - 1, 0);
    r.right = std::min(TruncToNode((box.max.x + offsetX_) / s) + 1, level.cells.Width() - 1);
    r.bottom = std::min(TruncToNode((box.max.y + offsetY_) / s) + 1, level.cells.Height() - 1);
    return r;
}

bool eHeightmap::IsValidCell(const ePoint2Generic<int>& n) const
{
    // An empty grid has size (0, 0), so no node is valid.
    const ePoint2Generic<int> size = Size();
    return n.x >= 0 && n.x < size.x && n.y >= 0 && n.y < size.y;
}

eCell& eHeightmap::LandData(const ePoint2Generic<int>& n, int k)
{
    // The non-const LOD moves the ground revision on even if the caller just reads, so readers
    // should go through a const heightmap.
    eCellGrid& cells = LOD(k).cells;
    return cells.At(ClampNode(n.x, cells.Width()), ClampNode(n.y, cells.Height()));
}

const eCell& eHeightmap::LandData(const ePoint2Generic<int>& n, int k) const
{
    const eCellGrid& cells = LOD(k).cells;
    return cells.At(ClampNode(n.x, cells.Width()), ClampNode(n.y, cells.Height()));
}

float eHeightmap::NodeAltitude(const ePoint2Generic<int>& n, int k) const { return LandData(n, k).Altitude(); }

void eHeightmap::SetNodeAltitude(const ePoint2Generic<int>& n, float altitude, bool noNormals, int k)
{
    // Just level k is written; coarser levels keep their old heights until they are rebuilt.
    eCell& cell = LandData(n, k);
    cell.SetAltitude(altitude);
    cell.SetNoNormals(noNormals);
}

}  // namespace xScene::xLand
