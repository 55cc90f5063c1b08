/*
 * Draws one placed box at different values of the v_volumeDetails setting and checks which line
 * segments come out, in which colours and in which order. Each drawing sets the value, draws
 * through a liner on a headless device and reads the recorded segments once the liner is gone. The
 * segments are then counted by colour, since each part of the drawing has its own. The setting
 * outlives a test, so the fixture puts it back to 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/color.h"
#include "base/set.h"
#include "render/draw/line.h"
#include "render/device/render_device.h"
#include "scene/entity/entity_volume_draw.h"
#include "traceable/box.h"
#include "traceable/transform.h"
#include "support/drawn_lines.h"

namespace {

using Line = xTest::eSegment;

// Packs the channels as the recorded segments hold them, alpha in the highest byte. Opaque pure
// red, for example, becomes 0xFFFF0000.
uint32_t Argb(const eRGBAColor& c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

class EntityVolumeDraw : public ::testing::Test {
protected:
    // The setting is looked up by name together with its type, and that type has to agree with the
    // cast.
    EntityVolumeDraw()
        : details_(static_cast<xSet::eSet<int32_t>*>(xSet::Search("v_volumeDetails", &typeid(int32_t))))
    {
    }
    ~EntityVolumeDraw() override { *details_ = 0; }

    // The lines of one drawing of the box, 2 x 4 x 6 moved to (10, 20, 30).
    std::vector<Line> Draw(int details)
    {
        *details_ = details;
        Matrix34 at = Matrix34::ID;
        at.Position() = Vec3(10, 20, 30);
        {
            // The liner lives only in this block, so it is finished before the recorded lines are
            // read.
            xRender::xLine::eLiner liner(xRender::L_DEBUG, true);
            xTraceable::Draw(&box, xTraceable::eTransform(at), xColors::YELLOW, liner);
        }
        return drawn();
    }
    static size_t Count(const std::vector<Line>& lines, const eRGBAColor& colour)
    {
        size_t n = 0;
        for (const Line& l : lines)
            n += l.color == Argb(colour);
        return n;
    }

    // The device has to be declared before the recorder, which is built from it; members are
    // constructed in this order and destroyed in reverse.
    xRender::eHeadlessDevice headless;
    xTest::eDrawnLines drawn{headless.Device()};
    xTraceable::eBox box{Vec3(2, 4, 6)};
    xSet::eSet<int32_t>* details_;
};

TEST_F(EntityVolumeDraw, EachDetailLevelAddsItsSegmentsBeforeTheOutline)
{
    const std::vector<Line> outline = Draw(0);
    ASSERT_EQ(outline.size(), 12u);  // the box's edges only
    EXPECT_EQ(Count(outline, xColors::YELLOW), 12u);

    // Values outside the known levels, negative ones included, draw the outline alone, just as 0
    // does.
    for (int other : {3, -1, 100})
        EXPECT_EQ(Draw(other).size(), 12u) << other;

    // Level 1: the random inside points, made on first need.
    ASSERT_TRUE(box.RandomPoints().empty());
    const std::vector<Line> random = Draw(1);
    // Read after the drawing, because the drawing is what creates the points.
    const size_t points = box.RandomPoints().size();
    ASSERT_GT(points, 0u);
    // Each point is a cross of three segments. With the green cross's 3 and the 12 edges of each
    // of the two boxes, the total is 3 * points + 27.
    EXPECT_EQ(Count(random, xColors::RED), 3 * points);
    EXPECT_EQ(Count(random, xColors::GREEN), 3u);
    EXPECT_EQ(Count(random, xColors::BLUE), 12u);
    EXPECT_EQ(Count(random, xColors::YELLOW), 12u);
    ASSERT_EQ(random.size(), 3 * points + 3 + 12 + 12);
    // The outline comes last; every red cross is centred on a placed point.
    for (size_t i = random.size() - 12; i < random.size(); ++i)
        EXPECT_EQ(random[i].color, Argb(xColors::YELLOW));
    const Line& first = random[0];
    const Vec3 centre((first.from[0] + first.to[0]) / 2, (first.from[1] + first.to[1]) / 2,
                      (first.from[2] + first.to[2]) / 2);
    // The first segment of a cross runs along x and is 0.1 long, 0.05 to each side of the centre.
    EXPECT_NEAR(first.to[0] - first.from[0], 0.1f, 1e-5f);
    // The limits are half the box's sizes 2, 4 and 6 around its position, with a little room for
    // rounding.
    EXPECT_LE(std::fabs(centre.x - 10), 1.0f + 1e-4f);
    EXPECT_LE(std::fabs(centre.y - 20), 2.0f + 1e-4f);
    EXPECT_LE(std::fabs(centre.z - 30), 3.0f + 1e-4f);
    // The green cross at the placement's origin.
    const Line& origin = random[3 * points];
    // The red crosses come first, so the green one starts at index 3 * points. Its first segment
    // changes x only, and y stays at 20.
    EXPECT_FLOAT_EQ(origin.from[0], 10 - 0.05f);
    EXPECT_FLOAT_EQ(origin.to[0], 10 + 0.05f);
    EXPECT_FLOAT_EQ(origin.from[1], 20);

    // Level 2: the boundary points, the box's eight corners.
    const std::vector<Line> boundary = Draw(2);
    std::vector<Vec3> corners;
    // Only the number of corners is needed, so they are taken without the placement.
    box.GetBoundaryPoints(xTraceable::eTransform(Matrix34::ID), corners);
    EXPECT_EQ(Count(boundary, xColors::RED), 3 * corners.size());
    EXPECT_EQ(boundary.size(), 3 * corners.size() + 3 + 12 + 12);
    // The blue box is the shape's own box, placed.
    float low = 1e9f, high = -1e9f;
    for (const Line& l : boundary)
        if (l.color == Argb(xColors::BLUE)) {
            low = std::min({low, l.from[2], l.to[2]});
            high = std::max({high, l.from[2], l.to[2]});
        }
    // The box is 6 high around z 30, which gives 30 - 3 and 30 + 3.
    EXPECT_FLOAT_EQ(low, 27);
    EXPECT_FLOAT_EQ(high, 33);
}

}  // namespace
