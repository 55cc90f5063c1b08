// The grid search: laying the grid out over the goal's box, and the A*
// loop over its cells.
#include "scene/pp/pp_grider.h"

#include <cmath>

#include "base/console.h"
#include "geometry/bounding_object.h"
#include "geometry/box.h"
#include "scene/pp/internal/pp_grid_scratch.h"
#include "scene/pp/internal/pp_land.h"
#include "scene/pp/internal/pp_math.h"
#include "scene/pp/internal/pp_settings.h"
#include "scene/pp/pp_cost.h"
#include "scene/pp/pp_goals.h"
#include "scene/pp/pp_profile.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"

namespace xPather {
namespace {

using eCell = eGrider::eCell;
using eCapsule = xGeometry::eBoundingTemplate<xGeometry::eCapsule2>;
using eSpecialBox = xGeometry::eBoundingTemplate<xGeometry::eBox3Special>;

constexpr uint32_t kQueryKind = 0x80;
constexpr uint32_t kObstacleKind = 0x40;
// The obstacle index's cells.
constexpr float kIndexCell = 3.2f;
// The heap positions have 27 bits.
constexpr int64_t kMostCells = int64_t(eCell::kPlace);

// A cell stores the index into this table as the move that reached it, and From undoes that move.
// Even indices are straight, odd ones diagonal.
constexpr int32_t kSteps[eGrider::kMoves][2] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

// Truncated towards zero, as the grid's alignment has it; values beyond
// any grid are held at its edge (not a number gives 0).
int64_t Truncated(float v)
{
    const float most = float(int64_t(1) << 40);
    // The negated comparison also catches not a number, and larger values must not reach the
    // conversion, which is undefined out of range.
    if (!(std::fabs(v) < most))
        return v > 0 ? int64_t(most) : v < 0 ? -int64_t(most) : 0;
    return int64_t(v);
}

// The sides of the target's cell the search has reached.
enum : uint32_t { kBelow = 1, kAbove = 2, kLeft = 4, kRight = 8, kAllSides = 15 };

}  // namespace

eGrider::eGrider() { handle.Init(); }

eGrider::~eGrider() = default;

// The cells exist only during Search, so a goal has to build its paths from IsReached or Done.
const eCell& eGrider::Cell(int32_t index) const { return cells_[index]; }

// Cells are numbered row by row: with 10 columns, index 23 is column 3 of row 2.
Vec2 eGrider::Centre(int32_t index) const
{
    return Vec2(firstCentre.x + float(index % columns) * cellSize, firstCentre.y + float(index / columns) * cellSize);
}

// Points outside the grid are held at its border, so every target gets a cell. With 10 columns,
// 8.9 gives 8 and 12.3 gives 9; not a number gives 0.
int32_t eGrider::CellOf(const Vec2& p) const
{
    auto clamp = [](float at, int32_t count) {
        if (!(at > 0))
            return 0;
        return at < float(count - 1) ? int32_t(at) : count - 1;
    };
    return clamp((p.y - origin.y) * inverseCell, rows) * columns + clamp((p.x - origin.x) * inverseCell, columns);
}

// With 10 columns, cell 34 reached by the move (1, 1) leads back to 23. The start's cell has no
// such move, so callers must stop there.
int32_t eGrider::From(int32_t index) const
{
    const eMove& move = moves_[cells_[index].Move()];
    return index - move.dy * columns - move.dx;
}

bool eGrider::Layout(const xGoal::eGeneric& goal)
{
    handle = goal.handle;
    Vec2 low = goal.boxMin;
    upper = goal.boxMax;
    handle.Clip(low);
    handle.Clip(upper);
    const Vec2 start = goal.start;
    // Far or broken boxes are refused before any count is formed.
    const float most = float(kMostCells);
    auto fits = [most](float v) { return std::fabs(v) < most; };
    const float fromLow = (start.x - low.x) / cellSize, fromBottom = (start.y - low.y) / cellSize;
    if (!fits(fromLow) || !fits(fromBottom))
        return false;
    const float i = float(Truncated(fromLow)), j = float(Truncated(fromBottom));
    // The grid is shifted so that the start sits exactly at a cell's centre. If it is 3.7 cells
    // from the low edge, i is 3 and the grid begins 3.5 cells before it.
    origin = Vec2(start.x - i * cellSize - halfCell, start.y - j * cellSize - halfCell);
    firstCentre = Vec2(origin.x + halfCell, origin.y + halfCell);
    const float across = (upper.x - origin.x) / cellSize, up = (upper.y - origin.y) / cellSize;
    if (!fits(across) || !fits(up))
        return false;
    int64_t c = Truncated(across), r = Truncated(up);
    // A partial cell at the upper edge is dropped, unless it is the start's own. With i = 3 and
    // the upper edge 3.8 cells from the origin, c is 3 and must become 4 to include column 3.
    if (int64_t(i) == c)
        ++c;
    if (int64_t(j) == r)
        ++r;
    if (c < 0)
        c = 0;
    if (r < 0)
        r = 0;
    const int64_t limit = std::min<int64_t>(std::max<int32_t>(xInternal::pathGridCells, 1), kMostCells);
    // Both counts passed the fits test, so their 64-bit product cannot overflow, and the limit
    // keeps the later conversions to 32 bits in range.
    if (c * r > limit)
        return false;
    columns = int32_t(c);
    rows = int32_t(r);
    cellCount = columns * rows;
    target = goal.target;
    for (int k = 0; k < kMoves; ++k) {
        eMove& move = moves_[k];
        move.dx = kSteps[k][0];
        move.dy = kSteps[k][1];
        move.vector = Vec2(float(move.dx) * cellSize, float(move.dy) * cellSize);
        move.length = move.vector.Norm();
        move.direction = xInternal::Scaled(move.vector, 1 / move.length);
    }
    return true;
}

void eGrider::Search(xGoal::eGeneric& goal)
{
    if (!Layout(goal)) {
        goal.Oversized();
        return;
    }
    // The lease is declared before the clearing object and so is released after it: the cells are
    // zeroed while the storage is still held.
    xInternal::eGridLease lease;
    scratch_ = &*lease;
    if (lease->cells.size() < size_t(cellCount))
        lease->cells.resize(size_t(cellCount));
    // Taken after the resize, which may move the cells. The storage is never shrunk, and a search
    // expects every cell to be zero on entry.
    cells_ = lease->cells.data();
    expansions_ = 0;
    startCell_ = -1;
    // The touched cells are zeroed whatever way the search ends.
    struct eClear {
        xInternal::eGridScratch& scratch;
        eGrider& grider;
        ~eClear()
        {
            for (const int32_t index : scratch.touched)
                scratch.cells[size_t(index)] = eCell();
            scratch.touched.clear();
            scratch.open.Clear();
            grider.cells_ = nullptr;
            grider.scratch_ = nullptr;
        }
    } clear{*lease, *this};
    Run(goal);
}

// Prices one move as the land's cost plus that of the obstacles met by the mover's circle swept
// along it. Without a profile the land costs the plain length and the radius is 0. The sum may
// reach kBlocked, so Run tests it again.
float eGrider::MoveCost(const Vec2& centre, int k)
{
    const eMove& move = moves_[k];
    const Vec2 next(centre.x + move.vector.x, centre.y + move.vector.y);
    const float land = handle.profile ? xInternal::LandStep(land_, *handle.profile, centre, next)
                                      : move.length;
    if (land >= kBlocked)
        return kBlocked;
    const float radius = handle.profile ? handle.profile->radius : 0.0f;
    eCapsule capsule;
    capsule.Set(centre, next);
    capsule.radius = radius;
    const xGeometry::eBox2 box{Vec2(std::min(centre.x, next.x) - radius, std::min(centre.y, next.y) - radius),
                               Vec2(std::max(centre.x, next.x) + radius, std::max(centre.y, next.y) + radius)};
    const eSpatialGrid::eAreas& found = scratch_->index.Query(capsule, box, kObstacleKind);
    return found.empty() ? land : land + PassageCost(handle, found, nullptr);
}

void eGrider::Run(xGoal::eGeneric& goal)
{
    // Comes before the check of the start, so that Done finds the goal set up even when no cell is
    // searched.
    goal.Init(this);
    const Vec2 start = goal.start;
    // Rounding down matters: a start half a cell below the origin gives -1 and is refused, where
    // truncation would give column 0.
    const int64_t column = int64_t(std::floor((start.x - origin.x) * inverseCell));
    const int64_t row = int64_t(std::floor((start.y - origin.y) * inverseCell));
    if (column < 0 || column >= columns || row < 0 || row >= rows) {
        goal.Done();
        return;
    }
    startCell_ = int32_t(row) * columns + int32_t(column);
    land_ = xInternal::Land();

    xInternal::eGridScratch& scratch = *scratch_;
    scratch.index.Reset(kIndexCell, origin, upper);
    // The obstacles in the box are gathered once, at any height, and indexed for the many queries
    // of MoveCost. Without a storage the search sees none.
    if (xSpatial::eStorage* storage = xSpatial::PathStorage()) {
        eSpecialBox box;
        box.min = Vec3(origin.x, origin.y, -1e38f);
        box.max = Vec3(upper.x, upper.y, 1e38f);
        const xSpatial::eArea query(*storage, &box, kQueryKind, kObstacleKind);
        scratch.areas.clear();
        query.Intersect(scratch.areas, 0);
        for (const xSpatial::eArea* area : scratch.areas)
            scratch.index.Add(area);
    }

    // Unlike CellOf this does not hold the target at the border; a column or row beyond the grid
    // matches no cell, and the enclosure test then cannot succeed.
    const int64_t targetColumn = Truncated((target.x - origin.x) * inverseCell);
    const int64_t targetRow = Truncated((target.y - origin.y) * inverseCell);
    uint32_t sides = 0;

    auto& open = scratch.open;
    open.Clear();
    eCell& first = cells_[startCell_];
    scratch.touched.push_back(startCell_);
    // The cell's g is still 0 from the clearing, so the first key is the distance alone.
    first.word |= eCell::kOpen;
    open.Push(xInternal::Distance(start, target), &first);

    while (eCell* cell = open.Pop()) {
        ++expansions_;
        cell->word = (cell->word | eCell::kClosed) & ~uint32_t(eCell::kOpen);
        const int32_t index = int32_t(cell - cells_);
        const int32_t x = index % columns, y = index / columns;
        const Vec2 centre(firstCentre.x + float(x) * cellSize, firstCentre.y + float(y) * cellSize);
        const float g = cell->g;
        if (goal.IsReached(centre, g, index))
            break;
        // The sides add up over the whole search. For a target at (10, 10), expanding (10, 7),
        // (10, 13), (6, 10) and (14, 10) surrounds it, and the search gives up although open cells
        // may remain.
        if (goal.stopWhenEnclosed) {
            if (x == targetColumn)
                sides |= y <= targetRow ? kBelow : kAbove;
            if (y == targetRow)
                sides |= x <= targetColumn ? kLeft : kRight;
            if (sides == kAllSides)
                break;
        }
        for (int k = 0; k < kMoves; ++k) {
            const eMove& move = moves_[k];
            const int32_t nx = x + move.dx, ny = y + move.dy;
            // Must precede the index: column -1 would otherwise land on the last cell of the row
            // before.
            if (nx < 0 || nx >= columns || ny < 0 || ny >= rows)
                continue;
            const float cost = MoveCost(centre, k);
            if (cost >= kBlocked)
                continue;
            const int32_t ni = ny * columns + nx;
            eCell& next = cells_[ni];
            const float gNext = g + cost;
            const bool seen = (next.word & (eCell::kOpen | eCell::kClosed)) != 0;
            // An unseen cell has g = 0 from the clearing, so its cost may be compared only once it
            // is open or closed.
            if (seen && !(gNext < next.g))
                continue;
            next.g = gNext;
            next.word = (next.word & ~uint32_t(eCell::kMove)) | (uint32_t(k) << eCell::kMoveShift);
            const Vec2 at(centre.x + move.vector.x, centre.y + move.vector.y);
            const float key = gNext + xInternal::Distance(at, target);
            if (next.Open()) {
                open.Update(&next, key);
            } else {
                // A closed cell reached more cheaply is opened again, but it is already in the
                // touched list.
                if (!seen)
                    scratch.touched.push_back(ni);
                next.word |= eCell::kOpen;
                open.Push(key, &next);
            }
        }
    }
    // Runs after every way out of the loop, with the cells still in place, which eNearestPoint
    // needs to build its fallback path.
    goal.Done();

    if (xInternal::pathStat != 0) {
        xConsole::eWriter(0) << "nodes:        " << cellCount << xConsole::endl;
        // A reopened cell counts again with each expansion; 250 expansions over 1000 cells print
        // 25%.
        xConsole::eWriter(0) << "map coverage: " << int64_t(expansions_ * 100 / std::max(cellCount, 1)) << "%"
                             << xConsole::endl;
    }
}

}  // namespace xPather
