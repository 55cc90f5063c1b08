// Big meshes: the grid that Create builds and the selections made through it.
#include "scene/view/view_big_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "geometry/frustum.h"
#include "geometry/matrix44.h"
#include "render/context/camera.h"
#include "render/effect/water.h"
#include "render/light/internal/shadow_map.h"
#include "render/light/shadow.h"
#include "render/material/material.h"
#include "scene/view/view_big_poly.h"
#include "scene/view/view_big_selection.h"
#include "support/big_mesh_ground.h"

namespace {

using xBigMesh::eBigMesh;
using xBigMesh::eCellSelection;
using xBigMesh::eFaceSelection;
using xBigMesh::eVertexSelection;

// A ground of 4 × 3 squares of 10, two faces each, on cells of 10: square
// (i, j) has faces 2 (4j + i) and 2 (4j + i) + 1 and lies in cell (i, j). The
// height of vertex (x, y) is x + y.
void MakeGround(eBigMesh& mesh)
{
    mesh.Grid().cellSize = 10;
    mesh.GrowVertexBuffer(5 * 4, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            mesh.Position(y * 5 + x, Vec3(x * 10.0f, y * 10.0f, float(x + y)));
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) {
            const uint32_t a = j * 5 + i, b = a + 1, c = a + 5, d = a + 6;
            for (uint32_t v : {a, b, d, a, d, c})
                mesh.Indices().push_back(v);
        }
    mesh.AddSubMesh({0, 0, 24, nullptr});
    mesh.Create();
}

int Count(const eFaceSelection& faces)
{
    int n = 0;
    for (auto it = faces.begin(); it != faces.end(); ++it)
        ++n;
    return n;
}

TEST(BigMesh, CreateBuildsTheGridOverTheBound)
{
    eBigMesh mesh;
    MakeGround(mesh);
    const xBigMesh::eInfoGrid& grid = mesh.Grid();
    EXPECT_EQ(grid.columnBegin, 0);
    EXPECT_EQ(grid.columnEnd, 5);
    EXPECT_EQ(grid.rowEnd, 4);
    EXPECT_EQ(grid.cells.size(), 20u);
    EXPECT_EQ(grid.faceInfo.size(), 24u);
    EXPECT_EQ(grid.Cell(1, 2).faces, (std::vector<int>{18, 19}));
    EXPECT_TRUE(grid.Cell(4, 0).faces.empty());  // the bound's edge column
    EXPECT_EQ(grid.Cell(3, 2).box.max.z, 7);
    EXPECT_EQ(grid.highestAltitude, 7);
    EXPECT_EQ(grid.lowestAltitude, 0);
    EXPECT_EQ(mesh.Dirty().facesChanged, 1);

    // A bound of (0, 0) to (25, 10) on cells of 10.
    eBigMesh small;
    small.Grid().cellSize = 10;
    small.GrowVertexBuffer(3, false);
    small.Position(1, Vec3(25, 0, 3));
    small.Position(2, Vec3(0, 10, 0));
    small.Indices() = {0, 1, 2};
    small.AddSubMesh({0, 0, 1, nullptr});
    small.Create();
    const xBigMesh::eInfoGrid& g = small.Grid();
    EXPECT_EQ((std::vector<int>{g.columnBegin, g.columnEnd, g.rowBegin, g.rowEnd}), (std::vector<int>{0, 3, 0, 2}));
    EXPECT_EQ(g.cells.size(), 6u);
}

// A face added beyond the rectangle goes to the nearest border cell, and
// leaves it again when removed.
TEST(BigMesh, FacesOutsideTheGridGoToTheBorderCell)
{
    eBigMesh mesh;
    MakeGround(mesh);
    xBigMesh::eInfoGrid& grid = mesh.Grid();
    grid.Add(Vec3(-30, 15, 0), Vec3(-29, 15, 0), Vec3(-30, 16, 0), 7);
    grid.Add(Vec3(90, 90, 0), Vec3(91, 90, 0), Vec3(90, 91, 0), 8);
    EXPECT_EQ(grid.Cell(0, 1).faces.back(), 7);
    EXPECT_EQ(grid.Cell(4, 3).faces, (std::vector<int>{8}));
    grid.Remove(Vec3(90, 90, 0), Vec3(91, 90, 0), Vec3(90, 91, 0), 8);
    EXPECT_TRUE(grid.Cell(4, 3).faces.empty());
}

// Pack merges runs drawn with the same bitmaps, keeps a run without
// material apart, drops deleted faces and the vertices only they used.
TEST(BigMesh, PackMergesRunsAndCompactsVertices)
{
    using xRender::xMaterial::eMaterial;
    eBigMesh mesh;
    MakeGround(mesh);
    mesh.SubMeshes()[0].faceCount = 8;
    eMaterial* first = new eMaterial;
    eMaterial* second = new eMaterial;
    mesh.SubMeshes()[0].material = first;
    mesh.AddSubMesh({0, 8, 8, second});
    mesh.AddSubMesh({0, 16, 8, nullptr});
    ReleaseReference(second);
    mesh.Grid().Clear();
    mesh.Create();
    // Squares 0 and 1 gone: vertices 0 and 1 serve no face.
    for (int f = 0; f < 4; ++f) {
        Vec3 a, b, c;
        mesh.Triangle(f, a, b, c);
        mesh.Grid().Remove(a, b, c, f);
    }
    mesh.Dirty().facesChanged = 0;
    mesh.Pack();
    ASSERT_EQ(mesh.SubMeshes().size(), 2u);
    EXPECT_EQ(mesh.SubMeshes()[0].material, first);
    EXPECT_EQ(mesh.SubMeshes()[0].faceCount, 12u);
    EXPECT_EQ(mesh.SubMeshes()[1].material, nullptr);
    EXPECT_EQ(mesh.SubMeshes()[1].firstFace, 12u);
    EXPECT_EQ(mesh.FaceCount(), 20);
    EXPECT_EQ(mesh.VertexCount(), 18);
    EXPECT_EQ(mesh.Dirty().facesChanged, 1);
    for (uint32_t v : mesh.Indices())
        EXPECT_LT(v, 18u);
    // The same corners as before, whatever their numbers now.
    Vec3 a, b, c;
    mesh.Triangle(0, a, b, c);
    EXPECT_EQ(a, Vec3(20, 0, 2));
    EXPECT_EQ(c, Vec3(30, 10, 4));
    EXPECT_EQ(mesh.Grid().faceInfo[12], 1);
    EXPECT_EQ(mesh.Grid().Cell(2, 0).faces, (std::vector<int>{0, 1}));

    // No live face at all: the first run stays.
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        mesh.Triangle(f, a, b, c);
        mesh.Grid().Remove(a, b, c, f);
    }
    mesh.Pack();
    ASSERT_EQ(mesh.SubMeshes().size(), 1u);
    EXPECT_EQ(mesh.SubMeshes()[0].material, first);
    EXPECT_EQ(mesh.FaceCount(), 0);
    EXPECT_EQ(mesh.VertexCount(), 0);
}

