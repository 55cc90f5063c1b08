// The info grid of a big mesh.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/debug.h"
#include "base/format.h"

#include "scene/view/internal/view_kinds.h"
#include "scene/view/view_big_mesh.h"

namespace xBigMesh {
namespace {

constexpr xDebug::eWhere kTooLarge{"view_polybig_mesh", 90};
// Cell numbers stay far inside int, whatever the coordinates.
constexpr float kFarthestCell = 1e9f;

int Floor(float v)
{
    // Written as a negation so that NaN enters too and becomes 0; infinities become plus or minus
    // 1e9.
    if (!(std::fabs(v) < kFarthestCell))
        return v > 0 ? int(kFarthestCell) : v < 0 ? -int(kFarthestCell) : 0;
    // Rounds down rather than toward zero: -0.5 gives cell -1, where a bare cast would merge it
    // with cell 0.
    return static_cast<int>(std::floor(v));
}

// Whether a rectangle of that many columns and rows may be made.
bool Fits(int64_t columns, int64_t rows)
{
    // Each side can reach about 2e9, so the product needs 64 bits.
    if (columns * rows <= eInfoGrid::MOST_CELLS)
        return true;
    xDebug::Warning(0, kTooLarge,
                    format("BigMesh grid of %1% x %2% cells refused: at most %3%") % columns % rows % eInfoGrid::MOST_CELLS);
    return false;
}

}  // namespace

eInfoGrid::eInfoGrid() : cellSize(xInternal::cellSize.Value()) {}

ePoint2Generic<int> eInfoGrid::CellOf(const Vec3& a, const Vec3& b, const Vec3& c) const
{
    const float inverse = 1.0f / cellSize;
    const float x = (a.x + b.x + c.x) * 0.33333334f;
    const float y = (a.y + b.y + c.y) * 0.33333334f;
    return {Floor(x * inverse), Floor(y * inverse)};
}

void eInfoGrid::Range(const xGeometry::eBoxGeneric<Vec2>& box, ePoint2Generic<int>& first,
                      ePoint2Generic<int>& last) const
{
    const float inverse = 1.0f / cellSize;
    // One cell of margin on each side, because faces are filed by centroid and may reach into the
    // box from a neighbouring cell. Both ends are inclusive; on an empty grid last falls below
    // first and loops over the range do nothing.
    first = {std::max(Floor(box.min.x * inverse) - 1, columnBegin), std::max(Floor(box.min.y * inverse) - 1, rowBegin)};
    last = {std::min(Floor(box.max.x * inverse) + 1, columnEnd - 1), std::min(Floor(box.max.y * inverse) + 1, rowEnd - 1)};
}

void eInfoGrid::Build(const xGeometry::eBox3& box)
{
    Clear();
    if (box.min == box.max)
        return;
    const float inverse = 1.0f / cellSize;
    const int c0 = Floor(box.min.x * inverse), r0 = Floor(box.min.y * inverse);
    // The ends are exclusive: with cells of 10, x from -5 to 25 gives columns -1 up to 3, four in
    // all.
    const int c1 = Floor(box.max.x * inverse) + 1, r1 = Floor(box.max.y * inverse) + 1;
    if (!Fits(int64_t(c1) - c0, int64_t(r1) - r0))
        return;
    // Set only once the size is accepted, so a refused grid keeps an empty rectangle.
    columnBegin = c0, rowBegin = r0, columnEnd = c1, rowEnd = r1;
    cells.resize(static_cast<size_t>(Width()) * static_cast<size_t>(Height()));
}

void eInfoGrid::Append(const Vec3& a, const Vec3& b, const Vec3& c, uint16_t subMesh)
{
    // Runs before the push, while the size is still the new face's number. Without cells the face
    // info grows all the same.
    Add(a, b, c, static_cast<int>(faceInfo.size()));
    faceInfo.push_back(subMesh);
}

bool eInfoGrid::Home(const Vec3& a, const Vec3& b, const Vec3& c, ePoint2Generic<int>& cell) const
{
    if (cells.empty())
        return false;
    cell = CellOf(a, b, c);
    // A centroid outside the rectangle is filed in the nearest edge cell. Remove looks in the same
    // place as long as the corners and the rectangle have not changed.
    cell.x = std::clamp(cell.x, columnBegin, columnEnd - 1);
    cell.y = std::clamp(cell.y, rowBegin, rowEnd - 1);
    return true;
}

void eInfoGrid::Add(const Vec3& a, const Vec3& b, const Vec3& c, int face)
{
    ePoint2Generic<int> cell;
    if (Home(a, b, c, cell))
        Cell(cell.x, cell.y).faces.push_back(face);
}

void eInfoGrid::Remove(const Vec3& a, const Vec3& b, const Vec3& c, int face)
{
    // The face is marked, not erased, so the numbers of the faces after it hold.
    if (face >= 0 && face < static_cast<int>(faceInfo.size()))
        faceInfo[static_cast<size_t>(face)] |= FI_DELETED;
    ePoint2Generic<int> cell;
    if (!Home(a, b, c, cell))
        return;
    std::vector<int>& faces = Cell(cell.x, cell.y).faces;
    if (auto found = std::find(faces.begin(), faces.end(), face); found != faces.end())
        faces.erase(found);
}

void eInfoGrid::Grow(const xGeometry::eBoxGeneric<Vec2>& box)
{
    const float inverse = 1.0f / cellSize;
    int c0 = Floor(box.min.x * inverse), r0 = Floor(box.min.y * inverse);
    int c1 = Floor(box.max.x * inverse) + 1, r1 = Floor(box.max.y * inverse) + 1;
    if (!cells.empty()) {
        // The old rectangle is kept inside the new one, so the grid never shrinks here.
        c0 = std::min(c0, columnBegin), r0 = std::min(r0, rowBegin);
        c1 = std::max(c1, columnEnd), r1 = std::max(r1, rowEnd);
    }
    if ((c0 == columnBegin && r0 == rowBegin && c1 == columnEnd && r1 == rowEnd) ||
        !Fits(int64_t(c1) - c0, int64_t(r1) - r0))
        return;
    std::vector<eInfoCell> grown(static_cast<size_t>(c1 - c0) * static_cast<size_t>(r1 - r0));
    // Cells lie row by row, so a new width moves them: when columns 0 to 1 become -1 to 1, cell
    // (0,1) goes from place 2 to place 4.
    for (int row = rowBegin; row < rowEnd; ++row)
        for (int column = columnBegin; column < columnEnd; ++column)
            grown[static_cast<size_t>((row - r0) * (c1 - c0) + (column - c0))] = std::move(Cell(column, row));
    cells = std::move(grown);
    // Changed only after the move, since Cell finds the old cells by the old rectangle.
    columnBegin = c0, rowBegin = r0, columnEnd = c1, rowEnd = r1;
}

void eInfoGrid::Clear()
{
    faceInfo.clear();
    cells.clear();
    columnBegin = rowBegin = columnEnd = rowEnd = 0;
}

}  // namespace xBigMesh
