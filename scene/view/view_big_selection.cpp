// Cell, face and vertex selections of a big mesh.
#include "scene/view/view_big_selection.h"

#include <algorithm>
#include <cmath>

#include "geometry/construct.h"
#include "geometry/frustum.h"
#include "geometry/matrix44.h"
#include "render/context/camera.h"
#include "render/effect/water.h"
#include "render/light/shadow.h"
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

// The smallest w a projected corner is divided by, keeping its sign.
constexpr float kLeastW = 0.00001f;

// A camera's frustum with the mesh placed by world.
xGeometry::eFrustum Frustum(const Matrix34& world, const xRender::eCamera& camera, Matrix44& m, Matrix44& inverse)
{
    m.SetMultiply(world, camera.XFormMatrix());
    inverse.SetInvert(m);
    return xGeometry::eFrustum(&m, &inverse);
}

// Whether the box's corners projected by s span a rectangle that meets the
// square from -1 to 1 (its edges included).
bool InShadowSquare(const xGeometry::eBox3& box, const Matrix44& s)
{
    float minX = 1e38f, minY = 1e38f, maxX = -1e38f, maxY = -1e38f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                     (corner & 4) ? box.max.z : box.min.z);
        const float* e = s.e;
        float w = p.x * e[3] + p.y * e[7] + p.z * e[11] + e[15];
        if (std::fabs(w) < kLeastW)
            w = w > 0 ? kLeastW : -kLeastW;
        const float x = (p.x * e[0] + p.y * e[4] + p.z * e[8] + e[12]) / w;
        const float y = (p.x * e[1] + p.y * e[5] + p.z * e[9] + e[13]) / w;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return minX <= 1 && maxX >= -1 && minY <= 1 && maxY >= -1;
}

}  // namespace

eCellSelection::eCellSelection(eBigMesh* mesh, const Matrix34& world) : mesh_(mesh)
{
    Matrix44 m, inverse, rm, rinverse, shadow;
    const xGeometry::eFrustum camera = Frustum(world, *xRender::cameraPerspective, m, inverse);
    const bool reflection = xRender::xWater::reflection_type == 2 && xRender::xWater::reflectionCamera;
    const xGeometry::eFrustum mirrored =
        reflection ? Frustum(world, *xRender::xWater::reflectionCamera, rm, rinverse) : camera;
    const bool shadows = xRender::xShadow::type >= 1;
    if (shadows)
        shadow.SetMultiply(world, xRender::xShadow::xSingle::XformMatrix());
    const eInfoGrid& grid = mesh->Grid();
    const int width = grid.Width();
    for (size_t i = 0; i < grid.cells.size(); ++i) {
        const eInfoCell& cell = grid.cells[i];
        if (cell.faces.empty())
            continue;
        const bool taken = xGeometry::Intersecting(camera, cell.box) ||
                           (shadows ? InShadowSquare(cell.box, shadow)
                                    : reflection && xGeometry::Intersecting(mirrored, cell.box));
        if (taken)
            cells_.push_back({grid.columnBegin + static_cast<int>(i) % width, grid.rowBegin + static_cast<int>(i) / width});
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