TEST(BigMesh, OneTexCoordSetAndBasis)
{
    eBigMesh mesh(44, 0x27);
    mesh.GrowVertexBuffer(3, false);
    for (int v = 0; v < 3; ++v) {
        float bytes[11];
        for (int k = 0; k < 11; ++k)
            bytes[k] = float(v * 100 + k);
        std::memcpy(mesh.VertexData(v), bytes, sizeof bytes);
    }
    mesh.AddSubMesh({0x27, 0, 0, nullptr});
    mesh.AddSubMesh({0x33, 0, 0, nullptr});
    mesh.ConvertToOneTexCoord();
    EXPECT_EQ(mesh.Stride(), 36);
    EXPECT_EQ(mesh.VertexCount(), 3);
    EXPECT_EQ(mesh.VertexFormat(), 0x17u);
    EXPECT_EQ(mesh.SubMeshes()[0].format, 0x17);
    EXPECT_EQ(mesh.SubMeshes()[1].format, 0x33);
    float last[9];
    std::memcpy(last, mesh.VertexData(2), sizeof last);
    EXPECT_EQ(last[0], 200);
    EXPECT_EQ(last[8], 208);

    struct eCase {
        float ax, bx;
        bool valid;
    } const cases[] = {{0.00001f, 1, false}, {0.00002f, 1, true}, {1, 0, false}};
    for (const eCase& c : cases) {
        eBigMesh::eBasis basis;
        basis.v[2] = c.ax;
        basis.v[5] = c.bx;
        EXPECT_EQ(basis.Valid(), c.valid) << c.ax << " " << c.bx;
    }
    eBigMesh::eBasis fresh;
    for (float f : fresh.v)
        EXPECT_EQ(f, 0);
    eBigMesh::eBasis basis;
    basis.v[1] = 5, basis.v[2] = 2, basis.v[3] = 3, basis.v[8] = 4;
    basis.Adjust();
    EXPECT_EQ(basis.Origin(0), Vec2(0, 8));
    EXPECT_EQ(basis.A(0), Vec2(2, 0));
    EXPECT_EQ(basis.B(0), Vec2(0, -3));
    basis.Scale(2);
    EXPECT_EQ(basis.A(0), Vec2(4, 0));
    EXPECT_EQ(basis.Origin(0), Vec2(0, 8));
    EXPECT_EQ(basis.A(1), Vec2(8, 0));
}

