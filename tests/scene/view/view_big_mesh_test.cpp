// Big meshes: the grid that Create builds and the selections made through it.
#include "scene/view/view_big_mesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "scene/view/view_big_poly.h"
#include "scene/view/view_big_selection.h"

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
    EXPECT_EQ(small.Grid().Width() * small.Grid().Height(), 6);
    EXPECT_EQ(small.Grid().Width(), 3);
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
        EXPECT_EQ(static_cast<xBigMesh::eBigPolyView*>(copy.get())->Mesh(), mesh);
        EXPECT_EQ(mesh->Dirty().facesChanged, 1);
        EXPECT_EQ(mesh->ReferenceCount(), 2);
    }
    EXPECT_EQ(mesh->ReferenceCount(), 1);
}

}  // namespace
