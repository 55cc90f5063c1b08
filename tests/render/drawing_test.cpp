/*
 * Checks how operation ids map names to registered descriptions, and what the line drawing helpers
 * hand to a headless device. The drawing tests fill a liner in an inner scope, because its
 * segments reach the layer's queue only when the liner is destroyed. They then call the fixture's
 * drawn object, which gives the lines drawn since its previous call, so one test can check several
 * shapes in turn. Colours, coordinates and counts are compared on those lines, and in one test
 * also on the device's own record of draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "render/context/operation_id.h"
#include "render/context/render_queue.h"
#include "render/draw/line.h"
#include "render/context/paint_targets.h"
#include "render/device/render_device.h"
#include "render/text/text.h"
#include "support/drawn_lines.h"

namespace {

using namespace xRender;

TEST(eOperationId, RenderLibraryOperationsHoldIndexesInOrder)
{
    const struct {
        const char* name;
        int32_t index;
    } cases[] = {{"sprite.batching", 0}, {"fogofwar", 4},  {"groundshadow", 5}, {"water", 9},
                 {"info", 15},           {"debug", 27},    {"layer_none", 28},  {"none", 31}};
    for (const auto& c : cases) {
        const eOperationId id(c.name);
        ASSERT_NE(id.Description(), nullptr) << c.name;
        EXPECT_EQ(id.Description()->index, c.index) << c.name;
    }
    EXPECT_EQ(eOperationId("none"), OP_NONE);
    EXPECT_EQ(eOperationId(L_NONE), eOperationId("layer_none"));
    EXPECT_STREQ(L_ENTITY.Description()->name, "entity_alphatest");
    EXPECT_STREQ(L_ONGROUNDDYNAMIC.Description()->name, "grounddynamic");
}

TEST(eOperationId, DescriptionRegisteredLaterTakesNextIndex)
{
    // Starts at -1 so that last + 1 would be 0 even with no description registered. The loop keeps
    // the index of the last record it meets, so it relies on the new record's index following that
    // one.
    int32_t last = -1;
    for (const eOperationDescription& record : eOperationDescription::Instances())
        last = record.index;
    const eOperationDescription added("test.operation", nullptr);
    EXPECT_EQ(added.index, last + 1);
    // Compares addresses: the lookup must give the registered object itself, not an equal record.
    EXPECT_EQ(eOperationId("test.operation").Description(), &added);
}

class eDrawingTest : public ::testing::Test {
protected:
    // Must stay above drawn, whose initialiser takes this device; members are built in the order
    // they are declared.
    eHeadlessDevice headless;
    xTest::eDrawnLines drawn{headless.Device()};
};

TEST_F(eDrawingTest, LinerHandsItsSegmentsToTheDeviceWhenItGoes)
{
    {
        xLine::eLiner liner(L_DEBUG, true);
        liner.Add(Vec3(0, 0, 0), Vec3(1, 2, 3), eRGBAColor(255, 0, 0, 255));
        const xLine::eVertex strip[] = {{Vec3(0, 0, 0), eRGBAColor(0, 255, 0, 255)},
                                        {Vec3(1, 0, 0), eRGBAColor(0, 0, 255, 255)},
                                        {Vec3(1, 1, 0), eRGBAColor(0, 0, 0, 255)}};
        // Three vertices joined end to end make two segments. With the one from Add that is the
        // three lines expected below.
        liner.Set(strip, 3);
        liner.Set(strip, 1);  // one vertex: no segment
        // Nothing is queued while the liner lives, however much was added.
        EXPECT_TRUE(LayerQueue(L_DEBUG).empty());
    }
    // One primitive of the layer, drawn as one line list.
    ASSERT_EQ(LayerQueue(L_DEBUG).size(), 1u);
    const auto lines = drawn();
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(headless.Device().Record().draws.size(), 1u);
    EXPECT_EQ(headless.Device().Record().draws[0].primitiveCount, 3u);
    const auto& first = lines[0];
    EXPECT_EQ(first.to[2], 3.f);
    // The colour is given as red, green, blue, alpha but recorded with alpha in the top byte, so
    // (255, 0, 0, 255) reads 0xFFFF0000.
    EXPECT_EQ(first.color, 0xFFFF0000u);
    EXPECT_EQ(first.layer, L_DEBUG.Description()->index);
    EXPECT_EQ(lines[1].color, 0xFF00FF00u);
    EXPECT_EQ(lines[2].color, 0xFF0000FFu);  // the colour of the first end
    EXPECT_EQ(lines[2].from[0], 1.f);
}

TEST_F(eDrawingTest, BoxHasTwelveEdgesOnItsCorners)
{
    Matrix34 placement = Matrix34::ID;
    placement.Position() = Vec3(10, 0, 0);
    {
        xLine::eLiner liner(L_DEBUG, true);
        // The vector holds half sizes: about x = 10 with half size 1 the corners lie at x = 9 and
        // x = 11, and fabs(p[0] - 10) is 1 for both.
        DrawBox(Vec3(1, 2, 3), placement, eRGBAColor(1, 2, 3, 4), liner);
    }
    const auto lines = drawn();
    ASSERT_EQ(lines.size(), 12u);
    for (const auto& line : lines)
        for (const float* p : {line.from, line.to}) {
            EXPECT_FLOAT_EQ(std::fabs(p[0] - 10), 1.f);
            EXPECT_FLOAT_EQ(std::fabs(p[1]), 2.f);
            EXPECT_FLOAT_EQ(std::fabs(p[2]), 3.f);
        }
}

TEST_F(eDrawingTest, RectanglesBoxesOfCornersAndLightCones)
{
    {
        xLine::eLiner liner(L_DEBUG, true);
        DrawRect(eRect{0, 0, 10, 10}, eRGBAColor(1, 2, 3, 4), liner);
    }
    const auto rect = drawn();
    ASSERT_EQ(rect.size(), 4u);
    const auto& first = rect[0];
    const auto& second = rect[1];
    EXPECT_EQ((std::array<float, 3>{first.from[0], first.from[1], first.from[2]}), (std::array<float, 3>{0, 0, 0.5f}));
    // The far corner is drawn at 9, one short of the 10 given. The second edge ends there,
    // diagonally opposite the first edge's start.
    EXPECT_EQ((std::array<float, 3>{second.to[0], second.to[1], second.to[2]}), (std::array<float, 3>{9, 9, 0.5f}));
    {
        xLine::eLiner liner(L_DEBUG, true);
        xGeometry::eBoxGeneric<Vec3> box;
        // These are corners, not half sizes: x runs from 2 to 4, and the shift by 10 makes that 12
        // to 14.
        box.min = Vec3(2, 2, 2), box.max = Vec3(4, 6, 8);
        Matrix34 shift = Matrix34::ID;
        shift.Position() = Vec3(10, 0, 0);
        DrawBox(box, shift, eRGBAColor(1, 2, 3, 4), liner);
    }
    const auto box = drawn();
    ASSERT_EQ(box.size(), 12u);
    float low = 1e9f, high = -1e9f;
    for (const auto& line : box)
        for (const float x : {line.from[0], line.to[0]})
            low = std::min(low, x), high = std::max(high, x);
    EXPECT_EQ(low, 12.f);
    EXPECT_EQ(high, 14.f);
    {
        xLine::eLiner liner(L_DEBUG, true);
        // Whatever its direction, each line must end at distance 2, the first argument, from the
        // origin.
        DrawSector3d(2, 1, Matrix34::ID, eRGBAColor(1, 2, 3, 4), liner);
    }
    const auto cone = drawn();
    ASSERT_EQ(cone.size(), 121u);
    for (const auto& line : cone)
        EXPECT_NEAR(std::hypot(line.to[0], line.to[1], line.to[2]), 2.f, 1e-4f);
}

TEST_F(eDrawingTest, PaintTargetsStartEmpty) { EXPECT_EQ(paintTargets, 0u); }

}  // namespace