// A snapshot gives back faces, vertices, runs, face info and cell boxes;
// the bound stays as it was before the restore.
TEST(BigMesh, SnapshotsRestoreTheMeshButNotTheBound)
{
    auto* material = new xRender::xMaterial::eMaterial;
    eBigMesh mesh;
    MakeGround(mesh);
    mesh.SubMeshes()[0].material = material;
    std::unique_ptr<eBigMesh, void (*)(eBigMesh*)> snapshot(mesh.MakeSnapshot(),
                                                             [](eBigMesh* m) { ReleaseReference(m); });
    EXPECT_EQ(material->ReferenceCount(), 2);
    const std::vector<uint32_t> indices = mesh.Indices();
    const xGeometry::eBox3 cellBox = mesh.Grid().Cell(1, 1).box;

    mesh.Position(6, Vec3(10, 10, 50));
    mesh.Indices().resize(6);
    mesh.SubMeshes()[0].faceCount = 2;
    mesh.Grid().Clear();
    mesh.Create();
    const xGeometry::eBox3 bound = mesh.Bound();
    mesh.Dirty().facesChanged = 0;

    mesh.FromSnapshot(snapshot.get());
    EXPECT_EQ(mesh.Indices(), indices);
    EXPECT_EQ(mesh.Position(6), Vec3(10, 10, 2));
    EXPECT_EQ(mesh.SubMeshes()[0].faceCount, 24u);
    EXPECT_EQ(mesh.SubMeshes()[0].material, material);
    EXPECT_EQ(mesh.Grid().faceInfo.size(), 24u);
    EXPECT_EQ(mesh.Grid().Cell(1, 1).box.max, cellBox.max);
    EXPECT_EQ(mesh.Bound().max, bound.max);
    EXPECT_EQ(mesh.Dirty().facesChanged, 1);
}

TEST(BigMesh, NewAndEmptyMeshes)
{
    eBigMesh mesh;
    EXPECT_EQ(mesh.Dirty().facesChanged, 1);
    EXPECT_EQ(mesh.Dirty().verticesChanged, 0);
    mesh.Create();
    EXPECT_TRUE(mesh.Grid().cells.empty());
    EXPECT_EQ(mesh.Bound().max, Vec3(0, 0, 0));
    EXPECT_TRUE(eCellSelection(&mesh, {Vec2(0, 0), Vec2(5, 5)}).Cells().empty());
    mesh.AddSubMesh({});
    EXPECT_EQ(mesh.Dirty().verticesChanged, 1);
}

