// The railway fuzz target's seeds read as mods and saves carry them: the
// switch with a line and an arc, and the locomotive with two links.
#include <gtest/gtest.h>

#include <string>

#include "features/chassis_railway.h"
#include "features/railway.h"
#include "support/fuzz_seed.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"
#include "test_paths.h"

using namespace xEntity;

namespace {

TEST(RailwaySeeds, TheSwitchAndTheLocomotiveLoadWhole)
{
    xTest::eThrowingHandlerGuard errors;
    eRailway segment;
    {
        xTest::eTextReader in(xTest::FuzzSeed(VARN_TEST_DATA, "corpus_railway_block", "switch.txt"));
        segment.Load(in.reader);
    }
    EXPECT_EQ(segment.Shape().linkPoints.size(), 4u);
    ASSERT_EQ(segment.Shape().pathCount, 2);
    EXPECT_EQ(segment.Shape().paths[1][2], 3);
    EXPECT_EQ(segment.ActivePath(), 1);

    eChassisRailway loco;
    {
        xTest::eTextReader in(xTest::FuzzSeed(VARN_TEST_DATA, "corpus_railway_block", "locomotive.txt"));
        loco.Load(in.reader);
    }
    EXPECT_TRUE(loco.Locomotive());
    EXPECT_TRUE(loco.Warmingup());
    EXPECT_EQ(loco.Gear(), -1);
    ASSERT_EQ(loco.Links().size(), 2u);
    EXPECT_EQ(loco.Links()[0].id, 0x2a);
    EXPECT_EQ(loco.Links()[1].id, 0x1f);
    EXPECT_NEAR(loco.MaxSpeed(), 60 / 3.6f, 1e-3f);
}

}  // namespace
