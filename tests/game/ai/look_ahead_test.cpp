// The look-ahead tables of a walking unit and the check at a place on its
// locomotion path.
#include <gtest/gtest.h>

#include "game/ai/ai_path_look_ahead.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_path.h"
#include "walk_world.h"

namespace {

using Game::AI::PathLookAhead;

// Adds a builder of waypoint paths to the walking world, whose obstacle boxes and foot profile the
// checks use.
class LookAheadTest : public WalkWorld {
protected:
    // Points from the destination back to the start.
    static xPather::ePath Waypoints(std::initializer_list<Vec2> points)
    {
        xPather::ePath path;
        for (const Vec2& p : points)
            path.Add({p, 0});
        // Setup follows the last added point. The profile is null because these paths are only
        // measured, not searched for.
        path.Setup(xPather::eHandle(static_cast<const xPather::eProfile*>(nullptr)), 1);
        return path;
    }
};

TEST_F(LookAheadTest, APlaceOnTheLocomotionMapsToTheSameProgressOnTheWaypoints)
{
    // Walk (10,10) -> (15,10) -> (20,10); pieces of 2, 3 and 5.
    const xPather::ePath waypoints = Waypoints({Vec2(20, 10), Vec2(15, 10), Vec2(10, 10)});
    xPather::xLocomotion::ePath locomotion;
    // The first argument is the waypoint segment a piece lies on: two pieces share segment 0, the
    // third covers segment 1.
    locomotion.InsertLine(0, Vec2(10, 10), Vec2(12, 10));
    locomotion.InsertLine(0, Vec2(12, 10), Vec2(15, 10));
    locomotion.InsertLine(1, Vec2(15, 10), Vec2(20, 10));
    PathLookAhead ahead;
    ahead.Build(waypoints, locomotion);
    const PathLookAhead::Ranges segments = {{0.0f, 0.5f}, {0.5f, 1.0f}};
    // Each range is a share of the whole length of 10: the pieces of 2, 3 and 5 end at 0.2, 0.5
    // and 1.
    const PathLookAhead::Ranges pieces = {{0.0f, 0.2f}, {0.2f, 0.5f}, {0.5f, 1.0f}};
    EXPECT_EQ(ahead.Waypoints(), segments);
    EXPECT_EQ(ahead.Locomotion(), pieces);
    const struct {
        int piece;
        float t;
        Vec2 at;
    } cases[] = {
        {0, 0.0f, Vec2(10, 10)}, {0, 0.5f, Vec2(11, 10)}, {1, 1.0f, Vec2(15, 10)},
        {2, 0.5f, Vec2(17.5f, 10)}, {2, 7.0f, Vec2(20, 10)},  // t clamped
        {9, 0.5f, Vec2(10, 10)},                               // no such piece: the start
    };
    // Piece 2 at 0.5 is progress 0.5 + 0.5 * 0.5 = 0.75, halfway through the second waypoint
    // segment, hence x = 17.5.
    for (const auto& c : cases) {
        const Vec2 at = ahead.Position(c.piece, c.t, waypoints);
        EXPECT_NEAR(at.x, c.at.x, 1e-4f) << c.piece << " " << c.t;
        EXPECT_NEAR(at.y, c.at.y, 1e-4f) << c.piece << " " << c.t;
    }
    // The box covers (17.5, 10), the middle of piece 2, and leaves (11, 10), the middle of piece
    // 0, free.
    Box(Vec2(17, 9), Vec2(18, 11));
    EXPECT_FALSE(ahead.Check(0, 0.5f, waypoints, foot));
    EXPECT_TRUE(ahead.Check(2, 0.5f, waypoints, foot));
    // The hit is remembered after the check and lasts until Reset().
    EXPECT_TRUE(ahead.Blocked());
    // An invalid path, or tables of another path, answer the origin.
    const xPather::ePath other = Waypoints({Vec2(20, 10), Vec2(10, 10)});
    EXPECT_EQ(ahead.Position(2, 0.5f, other), Vec2(0, 0));
    EXPECT_EQ(ahead.Position(2, 0.5f, xPather::ePath()), Vec2(0, 0));
    ahead.Reset();
    EXPECT_FALSE(ahead.Blocked());
    EXPECT_TRUE(ahead.Waypoints().empty());
}

TEST_F(LookAheadTest, LongPathsGrowTheTables)
{
    xPather::ePath waypoints;
    // Counts down because waypoints run from the destination to the start: 401 points make 400
    // segments of 0.2.
    for (int i = 400; i >= 0; --i)
        waypoints.Add({Vec2(float(i) * 0.2f, 50), 0});
    waypoints.Setup(xPather::eHandle(foot), 1);
    xPather::xLocomotion::ePath locomotion;
    for (int i = 0; i < 400; ++i)
        locomotion.InsertLine(i, Vec2(float(i) * 0.2f, 50), Vec2(float(i + 1) * 0.2f, 50));
    PathLookAhead ahead;
    ahead.Build(waypoints, locomotion);
    ASSERT_EQ(ahead.Waypoints().size(), 400u);
    ASSERT_EQ(ahead.Locomotion().size(), 400u);
    // Compared exactly: rounding over 400 additions must not leave the end of the path short of 1.
    EXPECT_EQ(ahead.Waypoints().back().second, 1.0f);
    // Progress 350.5 / 400 of a path 80 long is x = 70.1.
    const Vec2 at = ahead.Position(350, 0.5f, waypoints);
    EXPECT_NEAR(at.x, 350.5f * 0.2f, 1e-3f);
    // A path of no length: the floors keep the parts finite.
    const xPather::ePath still = Waypoints({Vec2(5, 5), Vec2(5, 5)});
    // Both points are equal and there is no locomotion piece, yet the single segment still gets
    // the full range and the place is the start.
    ahead.Build(still, xPather::xLocomotion::ePath());
    const PathLookAhead::Ranges one = {{0.0f, 1.0f}};
    EXPECT_EQ(ahead.Waypoints(), one);
    EXPECT_EQ(ahead.Position(0, 0.5f, still), Vec2(5, 5));
}

}  // namespace