TEST(BigMesh, FacesNamingMissingVerticesStayOutOfTheGrid)
{
    eBigMesh mesh;
    MakeGround(mesh);
    mesh.Indices().insert(mesh.Indices().end(), {0, 1, 99});
    mesh.SubMeshes()[0].faceCount = 25;
    mesh.Grid().Clear();
    mesh.Create();
    ASSERT_EQ(mesh.Grid().faceInfo.size(), 25u);
    EXPECT_TRUE(mesh.Grid().faceInfo[24] & xBigMesh::eInfoGrid::FI_DELETED);
    EXPECT_FALSE(eFaceSelection(&mesh).Selected(24));
}

TEST(BigMeshSelection, BoxesReachOneCellBeyondButNotOutsideTheGrid)
{
    eBigMesh mesh;
    MakeGround(mesh);
    struct eCase {
        Vec2 min, max;
        size_t cells;
        int faces;
    } const cases[] = {
        {Vec2(15, 15), Vec2(16, 16), 9, 18},    // cell (1, 1) and its ring
        {Vec2(1, 1), Vec2(2, 2), 4, 8},         // a corner: the ring is clamped
        {Vec2(-20, 5), Vec2(-15, 6), 0, 0},     // more than one cell outside
        {Vec2(-9, 5), Vec2(-5, 6), 2, 4},       // one cell outside: the margin reaches in
        {Vec2(-100, -100), Vec2(100, 100), 20, 24},
    };
    for (const eCase& c : cases) {
        const eCellSelection cells(&mesh, {c.min, c.max});
        EXPECT_EQ(cells.Cells().size(), c.cells) << c.min.x << " " << c.min.y;
        EXPECT_EQ(Count(eFaceSelection(cells)), c.faces) << c.min.x << " " << c.min.y;
    }
    // Rows outside, columns inside.
    const eCellSelection corner(&mesh, {Vec2(1, 1), Vec2(2, 2)});
    EXPECT_EQ(corner.Cells()[1].x, 1);
    EXPECT_EQ(corner.Cells()[1].y, 0);
}

// 150 × 110 squares of 2 on cells of 10 (30 × 22 cells), uneven heights,
// and a hole of cells without faces.
void MakeHills(eBigMesh& mesh)
{
    constexpr int kColumns = 150, kRows = 110;
    mesh.Grid().cellSize = 10;
    mesh.GrowVertexBuffer((kColumns + 1) * (kRows + 1), false);
    for (int y = 0; y <= kRows; ++y)
        for (int x = 0; x <= kColumns; ++x)
            mesh.Position(y * (kColumns + 1) + x, Vec3(x * 2.0f, y * 2.0f, float((x * 7 + y * 3) % 11) * 3));
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x) {
            if (x >= 60 && x < 80 && y >= 40 && y < 50)
                continue;
            const uint32_t a = y * (kColumns + 1) + x, b = a + 1, c = a + kColumns + 1, d = c + 1;
            mesh.Indices().insert(mesh.Indices().end(), {a, b, d, a, d, c});
        }
    mesh.AddSubMesh({0, 0, static_cast<uint32_t>(mesh.Indices().size() / 3), nullptr});
    mesh.Create();
}

