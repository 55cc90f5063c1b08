// The foot path handle on open ground with walls: planning and its escape
// searches, the locomotion start, walking to the end, turning, giving up,
// steering and the stored block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "game/ai/ai_foot_path.h"
#include "game/ai/ai_path_settings.h"
#include "loombase/quant.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "scene/entity/entity.h"
#include "scene/land/land_queries.h"
#include "scene/pp/pp_trajectory.h"
#include "steer_mover.h"
#include "support/sdl_text.h"
#include "walk_world.h"

namespace {

using Game::AI::FootPath;
using Game::AI::PathSettings;

// The animation sync, recorded; Start makes it ready.
class RecordingAnim : public Game::AI::IFootAnim {
public:
    // Ready turns true inside Start itself, so a path that polls Ready sees the animation from its
    // next check on; no clip has to play in these tests.
    void Start() override
    {
        calls.push_back("Start");
        ready = true;
    }
    void Stop() override
    {
        calls.push_back("Stop");
        ready = false;
    }
    bool Ready() const override { return ready; }

    // Kept in call order, so a test can ask for the first and last call. One recorder serves a
    // whole test, and the list grows across its cases until it is cleared.
    std::vector<std::string> calls;
    bool ready = false;
};

// Drives FootPath handles directly, with no mover in between: the fixture plays the mover's part
// by planning the request, moving the clock and calling Quant itself.
class FootPathTest : public WalkWorld {
protected:
    // The delta is in seconds and has to match the 40 milliseconds that Walk adds to the clock;
    // together they make one quant.
    FootPathTest() { eQuantImpl::delta = 0.04f; }
    ~FootPathTest() override
    {
        // These settings are static and outlive the fixture. Restoring them in the destructor also
        // covers a test that an ASSERT ends early, so the next test still starts from the usual
        // values.
        PathSettings::mode = PathSettings::kArcs;
        PathSettings::struckCount = 5;
        PathSettings::useObstaclesCheck = true;
    }

    // A move request to the destination, planned.
    std::unique_ptr<FootPath> Request(xEntity::eEntity* unit, const Vec2& to, Game::AI::PathFlags flags = 0)
    {
        // FindPath is handed only the unit and the animation, so the flags, the destination and
        // the kind of request must be on the handle before it runs. The 3 is merely the handle's
        // number.
        auto path = std::make_unique<FootPath>(3, foot);
        path->Flags(flags);
        path->Destination(to);
        path->Requested(FootPath::MOVE);
        path->FindPath(unit, anim);
        return path;
    }
    // Quants until the request ends or the count runs out; how many ran.
    int Walk(FootPath& path, xEntity::eEntity* unit, int most = 2000)
    {
        // The state is tested before each quant, so a request that has already ended returns 0 and
        // the clock stays put. A result equal to the cap means the request may still be running.
        int quants = 0;
        while (quants < most && !(path.State() & (Game::AI::PathState_Done | Game::AI::PathState_Stopped))) {
            // The clock moves before Quant, so the path sees the time at the end of its quant.
            eQuantImpl::current += 40;
            path.Quant(unit, anim, movement);
            ++quants;
        }
        return quants;
    }
    static float Distance(const xEntity::eEntity* unit, const Vec2& to)
    {
        // Measured on the ground plane; height is left out.
        return (Vec2(unit->Position().x, unit->Position().y) - to).Norm();
    }

