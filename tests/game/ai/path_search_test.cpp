// The waypoint search of the foot path handles and the blocked report.
#include <gtest/gtest.h>

#include <cmath>

#include "game/ai/ai_foot_path.h"
#include "game/ai/ai_path_search.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/pp/pp_handle.h"
#include "support/console_capture.h"
#include "walk_world.h"

namespace {

class PathSearchTest : public WalkWorld {};

TEST_F(PathSearchTest, TheSearchFollowsTheExactFlagAndTheAttackDistance)
{
    // The destination stands in a wall: the exact search moves it out of
    // the wall nearby; with an attack distance it reaches the circle first.
    Box(Vec2(38, 18), Vec2(42, 22));
    const xPather::eHandle handle(foot);
    const Vec2 start(20, 20), inside(40, 20);
    const struct {
        Vec2 to;
        bool exact;
        float distance;
        bool valid;
        float within;  // of the destination, where the path ends
    } cases[] = {
        {Vec2(20, 20.000001f), true, -1.0f, false, 0.0f},  // there already: empty, true
        {Vec2(30, 20), true, -1.0f, true, 1e-4f},
        {Vec2(30, 20), false, -1.0f, true, 1e-4f},
        {inside, true, 6.0f, true, 6.0f},
        // Not exact: the nearest point the search reaches, by the wall.
        {inside, false, 3.0f, true, 3.5f},
    };
    for (const auto& c : cases) {
        xPather::ePath path;
        EXPECT_TRUE(Game::AI::SearchWaypointPath(handle, start, c.to, c.exact, c.distance, path) || !c.valid);
        EXPECT_EQ(path.IsValid(), c.valid) << c.to.x << " " << c.exact;
        if (c.valid) {
            EXPECT_EQ(path.Points().back().position, start);
            EXPECT_LE((path.Points().front().position - c.to).Norm(), c.within) << c.to.x << " " << c.exact;
        }
    }
}

TEST_F(PathSearchTest, AFreePointNearIsDrawnTwiceAnAttemptWithinItsRing)
{
    const xPather::eHandle handle(foot);
    const struct {
        int tries, count;
        bool found;
        uint32_t draws;
    } cases[] = {{0, 0, false, 0}, {0, -3, false, 0}, {2, 1, true, 2}, {4, 3, true, 2}};
    for (const auto& c : cases) {
        generator.count = 0;
        Vec2 point(50, 50);
        EXPECT_EQ(Game::AI::FindFreePointNear(c.tries, c.count, handle, point), c.found) << c.tries;
        EXPECT_EQ(generator.count, c.draws) << c.tries;
        const float ring = std::pow(1.7f, float(c.tries)) * foot->radius;
        const float d = (point - Vec2(50, 50)).Norm();
        if (c.found) {
            EXPECT_GE(d, 0.5f * ring - 1e-4f);
            EXPECT_LE(d, ring + 1e-4f);
        } else {
            EXPECT_EQ(d, 0.0f);
        }
    }
    // Walled in beyond the ring: every attempt is tried and fails.
    Box(Vec2(45, 45), Vec2(55, 55));
    generator.count = 0;
    Vec2 point(50, 50);
    EXPECT_FALSE(Game::AI::FindFreePointNear(1, 4, handle, point));
    EXPECT_EQ(generator.count, 8u);
}

TEST_F(PathSearchTest, TheBlockedReportSaysWhatHoldsTheUnit)
{
    xTest::eConsoleCapture capture;
    xEntity::eEntity* unit = Unit(Vec3(10, 10, 0));
    eQuantImpl::current = 1234;
    Game::AI::FootPath::ShowBlockers(unit, foot);
    Game::AI::FootPath::ShowBlockers(unit, nullptr);
    Box(Vec2(9, 9), Vec2(11, 11));
    Game::AI::FootPath::ShowBlockers(unit, foot);
    const string raw = unit->RawId().Text();
    const unsigned actor = unsigned(unit->ActorId());
    const std::string id = "(" + raw + ") actorID (" + std::to_string(actor) + ")";
    const strings expected = {
        "1234 I'm " + id + " chassis reported=0\n",
        "1234 I'm " + id + " chassis reported=1\n",
        "I'm " + id + " is stuck by (obstacle)\n",
    };
    const strings lines = capture.Lines();
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(std::string(lines[i].c_str()), std::string(expected[i].c_str()));
}

}  // namespace