// A camera at eye looking at target, field tan t, depth from near to far.
Matrix44 LookAt(const Vec3& eye, const Vec3& target, float t, float near, float far)
{
    Vec3 d = target - eye;
    d.Unify();
    Vec3 r;
    r.SetCross(Vec3(0, 0, 1), d);
    if (r.Unify() == 0)
        r = Vec3(1, 0, 0);
    Vec3 u;
    u.SetCross(d, r);
    Matrix44 view;
    for (float& e : view.e)
        e = 0;
    const Vec3* axes[3] = {&r, &u, &d};
    for (int i = 0; i < 3; ++i) {
        view.e[0 + i] = axes[i]->x, view.e[4 + i] = axes[i]->y, view.e[8 + i] = axes[i]->z;
        view.e[12 + i] = -(eye.x * axes[i]->x + eye.y * axes[i]->y + eye.z * axes[i]->z);
    }
    view.e[15] = 1;
    Matrix44 projection;
    for (float& e : projection.e)
        e = 0;
    const float q = far / (far - near);
    projection.e[0] = 1 / t, projection.e[5] = 1 / t, projection.e[10] = q, projection.e[11] = 1;
    projection.e[14] = -q * near;
    Matrix44 m;
    m.SetMultiply(view, projection);
    return m;
}

// The camera, shadow map and reflection camera of a frustum selection,
// put back afterwards.
class BigMeshFrustum : public testing::Test {
protected:
    BigMeshFrustum()
        : camera(*xRender::cameraPerspective),
          shadow(xRender::xInternal::ShadowMap().lightTransform),
          shadowType(xRender::xShadow::type),
          reflectionType(xRender::xWater::reflection_type),
          reflectionCamera(xRender::xWater::reflectionCamera)
    {
        MakeGround(mesh);
    }
    ~BigMeshFrustum() override
    {
        *xRender::cameraPerspective = camera;
        xRender::xInternal::ShadowMap().lightTransform = shadow;
        xRender::xShadow::type = shadowType;
        xRender::xWater::reflection_type = reflectionType;
        xRender::xWater::reflectionCamera = reflectionCamera;
    }
    std::vector<std::pair<int, int>> Seen(const Matrix34& world = Matrix34::ID, eBigMesh* ground = nullptr)
    {
        std::vector<std::pair<int, int>> seen;
        const eCellSelection cells(ground ? ground : &mesh, world);
        for (const ePoint2Generic<int>& cell : cells.Cells())
            seen.emplace_back(cell.x, cell.y);
        return seen;
    }

    // Every cell with faces whose box one of the cameras' frusta meets.
    std::vector<std::pair<int, int>> EachCell(const eBigMesh& hills, const Matrix34& world) const
    {
        Matrix44 m, inverse, rm, rinverse;
        m.SetMultiply(world, xRender::cameraPerspective->XFormMatrix());
        inverse.SetInvert(m);
        const xGeometry::eFrustum seen(&m, &inverse);
        const bool reflection = xRender::xWater::reflection_type == 2;
        rm.SetMultiply(world, mirror.XFormMatrix());
        rinverse.SetInvert(rm);
        const xGeometry::eFrustum mirrored(&rm, &rinverse);
        const xBigMesh::eInfoGrid& grid = hills.Grid();
        std::vector<std::pair<int, int>> cells;
        for (int row = grid.rowBegin; row < grid.rowEnd; ++row)
            for (int column = grid.columnBegin; column < grid.columnEnd; ++column) {
                const xBigMesh::eInfoCell& cell = grid.Cell(column, row);
                if (!cell.faces.empty() && (xGeometry::Intersecting(seen, cell.box) ||
                                            (reflection && xGeometry::Intersecting(mirrored, cell.box))))
                    cells.emplace_back(column, row);
            }
        return cells;
    }
    eBigMesh mesh;
    xRender::eCamera mirror;
    const xRender::eCamera camera;
    const Matrix44 shadow;
    const int shadowType, reflectionType;
    xRender::eCamera* const reflectionCamera;
};

