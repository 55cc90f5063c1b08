// The default shape's lines, read back from the recording device.
#include <gtest/gtest.h>

#include <vector>

#include "flowfx/flow.h"
#include "flowfx/particle.h"
#include "flowfx/shape.h"
#include "render/device/render_device.h"
#include "support/drawn_lines.h"
#include "support/setting_guard.h"

namespace xParticleFlow {
namespace {

// Paints one particle at (1, 2, 3) with the default shape and gives back the segments that reached
// the device. The repeated size checks count on each call returning the lines of its own Paint
// alone.
struct ShapeDefault : ::testing::Test {
    std::vector<xTest::eSegment> Drawn(const Vec3& velocity)
    {
        eParticle particle;
        particle.flow = &flow;
        particle.position = Vec3(1, 2, 3);
        particle.velocity = velocity;
        xParticleFlow::DefaultShape().Paint(particle);
        return drawn();
    }
    static void Expect(const xTest::eSegment& segment, const Vec3& from, const Vec3& to)
    {
        EXPECT_NEAR(segment.from[0], from.x, 1e-6f);
        EXPECT_NEAR(segment.from[1], from.y, 1e-6f);
        EXPECT_NEAR(segment.from[2], from.z, 1e-6f);
        EXPECT_NEAR(segment.to[0], to.x, 1e-6f);
        EXPECT_NEAR(segment.to[1], to.y, 1e-6f);
        EXPECT_NEAR(segment.to[2], to.z, 1e-6f);
    }

    // The device must be declared before the recorder, whose initialiser asks it for Device().
    xRender::eHeadlessDevice headless;
    xTest::eDrawnLines drawn{headless.Device()};
    eFlow flow;
};

TEST_F(ShapeDefault, ACrossWithoutTheDirectionSettingAndForAParticleAtRest)
{
    // Either condition alone gives the cross: a moving particle with the setting off, then a
    // resting one with it on. The arms reach 0.06 from the position, along Z and then Y.
    for (const bool show : {false, true}) {
        xTest::eSetting<bool> direction("dbg_flowfxShowDirection", show);
        const auto lines = Drawn(show ? Vec3(0, 0, 0) : Vec3(5, 0, 0));
        ASSERT_EQ(lines.size(), 2u);
        Expect(lines[0], Vec3(1, 2, 3.06f), Vec3(1, 2, 2.94f));
        Expect(lines[1], Vec3(1, 2.06f, 3), Vec3(1, 1.94f, 3));
        EXPECT_EQ(lines[0].color, 0xFFFFFFFFu);
    }
}

TEST_F(ShapeDefault, TheArrowHasAShaftOfAtLeastTheShortestLengthAndFourHeadLines)
{
    xTest::eSetting<bool> direction("dbg_flowfxShowDirection", true);
    const Vec3 tip(1, 2, 3);
    auto lines = Drawn(Vec3(2, 0, 0));
    ASSERT_EQ(lines.size(), 5u);
    // The shaft ends at the particle and trails behind it by 0.04 of the velocity: 2 * 0.04 =
    // 0.08. The head offsets are a fifth of that, 0.016.
    Expect(lines[0], Vec3(0.92f, 2, 3), tip);
    const Vec3 heads[4] = {{-0.016f, -0.016f, 0}, {-0.016f, 0.016f, 0}, {-0.016f, 0, 0.016f}, {-0.016f, 0, -0.016f}};
    for (int i = 0; i < 4; ++i)
        Expect(lines[1 + i], tip, Vec3(tip.x + heads[i].x, tip.y + heads[i].y, tip.z + heads[i].z));
    // Straight up and slow: stretched to 1.6, three head lines of no length.
    lines = Drawn(Vec3(0, 0, 0.5f));
    ASSERT_EQ(lines.size(), 5u);
    // The speed of 0.5 counts as 1.6, so the shaft is 1.6 * 0.04 = 0.064 long and a fifth of it is
    // 0.0128.
    Expect(lines[0], Vec3(1, 2, 3 - 0.064f), tip);
    for (int i = 1; i < 4; ++i)
        Expect(lines[i], tip, tip);
    // For a vertical arrow the step back and the step sideways fall on the same axis and add up,
    // which doubles the fifth.
    Expect(lines[4], tip, Vec3(1, 2, 3 - 2 * 0.0128f));
}

}  // namespace
}  // namespace xParticleFlow
