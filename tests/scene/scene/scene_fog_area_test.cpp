/*
 * Checks the shapes that lift fog and the grid of cells they clear. An area answers point and
 * bound questions from its own numbers, and its mesh is made by the first Render and kept from
 * then on. The tests that build meshes keep a headless render device alive for as long as the
 * meshes are used. The field tests work through Cleared, which runs one area over a fresh field
 * and gathers the cells that are no longer fogged. Expected values are worked out by hand from the
 * geometry, so a changed rounding or a changed comparison at the rim shows up as a failure.
 */
#include "scene/scene/scene_fog_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "geometry/polygon2.h"
#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "render/device/render_device.h"
#include "scene/scene/scene_fog_field.h"

namespace {

using namespace xScene::xFog;
using xRender::xPolyMesh::ePolyMesh;

constexpr float kTwoPi = 6.2831853f;

// A mesh released at the end of the scope.
struct eHeld {
    explicit eHeld(ePolyMesh* mesh) : m(mesh) {}
    ~eHeld() { ReleaseReference(m); }
    // A copy would release the same reference a second time.
    eHeld(const eHeld&) = delete;
    eHeld& operator=(const eHeld&) = delete;
    ePolyMesh* m;
};

int Faces(const ePolyMesh& mesh) { return mesh.SubMeshes().at(0).Record().faceCount; }

TEST(FogArea, TheCircleHoldsWhatLiesStrictlyWithinItsRadius)
{
    const eAreaCircle circle(Vec3(10, 20, 4), 5);
    // (13, 24) is 3 and 4 away from the centre, exactly 5, and so outside. At (13, 23.9) the
    // squared distance is 9 + 15.21 = 24.21, under 25, and so inside.
    const struct {
        Vec2 point;
        bool inside;
    } cases[] = {{Vec2(10, 20), true}, {Vec2(14.9f, 20), true}, {Vec2(15, 20), false},
                 {Vec2(10, 15), false}, {Vec2(13, 24), false},   {Vec2(13, 23.9f), true}};
    for (const auto& c : cases)
        EXPECT_EQ(circle.Inside(c.point), c.inside) << c.point.x << " " << c.point.y;
    xGeometry::eBox2 bound;
    circle.GetBound(bound);
    EXPECT_EQ(bound.min.x, 5);
    EXPECT_EQ(bound.max.y, 25);
    // The matrix takes the circle's height, which the flat bound and the inside test leave out.
    Matrix34 at;
    circle.Prepare(&at);
    EXPECT_EQ(at.Position().z, 4);
}

TEST(FogArea, TheBaseSphereSurroundsTheBoundAtHeightZero)
{
    // The box is 6 by 8, so its centre is (3, 4) and half its diagonal is 5. The null mesh serves
    // the Render check at the end.
    struct eSquare : eArea {
        bool Inside(const Vec2&) const override { return false; }
        void GetBound(xGeometry::eBox2& b) const override { b = {Vec2(0, 0), Vec2(6, 8)}; }
        ePolyMesh* CreateMesh() const override { return nullptr; }
    } square;
    xGeometry::eSphere3 sphere;
    square.GetSphere(sphere);
    EXPECT_EQ(sphere.center.x, 3);
    EXPECT_EQ(sphere.center.y, 4);
    EXPECT_EQ(sphere.center.z, 0);
    EXPECT_EQ(sphere.radius, 5);
    // No mesh: nothing is drawn, nothing kept.
    square.Render();
    EXPECT_EQ(square.Mesh(), nullptr);
}

TEST(FogArea, SectorRingsTakeTheirSegmentsFromTheirLength)
{
    xRender::eHeadlessDevice device;
    // A ring has trunc(radius * angle / 2) segments and one point more than that, because the
    // first point is repeated at the end. Radius 3 gives 9 segments and 10 points, its inner ring
    // of radius 1 gives 3 and 4. The band between them takes 9 + 3 faces and the fan to the centre
    // 3 more.
    const struct {
        float radius, angle;
        int vertices, faces;
    } cases[] = {
        {1, kTwoPi, 4 + 1, 3},           // trunc(π) = 3 segments, then the centre
        {0.5f, kTwoPi, 2 + 1, 1},        // one segment
        {3, kTwoPi, 10 + 4 + 1, 9 + 3 + 3},  // rings of radius 3 and 1
        {0, kTwoPi, 1, 0},               // only the centre
    };
    for (const auto& c : cases) {
        eHeld mesh(CreateSectorMesh(c.radius, c.angle, 1.0f));
        ASSERT_NE(mesh.m, nullptr);
        EXPECT_EQ(mesh.m->VertexCount(), c.vertices) << c.radius;
        EXPECT_EQ(Faces(*mesh.m), c.faces) << c.radius;
    }
    // The first and last points of a full ring meet; the centre comes last.
    eHeld ring(CreateSectorMesh(1, kTwoPi, 1.0f));
    // Points 0 to 3 are the ring and point 4 is the centre.
    const xRender::xMesh::eVertices v = ring.m->Vertices(0);
    EXPECT_NEAR(v[0].Position().x, v[3].Position().x, 1e-5f);
    EXPECT_NEAR(v[0].Position().y, v[3].Position().y, 1e-5f);
    EXPECT_EQ(v[4].Position().x, 0);
    EXPECT_EQ(v[0].Color().a, 255);
}

TEST(FogArea, APolygonIsAFanFromItsFirstPointAndTheCircleMakesItsDiscOnce)
{
    xRender::eHeadlessDevice device;
    const xGeometry::ePolygon2 square(Vec2(0, 0), Vec2(4, 0), Vec2(4, 4), Vec2(0, 4));
    eHeld fan(CreatePolygonMesh(square));
    ASSERT_NE(fan.m, nullptr);
    EXPECT_EQ(fan.m->VertexCount(), 4);
    EXPECT_EQ(Faces(*fan.m), 2);
    {
        // The vertices are taken before the mesh is moved and still show the new height, so they
        // are a view of the mesh's data and not a copy.
        const xRender::xMesh::eVertices v = fan.m->Vertices(0);
        GroundizeMesh(*fan.m, Matrix34::ID);  // no land: height 0, lifted 0.5
        EXPECT_EQ(v[2].Position().z, 0.5f);
        EXPECT_EQ(v[2].Position().x, 4);
    }
    eAreaCircle circle(Vec3(0, 0, 0), 1);
    circle.Render();
    const ePolyMesh* made = circle.Mesh();
    ASSERT_NE(made, nullptr);
    circle.Render();
    EXPECT_EQ(circle.Mesh(), made);
    // A copied circle shares the mesh already made instead of building its own.
    const eAreaCircle copy(circle);
    EXPECT_EQ(copy.Mesh(), made);
}

// The cleared cells of a field over (0, 0)-(10, 10) with unit cells.
std::set<std::pair<int, int>> Cleared(const eArea& area)
{
    // A new field for each call, so no cell cleared by an earlier area can be counted.
    eField field;
    field.Prepare(Vec4(0, 0, 10, 10), 1.0f);
    field.Update(area);
    std::set<std::pair<int, int>> cleared;
    for (int row = 0; row < field.Rows(); ++row)
        for (int column = 0; column < field.Columns(); ++column)
            if (!field.Fogged(column, row))
                cleared.emplace(column, row);
    return cleared;
}

TEST(FogField, ACircleClearsTheCellsOfTheSamplesItHolds)
{
    // Samples 6.5, 5.5, 4.5 on each axis, from the maximum corner down; a
    // sample's cell is trunc(p - 0.5). (6.5, 5.5) lies beyond the radius.
    const std::set<std::pair<int, int>> expected{{4, 4}, {5, 4}, {4, 5}, {5, 5}};
    EXPECT_EQ(Cleared(eAreaCircle(Vec3(5, 5, 0), 1.5f)), expected);
    // Clamped to the field: of the samples 2 and 1 on each axis only (1, 1)
    // lies inside, and it falls in cell (0, 0).
    EXPECT_EQ(Cleared(eAreaCircle(Vec3(1, 1, 0), 1)), (std::set<std::pair<int, int>>{{0, 0}}));
    EXPECT_TRUE(Cleared(eAreaCircle(Vec3(50, 50, 0), 3)).empty());
}

TEST(FogField, ACellSizeThatIsNotPositiveTakesTheMinimum)
{
    // NaN is listed because it compares false with everything: a plain "size <= 0" test would let
    // it through.
    for (float size : {0.0f, -3.0f, std::nanf("")}) {
        eField field;
        field.Prepare(Vec4(0, 0, 10, 5), size);
        EXPECT_EQ(field.Columns(), int(10 / eField::kMinCellSize)) << size;
        EXPECT_EQ(field.Rows(), int(5 / eField::kMinCellSize)) << size;
    }
    eField field;
    // trunc(10 / 3) = 3 columns and trunc(5 / 3) = 1 row. The cells are then widened to 10 / 3 so
    // that they still cover the whole field.
    field.Prepare(Vec4(0, 0, 10, 5), 3.0f);
    EXPECT_EQ(field.Columns(), 3);
    EXPECT_EQ(field.Rows(), 1);
    EXPECT_FLOAT_EQ(field.CellWidth(), 10.0f / 3);
    EXPECT_TRUE(field.Fogged(2, 0));
}

}  // namespace
