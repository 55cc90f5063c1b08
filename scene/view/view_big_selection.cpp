// Cell, face and vertex selections of a big mesh.
#include "scene/view/view_big_selection.h"

#include <algorithm>
#include <cmath>

#include "geometry/construct.h"
#include "scene/view/internal/view_big_sight.h"
#include "scene/view/view_big_mesh.h"

namespace xBigMesh {

eCellSelection::eCellSelection(eBigMesh* mesh, const xGeometry::eBoxGeneric<Vec2>& box) : mesh_(mesh) { Add(box); }

eCellSelection::eCellSelection(eBigMesh* mesh, const xGeometry::eBox3& box, const Matrix34& world) : mesh_(mesh)
{
    Matrix34 inverse;
    if (!inverse.SetInverse(world))
        return;
    xGeometry::eBox3 local;
    xGeometry::Construct(&local, box, inverse);
    Add({Vec2(local.min.x, local.min.y), Vec2(local.max.x, local.max.y)});
}

namespace {

// Columns of a row tried together before their cells.
constexpr int kBlock = 8;

// The box around the cells with faces of [from, to); false when none has
// faces. A cell box out of order (or not of numbers) becomes the answer, so
// that the cells are left to their own tests.
bool Around(const eInfoCell* from, const eInfoCell* to, xGeometry::eBox3& box)
{
    // Gathered in locals, which the cells' boxes cannot alias.
    Vec3 low(0, 0, 0), high(0, 0, 0);
    bool any = false;
    for (const eInfoCell* cell = from; cell != to; ++cell) {
        if (cell->faces.empty())
            continue;
        const xGeometry::eBox3& b = cell->box;
        if (!xInternal::Ordered(b)) {
            box = b;
            return true;
        }
        if (!any) {
            low = b.min, high = b.max, any = true;
            continue;
        }
        low.Set(std::min(low.x, b.min.x), std::min(low.y, b.min.y), std::min(low.z, b.min.z));
        high.Set(std::max(high.x, b.max.x), std::max(high.y, b.max.y), std::max(high.z, b.max.z));
    }
    box = {low, high};
    return any;
}

}  // namespace

eCellSelection::eCellSelection(eBigMesh* mesh, const Matrix34& world) { SelectSeen(mesh, world); }

void eCellSelection::SelectSeen(eBigMesh* mesh, const Matrix34& world)
{
    mesh_ = mesh;
    cells_.clear();
    const xInternal::eSight sight(world);
    const eInfoGrid& grid = mesh->Grid();
    const int width = grid.Width();
    // A row, then each block of its columns, is skipped where the box
    // around its cells leaves no test a chance.
    for (int row = 0; row < grid.Height(); ++row) {
        const eInfoCell* line = grid.cells.data() + static_cast<size_t>(row) * static_cast<size_t>(width);
        xGeometry::eBox3 box;
        if (!Around(line, line + width, box))
            continue;
        const xInternal::eSight::eChances inRow = sight.Chances(box, {});
        if (!inRow.Any())
            continue;
        for (int from = 0; from < width; from += kBlock) {
            const int to = std::min(from + kBlock, width);
            if (!Around(line + from, line + to, box))
                continue;
            const xInternal::eSight::eChances inBlock = sight.Chances(box, inRow);
            if (!inBlock.Any())
                continue;
            for (int column = from; column < to; ++column)
                if (!line[column].faces.empty() && sight.Takes(line[column].box, inBlock))
                    cells_.push_back({grid.columnBegin + column, grid.rowBegin + row});
        }
    }
}

void eCellSelection::Add(const xGeometry::eBoxGeneric<Vec2>& box)
{
    ePoint2Generic<int> first, last;
    mesh_->Grid().Range(box, first, last);
    for (int row = first.y; row <= last.y; ++row)
        for (int column = first.x; column <= last.x; ++column)
            cells_.push_back({column, row});
}

eFaceSelection::eFaceSelection(eBigMesh* mesh) : mesh_(mesh)
{
    const std::vector<uint16_t>& info = mesh->Grid().faceInfo;
    bits_.Reset(mesh->FaceCount());
    for (int f = 0; f < mesh->FaceCount(); ++f)
        if (f < static_cast<int>(info.size()) && !(info[f] & eInfoGrid::FI_DELETED))
            bits_.Set(f, true);
}

void eFaceSelection::Gather(const eCellSelection& cells)
{
    mesh_ = cells.Mesh();
    bits_.Reset(mesh_->FaceCount());
    const eInfoGrid& grid = mesh_->Grid();
    for (const ePoint2Generic<int>& cell : cells.Cells())
        for (int face : grid.Cell(cell.x, cell.y).faces)
            bits_.Set(face, true);
}

eVertexSelection::eVertexSelection(const eFaceSelection& faces) : mesh_(faces.Mesh())
{
    if (!mesh_)
        return;
    bits_.Reset(mesh_->VertexCount());
    const std::vector<uint32_t>& indices = mesh_->Indices();
    for (int face : faces)
        for (size_t k = 0; k < 3; ++k)
            bits_.Set(static_cast<int>(indices[static_cast<size_t>(face) * 3 + k]), true);
}

}  // namespace xBigMesh
