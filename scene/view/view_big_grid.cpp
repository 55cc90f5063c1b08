// The info grid of a big mesh.
#include <algorithm>
#include <cmath>

#include "scene/view/internal/view_kinds.h"
#include "scene/view/view_big_mesh.h"

namespace xBigMesh {
namespace {

int Floor(float v) { return static_cast<int>(std::floor(v)); }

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
    first = {std::max(Floor(box.min.x * inverse) - 1, columnBegin), std::max(Floor(box.min.y * inverse) - 1, rowBegin)};
    last = {std::min(Floor(box.max.x * inverse) + 1, columnEnd - 1), std::min(Floor(box.max.y * inverse) + 1, rowEnd - 1)};
}

void eInfoGrid::Build(const xGeometry::eBox3& box)
{
    Clear();
    if (box.min == box.max)
        return;
    const float inverse = 1.0f / cellSize;
    columnBegin = Floor(box.min.x * inverse);
    rowBegin = Floor(box.min.y * inverse);
    columnEnd = Floor(box.max.x * inverse) + 1;
    rowEnd = Floor(box.max.y * inverse) + 1;
    cells.resize(static_cast<size_t>(Width()) * static_cast<size_t>(Height()));
}

void eInfoGrid::Append(const Vec3& a, const Vec3& b, const Vec3& c, uint16_t subMesh)
{
    Add(a, b, c, static_cast<int>(faceInfo.size()));
    faceInfo.push_back(subMesh);
}

void eInfoGrid::Add(const Vec3& a, const Vec3& b, const Vec3& c, int face)
{
    const ePoint2Generic<int> cell = CellOf(a, b, c);
    // A face outside the rectangle has no cell to go to.
    if (cell.x < columnBegin || cell.x >= columnEnd || cell.y < rowBegin || cell.y >= rowEnd)
        return;
    Cell(cell.x, cell.y).faces.push_back(face);
}

void eInfoGrid::Remove(const Vec3& a, const Vec3& b, const Vec3& c, int face)
{
    if (face >= 0 && face < static_cast<int>(faceInfo.size()))
        faceInfo[static_cast<size_t>(face)] |= FI_DELETED;
    const ePoint2Generic<int> cell = CellOf(a, b, c);
    if (cell.x < columnBegin || cell.x >= columnEnd || cell.y < rowBegin || cell.y >= rowEnd)
        return;
    std::vector<int>& faces = Cell(cell.x, cell.y).faces;
    if (auto found = std::find(faces.begin(), faces.end(), face); found != faces.end())
        faces.erase(found);
}

void eInfoGrid::Clear()
{
    faceInfo.clear();
    cells.clear();
    columnBegin = rowBegin = columnEnd = rowEnd = 0;
}

}  // namespace xBigMesh
