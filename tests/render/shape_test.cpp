// Flat outlines: the points of each figure, their segment counts by size,
// the bounding-object kinds, and drawing through a line drawer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/bounding_object.h"
#include "render/device/render_device.h"
#include "render/draw/shape.h"
#include "support/drawn_lines.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

// The members are built in declaration order, and drawn takes its device from headless, so
// headless must stay declared before it.
class eShapeTest : public ::testing::Test {
protected:
    // Drops the height, so outlines are compared in the plane; the index is not checked here, and
    // callers assert the size or stay within known counts.
    static Vec2 At(const eShape& shape, size_t i)
    {
        return Vec2(shape.Points()[i].position.x, shape.Points()[i].position.y);
    }
    static float Distance(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
    xTest::eDrawnLines drawn{headless.Device()};
};

TEST_F(eShapeTest, CurvesGetSegmentsBySizeAndClose)
{
    xGeometry::eCircle2 circle{Vec2(3, 4), 0};
    xGeometry::eBoxGeneric<Vec2> ten;
    // Sides of 20 give the half sizes of 10 named in the ellipse case.
    ten.min = Vec2(0, 0), ten.max = Vec2(20, 20);
    const struct {
        const char* what;
        eShape shape;
        // Counts points, not segments: a closed outline repeats its first point, so 3 segments
        // need 4 points. The sector's 33 are the centre, 31 arc points and the centre again.
        size_t points;
    } cases[] = {
        {"Circle(0): the least 3 segments", eShape().Circle(0), 4},
        {"Circle(100): at most 100", eShape().Circle(100), 101},
        {"ellipse of half sizes 10", eShape().Ellipse(ten), 41},
        {"circle area of radius 0", eShape().Area(circle), 7},
        {"arc", eShape().Arc(Vec2(0, 0), Vec2(1, 0), 1), 31},
        {"sector", eShape().Sector(Vec2(0, 0), Vec2(1, 0), 1), 33},
        {"wide sector", eShape().WideSector(Vec2(0, 0), Vec2(1, 0), 1, 2), 95},
        {"wide sector of half angle 0: the centre", eShape().WideSector(Vec2(1, 2), Vec2(1, 0), 0, 2), 1},
        {"no points", eShape().Area(std::vector<Vec2>{}, 1), 0},
    };
    for (const auto& c : cases) {
        // An assertion rather than an expectation, because the indexing below relies on this
        // count.
        ASSERT_EQ(c.shape.Points().size(), c.points) << c.what;
        // The arc stays open and is picked out by its label, so the two strings must match. The
        // test for more than one point also keeps points - 1 from wrapping round at zero.
        if (c.points > 1 && std::string(c.what) != "arc") {
            EXPECT_EQ(At(c.shape, 0), At(c.shape, c.points - 1)) << c.what;
        }
    }
    // A zero radius still yields the full number of points, collapsed onto the centre.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(At(cases[0].shape, i), Vec2(0, 0));
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(At(cases[3].shape, i), Vec2(3, 4));
    EXPECT_EQ(At(cases[7].shape, 0), Vec2(1, 2));
}

TEST_F(eShapeTest, SectorsAndTheirWideForm)
{
    // The direction's length is the radius: with no angle to spread over, the arc's 31 points fall
    // on (1, 1) + (2, 0) = (3, 1).
    const eShape flat = eShape().Sector(Vec2(1, 1), Vec2(2, 0), 0);
    EXPECT_EQ(At(flat, 0), Vec2(1, 1));
    for (size_t i = 1; i <= 31; ++i)
        EXPECT_EQ(At(flat, i), Vec2(3, 1));
    // Power 1: straight sides, the sector's arc between them.
    const eShape sector = eShape().Sector(Vec2(0, 0), Vec2(0, 4), 0.5f);
    const eShape wide = eShape().WideSector(Vec2(0, 0), Vec2(0, 4), 0.5f, 1);
    for (size_t i = 0; i < 31; ++i) {
        // The sector's arc holds indices 1 to 31 and the wide form's 32 to 62, in opposite
        // directions: i = 0 pairs 31 with 32, i = 30 pairs 1 with 62.
        const Vec2 a = At(sector, 31 - i), b = At(wide, 32 + i);  // the wide arc runs from +a to -a
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
    }
    for (size_t i = 1; i <= 31; ++i) {  // the left side on the line to the arc's end
        const Vec2 p = At(wide, i), end = At(wide, 32);
        // The cross product vanishes when p lies on the line through the origin and end, which
        // works because the sector's centre is the origin.
        EXPECT_NEAR(p.x * end.y - p.y * end.x, 0, 1e-4f);
    }
}

TEST_F(eShapeTest, CapsulesAreRoundedOutlines)
{
    xGeometry::eCapsule2 capsule;
    capsule.Set(Vec2(0, 0), Vec2(4, 0));
    capsule.radius = 1;
    const eShape round = eShape().Area(capsule);
    ASSERT_GT(round.Points().size(), 4u);
    for (size_t i = 0; i < round.Points().size(); ++i) {
        const Vec2 p = At(round, i);
        // Clamping x gives the nearest point of the capsule's axis, so one distance check covers
        // both sides and caps: (5, 0) clamps to (4, 0), one radius away.
        const float along = std::clamp(p.x, 0.0f, 4.0f);
        EXPECT_NEAR(Distance(p, Vec2(along, 0)), 1, 1e-4f) << i;
    }
    // Equal ends leave the axis without a direction; the outline then shrinks to a single place
    // one unit from the centre, (2, 3) - (0, 1).
    capsule.Set(Vec2(2, 3), Vec2(2, 3));
    const eShape point = eShape().Area(capsule);
    for (size_t i = 0; i < point.Points().size(); ++i)
        EXPECT_EQ(At(point, i), Vec2(2, 2)) << i;
}

TEST_F(eShapeTest, BoundingObjectsByKind)
{
    xGeometry::eBoundingTemplate<xGeometry::eBox2> box;
    box.min = Vec2(0, 0), box.max = Vec2(2, 1);
    eShape shape;
    shape.Area(&box);
    ASSERT_EQ(shape.Points().size(), 5u);
    // Index 2 is the corner opposite the first, so it shows both extents of the box.
    EXPECT_EQ(At(shape, 2), Vec2(2, 1));
    xGeometry::eBoundingTemplate<xGeometry::ePolygon2> polygon;
    polygon.Set({Vec2(0, 0), Vec2(3, 0), Vec2(0, 3)}, Vec2(1, 1));
    // Radius 0: each corner's arc on the corner, then the edge.
    shape.Area(&polygon);
    // Area replaces the earlier outline: 25 points, not 25 added to the box's 5.
    EXPECT_EQ(shape.Points().size(), 3u * 8 + 1);
    xGeometry::eBoundingTemplate<xGeometry::eSphere3> sphere;
    // A find result of 0 means the error text begins with this message.
    EXPECT_EQ(xTest::ErrorTextOf([&] { shape.Area(&sphere); }).find("eShape: Unsupported bounding object"), 0u);
    EXPECT_EQ(shape.Points().size(), 25u);  // unchanged
}

TEST_F(eShapeTest, DrawingHandsThePolylineOverAndATransformMovesThePoints)
{
    xGeometry::eBoxGeneric<Vec2> unit;
    unit.min = Vec2(0, 0), unit.max = Vec2(2, 1);
    Matrix34 shift = Matrix34::ID;
    shift.Position() = Vec3(10, 0, 0);
    eShape shape;
    shape.Area(unit).Color(eRGBAColor(0, 0, 255, 255)).Height(4);
    {
        // The inner scope ends the liner's life before the drawn lines are read.
        xLine::eLiner liner(L_DEBUG, true);
        shape.Draw(liner, shift);
        shape.Draw(liner, shift);
    }
    const auto lines = drawn();
    // Five points make four lines, and the shape is drawn twice.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0].from[0], 10.f);
    // The transform changes the stored points, so a second draw shifts them again: 0, then 10,
    // then 20.
    EXPECT_EQ(lines[4].from[0], 20.f);
    for (const auto& line : lines) {
        // The shift has no z part, so this is the height set on the shape.
        EXPECT_EQ(line.from[2], 4.f);
        EXPECT_EQ(line.color, 0xFF0000FFu);
    }
    EXPECT_EQ(lines[3].to[1], 0.f);  // back to the first corner
}

}  // namespace