// The camera's cells, then the shadow square's while shadows are on, else
// the reflection's; never a cell without faces (column 4 has none).
TEST_F(BigMeshFrustum, CellsSeenByCameraShadowOrReflection)
{
    using eCells = std::vector<std::pair<int, int>>;
    struct eCase {
        Matrix44 camera, shadow;
        int shadowType, reflectionType;
        eCells cells;
    } const cases[] = {
        {xTest::ClipWindow(2, 8, 2, 8), xTest::ClipWindow(22, 28, 2, 8), 1, 2, {{0, 0}, {2, 0}}},
        {xTest::ClipWindow(2, 8, 2, 8), xTest::ClipWindow(22, 28, 2, 8), 0, 2, {{0, 0}, {0, 2}}},
        {xTest::ClipWindow(2, 8, 2, 8), xTest::ClipWindow(22, 28, 2, 8), 0, 0, {{0, 0}}},
        {xTest::ClipWindow(41, 49, 2, 28), xTest::ClipWindow(41, 49, 2, 28), 1, 0, {}},
        // The square's edge touched (x 20 projects to 1) counts.
        {xTest::ClipWindow(41, 49, 2, 8), xTest::ClipWindow(12, 20, 2, 8), 1, 0, {{1, 0}, {2, 0}}},
    };
    for (const eCase& c : cases) {
        xRender::cameraPerspective->SetXform(c.camera);
        xRender::xInternal::ShadowMap().lightTransform = c.shadow;
        mirror.SetXform(xTest::ClipWindow(2, 8, 22, 28));
        xRender::xWater::reflectionCamera = &mirror;
        xRender::xShadow::type = c.shadowType;
        xRender::xWater::reflection_type = c.reflectionType;
        EXPECT_EQ(Seen(), c.cells) << c.shadowType << " " << c.reflectionType;
    }
    // The mesh placed 20 along x: the camera's window meets cell (0, 0) only
    // when the mesh's frame is taken into account.
    xRender::xShadow::type = 0;
    xRender::xWater::reflection_type = 0;
    xRender::cameraPerspective->SetXform(xTest::ClipWindow(22, 28, 2, 8));
    Matrix34 world = Matrix34::ID;
    world.Position() = Vec3(20, 0, 0);
    EXPECT_EQ(Seen(world), (eCells{{0, 0}}));
    EXPECT_EQ(Count(eFaceSelection(&mesh, world)), 2);
}

// Rows and blocks of cells are skipped by the box around them: exactly the
// cells that testing each cell's box on its own takes are taken, for
// parallel and perspective cameras, windows whose edges lie on cell
// borders, a placed mesh and the reflection.
TEST_F(BigMeshFrustum, SkippingRowsAndBlocksTakesWhatTestingEachCellTakes)
{
    using eCells = std::vector<std::pair<int, int>>;
    eBigMesh hills;
    MakeHills(hills);
    xRender::xShadow::type = 0;
    Matrix34 placed = Matrix34::ID;
    placed.Position() = Vec3(-37.5f, 12.25f, 4);
    const Matrix34 worlds[] = {Matrix34::ID, placed};
    // Windows whose edges lie on cell borders or on the cells' boxes, one
    // half a unit wide, one beside the ground, one over the hole.
    const Matrix44 windows[] = {xTest::ClipWindow(20, 40, 30, 80),   xTest::ClipWindow(0, 300, 0, 220),
                                xTest::ClipWindow(100, 100.5f, 50, 60), xTest::ClipWindow(-50, -0.5f, 0, 50),
                                xTest::ClipWindow(122, 158, 82, 98), xTest::ClipWindow(299.99f, 330, 219, 230)};
    std::mt19937 random(125);
    std::uniform_real_distribution<float> along(-60, 360), height(-20, 120), spread(0.1f, 2);
    int perspective = 0, taken = 0;
    for (const Matrix34& world : worlds)
        for (int reflection : {0, 2}) {
            xRender::xWater::reflection_type = reflection;
            xRender::xWater::reflectionCamera = &mirror;
            mirror.SetXform(xTest::ClipWindow(200, 260, 10, 40));
            for (const Matrix44& window : windows) {
                xRender::cameraPerspective->SetXform(window);
                const eCells each = EachCell(hills, world);
                EXPECT_EQ(Seen(world, &hills), each) << reflection;
                taken += static_cast<int>(each.size());
            }
            for (int i = 0; i < 60; ++i) {
                const Vec3 eye(along(random), along(random), height(random));
                const Vec3 target(along(random), along(random), height(random) - 40);
                xRender::cameraPerspective->SetXform(LookAt(eye, target, spread(random), 1, 50 + 5 * float(i)));
                if (i % 3 == 0)
                    mirror.SetXform(LookAt(target, eye, spread(random), 2, 400));
                const eCells each = EachCell(hills, world);
                EXPECT_EQ(Seen(world, &hills), each) << i << " " << reflection;
                perspective += each.empty() ? 0 : 1;
                taken += static_cast<int>(each.size());
            }
        }
    // The cameras did see cells.
    EXPECT_GT(perspective, 60);
    EXPECT_GT(taken, 2000);

    // A cell box of no numbers and one turned inside out are tried on
    // their own, however far from the window.
    hills.Grid().Cell(25, 3).box.min.z = std::nanf("");
    xGeometry::eBox3& turned = hills.Grid().Cell(2, 20).box;
    std::swap(turned.min, turned.max);
    xRender::xWater::reflection_type = 0;
    for (const Matrix44& window : windows) {
        xRender::cameraPerspective->SetXform(window);
        EXPECT_EQ(Seen(Matrix34::ID, &hills), EachCell(hills, Matrix34::ID));
    }
}

