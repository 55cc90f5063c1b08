// The grass manager: the cell grid, its rectangle and its clearing, and the
// manager's life as a scene extender.
#include "scene/land/land_grass.h"

#include <algorithm>
#include <cmath>

#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "io/repository.h"
#include "render/material/material.h"
#include "scene/land/land_grass_material.h"
#include "scene/land/land_grass_patterns.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_state.h"

namespace xScene::xLand::xGrass {

namespace {

// Holds the grass as a grid of cells whose rectangle may start at any cell, negative ones
// included. Create sets the cell size and Resize moves the grid to a new rectangle, keeping the
// cells common to both. Init loads the stored grass if the resource exists, and an edited
// environment updates the whole grid.
int Floor(float v) { return int(std::floor(v)); }

}  // namespace

const char* const eManager::file_name = ".grass";

eRect CellRect(const eManager::eBox2& box, float cellSize)
{
    const float inverse = 1.0f / cellSize;
    // The right and bottom ends are exclusive. Taking 0.1 off keeps a box that ends on a cell
    // border from gaining a cell: with size 2 and a maximum of 10, 9.9 / 2 floors to 4 and the end
    // is 5, not 6.
    return eRect{Floor(box.min.x * inverse), Floor(box.min.y * inverse), Floor((box.max.x - 0.1f) * inverse) + 1,
                 Floor((box.max.y - 0.1f) * inverse) + 1};
}

void eManager::eCells::Reallocate(const eRect& bound)
{
    // An inverted rectangle becomes an empty one, since a negative width would turn into a huge
    // size_t.
    const eRect to{bound.left, bound.top, std::max(bound.left, bound.right), std::max(bound.top, bound.bottom)};
    std::vector<eCell> cells(size_t(to.Width()) * size_t(to.Height()));
    const int x0 = std::max(to.left, bound_.left), x1 = std::min(to.right, bound_.right);
    const int y0 = std::max(to.top, bound_.top), y1 = std::min(to.bottom, bound_.bottom);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            cells[size_t(y - to.top) * size_t(to.Width()) + size_t(x - to.left)] = At(x, y);
    // The copy above reads the old cells through the old bound, so both are replaced only after
    // it.
    cells_ = std::move(cells);
    bound_ = to;
}

void eManager::eCells::Free()
{
    cells_ = std::vector<eCell>();
    bound_ = eRect();
}

eManager::eManager() { SetHandler(EVENT_ENVIRONMENT_EDITED); }

eManager::~eManager() { Clear(); }

void eManager::Create(const eBox2& box, float cellSize)
{
    Initialize();
    // Cell coordinates are found by dividing by this size, so 0 cannot stay.
    cellSize_ = cellSize == 0 ? 1.0f : cellSize;
    Resize(box);
}

void eManager::Resize(const eBox2& box)
{
    const eRect bound = CellRect(box, cellSize_);
    ReleaseClusters();
    cells_.Reallocate(bound);
    Invalidate();
}

void eManager::Clear()
{
    cells_.Free();
    ReleaseClusters();
    if (ePatterns* patterns = ePatterns::GM_Find())
        patterns->Clear();
    ReleaseReference(material_);
    Invalidate();
}

void eManager::Clear(const xGeometry::eBoundingObject* bound)
{
    if (!bound || !Active())
        return;
    xGeometry::eBox2 box;
    xGeometry::Construct(&box, *bound);
    int x0, y0, x1, y1;
    WorldToCell(box.min, x0, y0);
    WorldToCell(box.max, x1, y1);
    const eRect& grid = cells_.Bound();
    const eRect scan{std::max(x0, grid.left), std::max(y0, grid.top), std::min(x1, grid.right),
                     std::min(y1, grid.bottom)};
    if (scan.Empty())
        return;
    // The box only narrows the scan. Each grassy cell is tested against the bound itself, so grass
    // in the box but outside the bound stays.
    for (int y = scan.top; y < scan.bottom; ++y)
        for (int x = scan.left; x < scan.right; ++x) {
            eCell& cell = cells_.At(x, y);
            if (cell.Grass() && xGeometry::Intersecting(*bound, CellToWorld(x, y)))
                cell.word = 0;
        }
    Update(scan);
}

bool eManager::Empty() const
{
    return std::none_of(cells_.All().begin(), cells_.All().end(), [](const eCell& c) { return c.Grass(); });
}

void eManager::WorldToCell(const Vec2& p, int& x, int& y) const
{
    const float inverse = 1.0f / cellSize_;
    // Floor, not truncation, keeps cells even across 0: with size 2, x = -1 gives cell -1, where
    // truncation would give 0.
    x = Floor(p.x * inverse);
    y = Floor(p.y * inverse);
}

void eManager::Init()
{
    if (xIo::xRepository::Exist(file_name))
        Load(eResourceName(file_name));
}

void eManager::Destroy() { Clear(); }

void eManager::HandleEvent(eEvent& event)
{
    if (event == EVENT_ENVIRONMENT_EDITED && state.Ready() && Active())
        Update(cells_.Bound());
}

void eManager::DropPattern(int pattern)
{
    // Only the cell words change here; updating is left to the caller.
    for (eCell& cell : cells_.All())
        if (cell.Grass() && cell.Pattern() == pattern)
            cell.word = 0;
}

}  // namespace xScene::xLand::xGrass
