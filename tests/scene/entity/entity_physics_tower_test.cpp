// Boxes stacked on the ground run through the scene's contacts and the
// rigid bodies' integration: the same bytes on every run, build and
// machine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "scene/scene_fixture.h"
#include "support/box_stack.h"

namespace {

struct eRun {
    uint32_t checksum = 0;
    float top = 0;  // the top box's height at the end
    bool finite = true;
};

eRun RunStack(bool pyramid, int boxes, int quants)
{
    xTest::eSceneFixture scene;
    xTest::eBoxStack stack(Vec3(1, 1, 1));
    pyramid ? stack.Pyramid(boxes) : stack.Tower(boxes);
    for (int i = 0; i < quants; ++i)
        stack.Quant(0.033f);
    eRun run;
    run.checksum = stack.Checksum();
    run.top = stack.Boxes().back()->ComPosition().z;
    for (const auto& box : stack.Boxes()) {
        float state[13];
        box->GetState(state);
        for (float f : state)
            run.finite = run.finite && std::isfinite(f);
    }
    return run;
}

eRun RunTower(int boxes, int quants) { return RunStack(false, boxes, quants); }

TEST(BoxTower, TenBoxesGiveTheSameBytesOnEveryRun)
{
    const eRun first = RunTower(10, 300);
    const eRun second = RunTower(10, 300);
    EXPECT_TRUE(first.finite);
    EXPECT_EQ(first.checksum, second.checksum);
    // The same bits in every build: sanitized, optimised, any compiler that
    // neither fuses nor reorders floating-point operations. (Four impulses a
    // contact do not hold ten boxes: the tower falls, the same way each time.)
    EXPECT_EQ(first.checksum, 0xd6f793c5u) << std::hex << first.checksum;
}

TEST(BoxTower, PyramidOfTenGivesTheSameBytesOnEveryRun)
{
    // One island of 64 contacts, each box in contact with two to four
    // others: the solver's lists of each body's contacts at work.
    const eRun first = RunStack(true, 4, 300);
    const eRun second = RunStack(true, 4, 300);
    EXPECT_TRUE(first.finite);
    EXPECT_EQ(first.checksum, second.checksum);
    EXPECT_EQ(first.checksum, 0x23400793u) << std::hex << first.checksum;
}

TEST(BoxTower, ThreeBoxesStand)
{
    // Each rests a little in the one below: the bias pushes out at
    // depth / tau what gravity brings in over a quant.
    EXPECT_NEAR(RunTower(3, 300).top, 2.5f - 3 * 0.02f, 0.03f);
}

}  // namespace
