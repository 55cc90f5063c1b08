// The torpedo: its run ahead at depth and its strikes on the sea floor.
#include <gtest/gtest.h>

#include <string>

#include "features/chassis_torpedo.h"
#include "loombase/quant.h"
#include "support/sdl_text.h"
#include "support/shore_land.h"
#include "vehicle_fixture.h"

using namespace xEntity;

namespace {

// The floor at -0.5 lies above the running depth and is reported in each of the three quants; the
// floor at -5 lies below it and never is. Speed, place and depth are the same in both cases, so a
// strike does not hold the torpedo back.
TEST(Torpedo, ItRunsAheadAtItsDepthAndTellsOfEveryQuantBelowTheFloor)
{
    xFeaturesTest::StartModulesOnce();
    const float savedDelta = eQuantImpl::delta;
    eQuantImpl::delta = 0.1f;
    // The water's surface is at 1, the torpedo runs at -1.
    const struct {
        float floor;
        int hits;
    } cases[] = {{-0.5f, 3}, {-5, 0}};
    for (const auto& c : cases) {
        const xTest::eShoreLand sea(100, c.floor, 1);
        xTest::eThrowingHandlerGuard errors;
        xFeaturesTest::eOpenEntity entity;
        auto* torpedo = new eChassisTorpedo;
        entity.ExtenderAdd(torpedo);
        std::string log;
        auto* motion = new xFeaturesTest::eMotionLog(&log);
        entity.ExtenderAdd(motion);
        motion->NotifyScript({nullptr, -1}, 0);
        xTest::eTextReader in("{maxspeed 15} {acceleration 100} {depth 2}");
        torpedo->Load(in.reader);
        for (int quant = 0; quant < 3; ++quant)
            torpedo->OnQuant();
        EXPECT_FLOAT_EQ(torpedo->Speed(), 15) << c.floor;
        // An acceleration of 100 over 0.1 s gives speed 10 in the first quant, and the limit of 15
        // holds from the second on. The steps are therefore 1, 1.5 and 1.5.
        EXPECT_NEAR(entity.Position().x, 1 + 1.5f + 1.5f, 1e-5f) << c.floor;
        EXPECT_FLOAT_EQ(entity.Position().z, -1) << c.floor;
        int hits = 0;
        for (size_t at = log.find("ground_hit="); at != std::string::npos; at = log.find("ground_hit=", at + 1))
            ++hits;
        EXPECT_EQ(hits, c.hits) << log;
    }
    // The quant length is global and is put back for the tests that run afterwards.
    eQuantImpl::delta = savedDelta;
}

}  // namespace