    RecordingAnim anim;
    Game::AI::FootMovement movement;
    ReportRecorder reports;
};

// The longer a unit has been blocked, the farther the first leg may go: the bounds are 1.7 to the
// power of twice the counter, and half of that. Counter 1 gives 1.445 to 2.89 radii, counter 3
// about 12.07 to 24.14.
TEST_F(FootPathTest, BlocksInARowWidenTheEscapeSearch)
{
    const Vec2 start(20, 20), goal(40, 20);
    const struct {
        int counter;
        float distanceIn, distanceOut;
        bool exactOut;
        float nearest, farthest;  // of the first leg, in profile radii
    } cases[] = {
        {1, 0.5f, 0.5f, true, 0.5f * 2.89f, 2.89f},
        {3, 0.5f, 1.42805f, false, 0.5f * std::pow(1.7f, 6.0f), std::pow(1.7f, 6.0f)},
        {3, 2.0f, 2.0f, false, 0.5f * std::pow(1.7f, 6.0f), std::pow(1.7f, 6.0f)},
    };
    for (const auto& c : cases) {
        // The distance and the flags go in and come out changed, so each case starts from fresh
        // copies. At counter 3 a distance of 0.5 grows to 1.42805 while 2 stays 2, and the exact
        // flag is dropped; at counter 1 both are left as they were.
        float distance = c.distanceIn;
        Game::AI::PathFlags flags = Game::AI::PathFlag_Exact;
        xPather::ePath path;
        FootPath::BuildWaypointPath(distance, foot, c.counter, goal, flags, path, start);
        EXPECT_NEAR(distance, c.distanceOut, 1e-4f) << c.counter;
        EXPECT_EQ((flags & Game::AI::PathFlag_Exact) != 0, c.exactOut) << c.counter;
        ASSERT_TRUE(path.IsValid()) << c.counter;
        const auto& points = path.Points();
        // The points run from the goal back to the start, so the last one is where the unit stands
        // and the first leg lies between the last two.
        EXPECT_EQ(points.back().position, start);
        const float leg = (points[points.size() - 2].position - start).Norm() / foot->radius;
        EXPECT_GE(leg, c.nearest - 1e-3f) << c.counter;
        EXPECT_LE(leg, c.farthest + 1e-3f) << c.counter;
    }
    // Standing on a blocked spot: never the plain search; tries 0 puts the
    // free spot 0.5 to 1 radius away, the first leg.
    Box(Vec2(19.5f, 19.9f), Vec2(19.6f, 20.1f));
    // The box ends at x 19.6, which is 0.4 from the start at x 20. That is less than the radius of
    // 0.5, so the start counts as blocked although the point itself is outside the box.
    float distance = -1.0f;
    Game::AI::PathFlags flags = 0;
    xPather::ePath path;
    FootPath::BuildWaypointPath(distance, foot, 0, goal, flags, path, start);
    ASSERT_TRUE(path.IsValid());
    const float leg = (path.Points()[path.Points().size() - 2].position - start).Norm();
    EXPECT_GE(leg, 0.25f - 1e-4f);
    EXPECT_LE(leg, 0.5f + 1e-4f);
}

// The path runs along +x, so the unit's heading is also its angle off the path. At 60 degrees the
// walk begins along the facing; at 120 it begins straight along the path, as (1, 0).
TEST_F(FootPathTest, AUnitKeepsItsHeadingOnlyWithinTheLargestAngle)
{
    const struct {
        float heading;  // degrees off the path
        bool kept;
    } cases[] = {{60, true}, {120, false}};
    for (const auto& c : cases) {
        xEntity::eEntity* unit = Unit(Vec3(10, 50, 0));
        const float a = c.heading * 3.14159265f / 180.0f;
        const Vec3 at(10, 50, 0), facing(std::cos(a), std::sin(a), 0);
        unit->SetPlacement(&at, &facing);
        auto path = Request(unit, Vec2(30, 50));
        // The locomotion is built by the first quant, not by planning, so it can be read only
        // after this call.
        path->Quant(unit, anim, movement);
        ASSERT_FALSE(path->Locomotion().Empty()) << c.heading;
        Vec2 tangent;
        // The tangent at distance 0 of the first task is the direction in which the unit sets off.
        path->Locomotion().Tasks().front().trajectory->GetTangent(0, tangent);
        const Vec2 wanted = c.kept ? Vec2(facing.x, facing.y) : Vec2(1, 0);
        EXPECT_NEAR(tangent.x, wanted.x, 1e-3f) << c.heading;
        EXPECT_NEAR(tangent.y, wanted.y, 1e-3f) << c.heading;
        EXPECT_EQ(path->State() & Game::AI::PathState_Working, Game::AI::PathState_Working);
    }
}

// At 0.04 units a quant the 20 units to (30, 50) take about 500 quants and the 22.4 units to (30,
// 60) about 560, so the limits leave room for starting and stopping. A destination 0.05 away ends
// in the first quant. One on the very spot also ends as done, but with the not-found bit set
// beside it.
TEST_F(FootPathTest, AUnitWalksToTheEndAndANearDestinationIsDoneAtOnce)
{
    const struct {
        uint32_t mode;
        Vec2 to;
        int most;  // quants
        bool notFound;
    } cases[] = {
        {PathSettings::kArcs, Vec2(30, 50), 700, false},
        {PathSettings::kLines, Vec2(30, 60), 800, false},
        {PathSettings::kArcs, Vec2(10.05f, 50), 1, false},
        {PathSettings::kArcs, Vec2(10, 50), 1, true},
    };
    for (const auto& c : cases) {
        PathSettings::mode = c.mode;
        xEntity::eEntity* unit = Unit(Vec3(10, 50, 0));
        auto path = Request(unit, c.to);
        // Cleared after planning, so that what is left was called by the walk alone and not by the
        // request or an earlier case.
        anim.calls.clear();
        const int quants = Walk(*path, unit);
        EXPECT_LE(quants, c.most) << c.to.x << " " << c.to.y;
        EXPECT_TRUE(path->State() & Game::AI::PathState_Done) << c.to.x;
        EXPECT_EQ((path->State() & Game::AI::PathState_NotFound) != 0, c.notFound) << c.to.x;
        EXPECT_EQ(path->Activity(), FootPath::STOP);
        // A limit of one quant marks the cases that end at once. For those the animation must not
        // be touched at all, neither started nor stopped.
        if (c.most > 1) {
            EXPECT_LT(Distance(unit, c.to), 0.05f) << c.to.x;
            EXPECT_EQ(anim.calls.front(), "Start");
            EXPECT_EQ(anim.calls.back(), "Stop");
        } else {
            EXPECT_TRUE(anim.calls.empty());
        }
    }
}

// Land of one slope everywhere, standing in for the scene's.
class SlopedLand : public xScene::xLand::xInternal::eStandIn {
public:
    explicit SlopedLand(const Vec3& normal) : normal_(normal) {}
    // The height is 0 everywhere, whatever the normal says, so a change in the step can come only
    // from the normal.
    float Altitude(const Vec2&) const override { return 0.0f; }
    Vec3 Normal(const Vec2&) const override { return normal_; }
    float WaterAltitude() const override { return -100.0f; }
    xScene::xLand::eType TypeByPos(const Vec2&) const override { return {}; }

private:
    Vec3 normal_;
};

// Only the tilt along the walk counts, and its sign does not matter. The normal (-0.6, 0, 0.8) has
// length 1 and gives a factor of 0.8, so a step of 0.04 shrinks to 0.032; a normal tilted in y
// leaves the step whole.
TEST_F(FootPathTest, SlopesAlongTheHeadingShortenTheStep)
{
    PathSettings::mode = PathSettings::kLines;
    const struct {
        Vec3 normal;
        float factor;
    } cases[] = {
        {Vec3(0, 0, 1), 1.0f},
        {Vec3(0.5f, 0, 0.8660254f), 0.8660254f},    // uphill or down along +x
        {Vec3(-0.6f, 0, 0.8f), 0.8f},
        {Vec3(0, 0.5f, 0.8660254f), 1.0f},          // across the heading
    };
    for (const auto& c : cases) {
        const SlopedLand land(c.normal);
        // The land query keeps a pointer to this local object, so the earlier one is remembered
        // here and put back before the end of the loop body destroys the land.
        const auto* previous = xScene::xLand::xInternal::SetStandIn(&land);
        xEntity::eEntity* unit = Unit(Vec3(10, 50, 0));
        auto path = Request(unit, Vec2(30, 50));
        Walk(*path, unit, 3);  // build, start the walk, wait for the animation
        // Taken once the walk is under way, so the difference after one more quant is exactly one
        // step.
        const float before = unit->Position().x;
        Walk(*path, unit, 1);
        EXPECT_NEAR(unit->Position().x - before, 0.04f * c.factor, 1e-5f) << c.normal.x << " " << c.normal.y;
        xScene::xLand::xInternal::SetStandIn(previous);
    }
}

// The box lies across the line y 50 and the standing unit is only 0.2 beside it, so either would
// bend the walk or be pushed if obstacles or neighbours were looked at in this mode.
TEST_F(FootPathTest, InStraightModeTheUnitWalksThroughUnsteeredAndUnchecked)
{
    PathSettings::mode = PathSettings::kStraight;
    Box(Vec2(19, 49), Vec2(21, 51));
    xEntity::eEntity* standing = Unit(Vec3(25, 50.2f, 0), "test_steer_mover");
    xSpatial::eArea& area = Presence(standing);
    xEntity::eEntity* unit = Unit(Vec3(10, 50, 0));
    auto path = Request(unit, Vec2(30, 50));
    // Just the start and the destination: planning made no detour round the box.
    ASSERT_EQ(path->Waypoints().Points().size(), 2u);
    float most = 0;
    // The clock bound ends the loop if Done never comes; the check after it then fails instead of
    // the test hanging.
    while (!(path->State() & Game::AI::PathState_Done) && eQuantImpl::current < 100000) {
        eQuantImpl::current += 40;
        path->Quant(unit, anim, movement);
        most = std::max(most, std::fabs(unit->Position().y - 50));
    }
    EXPECT_TRUE(path->State() & Game::AI::PathState_Done);
    EXPECT_LT(most, 1e-4f);
    EXPECT_EQ(path->BlockCounter(), 0);
    EXPECT_EQ(standing->Position(), Vec3(25, 50.2f, 0));
    area.Remove();
}

TEST_F(FootPathTest, AUnitStartingInsideAnObstacleWalksOutUnchecked)
{
    // The box reaches x 10.3, so the unit at x 10 starts inside it. With its radius of 0.5 the
    // unit is clear of the box from x 10.8 on, and the loop below walks it to 11.
    Box(Vec2(8, 48), Vec2(10.3f, 52));
    xEntity::eEntity* unit = Unit(Vec3(10, 50, 0));
    auto path = Request(unit, Vec2(30, 50));
    ASSERT_TRUE(path->State() & Game::AI::PathState_Found);
    // Out of the box, the start's blocked result still stands.
    for (int i = 0; i < 300 && unit->Position().x < 11; ++i)
        Walk(*path, unit, 1);
    EXPECT_GE(unit->Position().x, 11.0f);
    EXPECT_TRUE(path->LookAhead().Blocked());
    Walk(*path, unit);
    EXPECT_TRUE(path->State() & Game::AI::PathState_Done);
    EXPECT_LT(Distance(unit, Vec2(30, 50)), 0.05f);
    // The blocked start is not counted as a block, so it brings the unit no closer to giving up.
    EXPECT_EQ(path->BlockCounter(), 0);
}

// A counter of 7 is past the limit of 5 and stops the handle. A limit of 0 or below switches
// giving up off, so the same counter is ignored.
TEST_F(FootPathTest, BlocksInARowStopTheHandleUnlessTheCountIsZero)
{
    const struct {
        int32_t count;
        bool stopped;
    } cases[] = {{5, true}, {0, false}, {-1, false}};
    for (const auto& c : cases) {
        PathSettings::struckCount = c.count;
        xEntity::eEntity* unit = Unit(Vec3(10, 50, 0));
        auto path = Request(unit, Vec2(30, 50));
        path->Quant(unit, anim, movement);
        // Set by hand between two quants: the first has begun the walk, the second is the one that
        // compares the counter with the limit.
        path->BlockCounter(7);
        path->Quant(unit, anim, movement);
        EXPECT_EQ((path->State() & Game::AI::PathState_Stopped) != 0, c.stopped) << c.count;
    }
}

TEST_F(FootPathTest, AReplanThatFindsNothingStopsAndForgetsTheEarlierFind)
{
    // No escape spots are tried with a count of 0: nothing is found once the
    // destination is walled in.
    PathSettings::struckCount = 0;
    xEntity::eEntity* unit = Unit(Vec3(10, 50, 0));
    auto path = Request(unit, Vec2(30, 50), Game::AI::PathFlag_Exact);
    ASSERT_TRUE(path->State() & Game::AI::PathState_Found);
    // Ten quants move the unit at most 0.4, so it is still near x 10 when the walls go up around
    // it.
    Walk(*path, unit, 10);
    // Walled in on all sides.
    Box(Vec2(7, 47), Vec2(8, 53));
    // The four boxes leave a room from (8, 48) to (13, 52) with the unit inside and the
    // destination at x 30 outside. No way leads out, so the new plan must fail.
    Box(Vec2(13, 47), Vec2(14, 53));
    Box(Vec2(7, 47), Vec2(14, 48));
    Box(Vec2(7, 52), Vec2(14, 53));
    Walk(*path, unit);
    EXPECT_TRUE(path->State() & Game::AI::PathState_Stopped);
    EXPECT_FALSE(path->State() & Game::AI::PathState_Done);
    EXPECT_FALSE(path->State() & Game::AI::PathState_Found);
    EXPECT_TRUE(path->State() & Game::AI::PathState_NotFound);
    EXPECT_LT(unit->Position().x, 13.0f);
}

TEST_F(FootPathTest, ThePathModeCommandKeepsZeroToTwo)
{
    // MakeModeCommand hands over a bare pointer, and the test owns and frees the command.
    std::unique_ptr<xScript::eAtom> command(PathSettings::MakeModeCommand());
    const struct {
        int32_t value;
        // The cases build on each other: 1 is set first, then 7 and -1 are refused and must leave
        // that 1 in place.
        uint32_t mode;
    } cases[] = {{1, 1}, {7, 1}, {-1, 1}, {2, 2}, {0, 0}};
    for (const auto& c : cases) {
        xRix::eValue argument;
        xRix::Pack(c.value, &argument);
        // The arguments are passed as a begin and end pair, here a range of one value.
        command->Eval(nullptr, &argument, &argument + 1, nullptr, nullptr);
        EXPECT_EQ(PathSettings::mode, c.mode) << c.value;
    }
}

// A turn stops once less than a degree is left. For 90 degrees, 49 quants of 1.8 reach 88.2, so a
// fiftieth is needed; with the two at the start that makes 52, within the limit of 53.
TEST_F(FootPathTest, ATurnEndsWithinOneDegree)
{
    const struct {
        float degrees;
        int quants;  // a quant to start, one to wait for the walk, then 1.8 degrees a quant
    } cases[] = {{90, 53}, {1.0f, 1}, {-30, 20}};
    for (const auto& c : cases) {
        xEntity::eEntity* unit = Unit(Vec3(10, 50, 0));
        const float a = c.degrees * 3.14159265f / 180.0f;
        FootPath path(1, foot);
        // The look-at is a point, not a direction, so the angle is laid out as a spot 5 units from
        // the unit. A turn needs no FindPath.
        path.LookAt(Vec2(10 + 5 * std::cos(a), 50 + 5 * std::sin(a)));
        path.Requested(FootPath::ROTATE);
        EXPECT_LE(Walk(path, unit), c.quants) << c.degrees;
        EXPECT_TRUE(path.State() & Game::AI::PathState_Done);
        // The case of 1 degree is within the tolerance from the start, so the unit keeps its
        // heading of 0. The margin of 0.018 radians is just over one degree.
        EXPECT_NEAR(std::atan2(unit->Forward().y, unit->Forward().x), c.degrees == 1.0f ? 0.0f : a, 0.018f);
    }
}

TEST_F(FootPathTest, WalkersGiveWayToMovingNeighboursAndNudgeStandingOnes)
{
    xEntity::eEntity* unit = Unit(Vec3(10, 50, 0));
    xEntity::eEntity* walking = Unit(Vec3(10, 50.5f, 0), "test_steer_mover");
    // The cast holds because this entity was created with test_steer_mover. The flag is what makes
    // it a moving neighbour; the other one keeps the default and is treated as standing.
    static_cast<SteerMover*>(Game::AI::eIMover::Get(walking))->moving = true;
    xEntity::eEntity* standing = Unit(Vec3(11, 49.8f, 0), "test_steer_mover");
    xSpatial::eArea& first = Presence(walking);
    xSpatial::eArea& second = Presence(standing);
    std::vector<const xSpatial::eArea*> scratch;
    // The drift is carried in and out: the caller keeps it between quants and each call adds to it
    // or limits it.
    Vec2 drift(0, 0);
    Game::AI::SteerAroundNeighbours(unit, foot, Vec2(10, 50), Vec2(11, 50), drift, scratch);
    // The standing one goes aside (down, its side of the walk), the walker
    // drifts the other way and away from the moving one.
    EXPECT_NEAR(standing->Position().y, 49.8f - 0.04f, 1e-4f);
    EXPECT_NEAR(standing->Position().x, 11.0f, 1e-4f);
    EXPECT_GT(drift.y, 0.0f);
    // A steer mode off is left alone; the drift never leaves 4 radii.
    Game::AI::eIMover::Get(standing)->SteerMode(false);
    // Far beyond the limit on purpose: 4 radii of 0.5 are 2, so the 10 comes back with a length of
    // 2. The standing unit stays where the first nudge left it.
    drift = Vec2(10, 0);
    Game::AI::SteerAroundNeighbours(unit, foot, Vec2(10, 50), Vec2(11, 50), drift, scratch);
    EXPECT_NEAR(standing->Position().y, 49.8f - 0.04f, 1e-4f);
    EXPECT_NEAR(drift.Norm(), 4 * foot->radius, 1e-4f);
    first.Remove();
    second.Remove();
}

TEST_F(FootPathTest, AStoredHandleLoadsBackKeyByKey)
{
    FootPath path(4, foot);
    path.Flags(Game::AI::PathFlag_Exact);
    path.Destination(Vec2(12.5f, -3));
    path.LookAt(Vec2(3.5f, -7.25f));
    path.AttackDistance(2.5f);
    path.Requested(FootPath::ROTATE);
    const std::string text = xTest::Written([&](auto& w) { path.Store(w); });
    // The layout and the order of the keys are compared as well as the values, line ends included.
    EXPECT_EQ(text,
              "{footpath {handle 4}\r\n\t{flag 1}\r\n\t{state 0}\r\n\t{distance 2.5}\r\n\t{destination 12.5 -3}\r\n"
              "\t{lookat 3.5 -7.25}\r\n\t{action \"stop\"}\r\n\t{goal \"rotate\"}\r\n\t{anim \"none\"}\r\n}\r\n");
    // Out of order, mixed case, BEGINING as WORK; keys before the handle
    // are reported and skipped.
    xTest::eTextReader reader(
        "{lookat 3.5 -7.25} {handle 6} {anim \"BEGINING\"} {goal \"Move\"} {action \"walk\"} {state 8} {flag 1}");
    std::unique_ptr<FootPath> loaded = FootPath::Load(reader.reader, foot);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Id(), 6);
    // The look-at came before the handle and was dropped, so the default of (1, 1) shows.
    EXPECT_EQ(loaded->LookAt(), Vec2(1, 1));
    EXPECT_EQ(loaded->CurrentPhase(), FootPath::WORK);
    EXPECT_EQ(loaded->Requested(), FootPath::MOVE);
    // The stored action does not bring the activity back: the text says "walk", yet the loaded
    // handle is stopped until its spawn step restarts the request.
    EXPECT_EQ(loaded->Activity(), FootPath::STOP);
    EXPECT_EQ(loaded->State(), Game::AI::PathState_Working);
    EXPECT_FALSE(loaded->Spawned());
    EXPECT_EQ(reports.lines, std::vector<std::string>{"AI/Chassis/FootPath(1) : footpath key before its handle"});
    xTest::eTextReader again(text);
    // Emptied first, so that the check after the loop proves the second load and not the handle
    // left from the first.
    loaded.reset();
    for (auto it = again.reader.begin(); it != again.reader.end(); ++it)
        if (it.IsKey("footpath"))
            loaded = FootPath::Load(it.Reader(), foot);
    // The loop hands Load the inside of the footpath block, not the block itself, which is why the
    // first reader could hold bare keys.
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->LookAt(), Vec2(3.5f, -7.25f));
    EXPECT_EQ(loaded->Destination(), Vec2(12.5f, -3));
    EXPECT_EQ(loaded->AttackDistance(), 2.5f);
    EXPECT_EQ(loaded->Requested(), FootPath::ROTATE);
    // The spawn step restarts a running request.
    xEntity::eEntity* unit = Unit(Vec3(10, 50, 0));
    loaded->SpawnStep(unit, anim, movement);
    EXPECT_TRUE(loaded->Spawned());
}

}  // namespace
