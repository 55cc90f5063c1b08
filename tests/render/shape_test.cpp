// Flat outlines: the points of each kind and the closed loop handed to the
// device at the shape's height in its colour.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/bounding_object.h"
#include "render/device/render_device.h"
#include "render/draw/shape.h"

namespace {

using namespace xRender;

class eShapeTest : public ::testing::Test {
protected:
    const xPlatform::eDeviceRecord& Record() { return headless.Device().Record(); }
    eHeadlessDevice headless;
};

TEST_F(eShapeTest, EachFlatKindGivesItsOutlineAndOtherKindsNone)
{
    xGeometry::eBoundingTemplate<xGeometry::eBox2> box;
    box.min = Vec2(0, 0), box.max = Vec2(2, 1);
    xGeometry::eBoundingTemplate<xGeometry::ePolygon2> polygon;
    polygon.Set({Vec2(0, 0), Vec2(3, 0), Vec2(0, 3)}, Vec2(1, 1));
    xGeometry::eBoundingTemplate<xGeometry::eCircle2> circle;
    circle.center = Vec2(5, 5), circle.radius = 2;
    xGeometry::eBoundingTemplate<xGeometry::eSphere3> sphere;
    eShape shape;
    EXPECT_EQ(shape.Area(&box).Outline(), (std::vector<Vec2>{Vec2(0, 0), Vec2(2, 0), Vec2(2, 1), Vec2(0, 1)}));
    EXPECT_EQ(shape.Area(&polygon).Outline(), (std::vector<Vec2>{Vec2(0, 0), Vec2(3, 0), Vec2(0, 3)}));
    ASSERT_EQ(shape.Area(&circle).Outline().size(), 32u);
    for (const Vec2& p : shape.Outline())
        EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 2.0f, 1e-5f);
    EXPECT_TRUE(shape.Area(&sphere).Outline().empty());
    EXPECT_TRUE(shape.Area(nullptr).Outline().empty());
}

TEST_F(eShapeTest, DrawHandsTheClosedLoopToTheDevice)
{
    xGeometry::eBoundingTemplate<xGeometry::eBox2> box;
    box.min = Vec2(0, 0), box.max = Vec2(2, 1);
    {
        xLine::eLiner liner(L_DEBUG, true);
        eShape().Area(&box).Color(eRGBAColor(0, 0, 255, 255)).Height(4).Draw(liner);
        eShape().Area(nullptr).Draw(liner);  // nothing
    }
    ASSERT_EQ(Record().lines.size(), 4u);
    for (const auto& line : Record().lines) {
        EXPECT_EQ(line.from[2], 4.f);
        EXPECT_EQ(line.color, 0xFF0000FFu);
    }
    EXPECT_EQ(Record().lines[3].to[0], 0.f);  // back to the first corner
    EXPECT_EQ(Record().lines[3].to[1], 0.f);
}

}  // namespace