TEST(BigMeshSelection, WorldBoxIsTakenIntoTheMeshFrame)
{
    eBigMesh mesh;
    MakeGround(mesh);
    Matrix34 world = Matrix34::ID;
    world.e[9] = 100;  // the mesh stands 100 along x
    const eCellSelection cells(&mesh, {Vec3(115, 15, 0), Vec3(116, 16, 1)}, world);
    EXPECT_EQ(cells.Cells().size(), 9u);
    EXPECT_EQ(cells.Cells().front().x, 0);
}

TEST(BigMeshSelection, VerticesOfTheSelectedFaces)
{
    eBigMesh mesh;
    MakeGround(mesh);
    const eFaceSelection faces(eCellSelection(&mesh, {Vec2(1, 1), Vec2(2, 2)}));
    const eVertexSelection vertices(faces);
    std::vector<int> selected;
    for (auto it = vertices.begin(); it != vertices.end(); ++it)
        selected.push_back(*it);
    // Squares (0..1, 0..1): lattice points x 0..2, y 0..2.
    EXPECT_EQ(selected, (std::vector<int>{0, 1, 2, 5, 6, 7, 10, 11, 12}));
}

TEST(BigMeshSelection, AllFacesLeaveDeletedOnesOut)
{
    eBigMesh mesh;
    MakeGround(mesh);
    mesh.Grid().faceInfo[3] |= xBigMesh::eInfoGrid::FI_DELETED;
    const eFaceSelection all(&mesh);
    EXPECT_EQ(Count(all), 23);
    EXPECT_FALSE(all.Selected(3));
    EXPECT_TRUE(all.Selected(4));
}

TEST(BigPolyView, InstancesShareTheMeshAndMarkItsFacesChanged)
{
    auto* mesh = new eBigMesh;
    mesh->Dirty().facesChanged = 0;
    xBigMesh::eBigPolyView view;
    view.Mesh(mesh);
    EXPECT_TRUE(view.Flag(eView::F_DECAL_TARGET) && view.Active());
    {
        std::unique_ptr<eView> copy(view.GetInstance(1));
        const auto* instance = static_cast<xBigMesh::eBigPolyView*>(copy.get());
        EXPECT_EQ(instance->Mesh(), mesh);
        EXPECT_EQ(mesh->Dirty().facesChanged, 1);
        // The view, the instance and the instance's one pool item.
        ASSERT_EQ(instance->Pool().size(), 1u);
        EXPECT_EQ(mesh->ReferenceCount(), 3);
    }
    EXPECT_EQ(mesh->ReferenceCount(), 1);
}

}  // namespace
