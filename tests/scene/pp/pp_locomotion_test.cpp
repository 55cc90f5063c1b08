// Locomotion paths: inserting pieces, stops and corners, the controller's
// moves, the evaluator, the two-point candidates and the costs of driving.
#include "scene/pp/pp_locomotion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <string>

#include "pp_support.h"
#include "scene/pp/pp_trajectory.h"

namespace {

using xPather::xLocomotion::eController;
using xPather::xLocomotion::ePath;
using xTrajectory = xPather::xTrajectory::eBasic;

// Short paths with round coordinates let lengths, stops and costs be worked out by hand and
// compared with what the path classes report. The usual order is to insert lines and arcs, perhaps
// change a piece's moveType, then call Build, which fills in corners, stops and stop distances. A
// controller over the built path keeps a piece index, a fraction t of that piece and the distance
// travelled. The evaluator and the two-point candidates are checked without a call to Build. The
// cost tests drive such paths over a world with obstacles and compare the plain walk with the
// look-ahead, random draws included.
constexpr float kPi = std::numbers::pi_v<float>;

bool Backward(const ePath& path, size_t i) { return path.Tasks()[i].trajectory->moveType == xTrajectory::MT_Backward; }

TEST(PatherLocomotionTest, InsertingPieces)
{
    ePath path;
    // The ends differ by about 0.000005, too little for a piece. InsertLine and InsertArc refuse
    // such input and leave the path empty, while EnforceLine takes a line of length 0, which
    // becomes piece 0 of the three counted below.
    EXPECT_FALSE(path.InsertLine(0, Vec2(1, 1), Vec2(1.000005f, 1)));
    EXPECT_FALSE(path.InsertArc(0, Vec2(1, 0), Vec2(1, 0), Vec2(0, 0), 1, true));
    EXPECT_TRUE(path.Empty());
    path.EnforceLine(2, Vec2(1, 1), Vec2(1, 1));
    EXPECT_TRUE(path.InsertLine(300, Vec2(1, 1), Vec2(4, 5)));
    // With false the arc runs clockwise, so from angle 0 to 90 degrees it sweeps 270. Its length
    // comes from the radius passed in, 2, although both points lie 1 from the centre.
    EXPECT_TRUE(path.InsertArc(7, Vec2(1, 0), Vec2(0, 1), Vec2(0, 0), 2, false));
    ASSERT_EQ(path.Size(), 3u);
    EXPECT_EQ(path.Length(0), 0);
    EXPECT_EQ(path.Length(1), 5);
    // The waypoint keeps the low eight bits of the number given: 300 comes back as 44.
    EXPECT_EQ(path.Tasks()[1].waypoint, 300 % 256);
    // Clockwise the long way round.
    EXPECT_NEAR(path.Length(2), 2 * 1.5f * kPi, 1e-4f);
    // Inserting pieces leaves the stop and corner marks clear; they get their values in Build.
    for (const auto& task : path.Tasks())
        EXPECT_TRUE(!task.stopAtEnd && !task.cornerAtStart && task.stopDistance == 0);

    // Copies share nothing.
    ePath copy = path;
    // Reverse changes the moveType inside the trajectories, so a copy that shared them would turn
    // the original backward too. Assignment over an existing path has to copy them in the same
    // way.
    copy.Reverse();
    EXPECT_TRUE(Backward(copy, 1));
    EXPECT_FALSE(Backward(path, 1));
    EXPECT_NE(copy.Tasks()[1].trajectory.get(), path.Tasks()[1].trajectory.get());
    copy = path;
    EXPECT_FALSE(Backward(copy, 1));
}

TEST(PatherLocomotionTest, BuildMarksStopsAtCornersAndDirectionSwitches)
{
    // The first piece runs east to (10, 0) and the second starts there. A sideways step of 0.04
    // over 10 units still passes as straight and 0.07 does not, so the limit for a corner lies
    // between 0.004 and 0.007 rad.
    const struct {
        Vec2 end;
        bool backward;
        bool stop;
    } cases[] = {
        {Vec2(10, 10), false, true},          // 90 degrees
        {Vec2(20, 0), false, false},          // straight on
        {Vec2(20, 0.04f), false, false},      // 0.004 rad
        {Vec2(20, 0.07f), false, true},       // 0.007 rad
        {Vec2(0, 0), true, true},             // back the same way, backwards
        {Vec2(20, 0), true, true},            // on, but backwards: tangent reversed
    };
    for (const auto& c : cases) {
        ePath path;
        path.InsertLine(0, Vec2(0, 0), Vec2(10, 0));
        path.InsertLine(1, Vec2(10, 0), c.end);
        // The direction has to be set before Build, which reads it to find the switches between
        // forward and backward.
        if (c.backward)
            path.Tasks()[1].trajectory->moveType = xTrajectory::MT_Backward;
        path.Build();
        const auto& t = path.Tasks();
        // The two outer ends are marked whatever the join looks like: a path begins at a corner
        // and ends at a stop.
        EXPECT_TRUE(t[0].cornerAtStart);
        EXPECT_TRUE(t[1].stopAtEnd);
        EXPECT_EQ(t[0].stopAtEnd, c.stop) << c.end.x << "," << c.end.y << " " << c.backward;
        // Backwards, the tangent is reversed: the way back turns no corner.
        const bool corner = !c.backward || c.end == Vec2(20, 0);
        // A switch of direction stops the mover but is a corner only if the heading changes too.
        // Backing from (10, 0) to (0, 0) still faces east, so no corner; backing on to (20, 0)
        // faces west, so it is one.
        EXPECT_EQ(t[1].cornerAtStart, c.stop && corner) << c.end.x << "," << c.end.y << " " << c.backward;
        const float total = 10 + path.Length(1);
        // stopDistance is measured from the start of the path, not of the piece, and names the
        // next stop at or after the piece. With a straight join both pieces give 20; with a stop
        // at the join the first gives 10.
        EXPECT_FLOAT_EQ(t[0].stopDistance, c.stop ? 10 : total);
        EXPECT_FLOAT_EQ(t[1].stopDistance, total);
    }
}

TEST(PatherLocomotionTest, TheControllerMovesEdgeByEdge)
{
    ePath path;
    path.InsertLine(0, Vec2(0, 0), Vec2(10, 0));
    path.InsertLine(0, Vec2(10, 0), Vec2(10, 10));
    path.InsertLine(0, Vec2(10, 10), Vec2(10, 14));
    path.Build();
    eController at(&path);
    EXPECT_TRUE(at.IsValid() && at.IsBegin() && at.IsCorner() && at.IsEdge());
    EXPECT_EQ(at.total, 24);
    // The right angle at (10, 0) is the first stop. The join at (10, 10) goes straight on and is
    // none.
    EXPECT_EQ(at.ToStop(), 10);

    float d = 100;
    // The distance is passed by reference and comes back reduced by what was used: 100 - 10 = 90.
    // The controller rests at t = 1 of the piece it finished, not at t = 0 of the next.
    at.MoveToCorner(d);
    EXPECT_EQ(at.index, 0);
    EXPECT_EQ(at.t, 1);
    EXPECT_EQ(d, 90);
    EXPECT_TRUE(at.IsStop());
    EXPECT_EQ(at.ToStop(), 0);

    // Into the next piece, then stopped at its start edge going back.
    d = 3;
    at.MoveToEdge(d);  // to the edge: nothing of 3 used
    EXPECT_EQ(at.index, 1);
    EXPECT_EQ(at.t, 0);
    EXPECT_TRUE(at.IsCorner() && at.IsStop());
    // Now within the piece, 3 of its 10 units give t = 0.3, and 10 + 3 = 13 travelled.
    at.MoveToEdge(d);
    EXPECT_FLOAT_EQ(at.t, 0.3f);
    EXPECT_FLOAT_EQ(at.travelled, 13);
    EXPECT_EQ(d, 0);
    Vec2 p, tangent;
    at.GetPosition(p);
    at.GetTangent(tangent);
    EXPECT_NEAR(p.y, 3, 1e-5f);
    EXPECT_NEAR(tangent.y, 1, 1e-6f);
    // No stop lies between here and the end of the path, so this is 24 - 13 = 11.
    EXPECT_FLOAT_EQ(at.ToStop(), 14 - 13 + 10 - 10 + 10 - 0);
    // Going back, 3 of the 5 reach the join, which is then held as t = 1 of the earlier piece,
    // with -2 left over. The next call spends that: 1 - 2 / 10 = 0.8.
    d = -5;
    at.MoveToEdge(d);
    EXPECT_EQ(at.index, 0);
    EXPECT_EQ(at.t, 1);
    EXPECT_FLOAT_EQ(d, -2);
    at.MoveToEdge(d);
    EXPECT_FLOAT_EQ(at.t, 0.8f);
    // More than the 8 units left behind it; the controller halts at the start and travelled does
    // not go below 0.
    d = -50;
    at.MoveToEdge(d);
    EXPECT_TRUE(at.IsBegin());
    EXPECT_EQ(at.travelled, 0);

    // A corner move without one ahead runs out; the end keeps t at 1.
    at.MoveToEnd(30);
    EXPECT_TRUE(at.IsEnd());
    EXPECT_EQ(at.index, 2);
    EXPECT_EQ(at.t, 1);
    EXPECT_EQ(at.travelled, at.total);
    EXPECT_EQ(at.ToEnd(), 0);
    EXPECT_EQ(at.ToStop(), 0);
    d = 0;
    at.MoveToCorner(d);
    EXPECT_EQ(at.index, 2);

    ePath one;
    one.InsertLine(0, Vec2(0, 0), Vec2(0, 6));
    one.Build();
    eController single(&one);
    // The steps add up, 0, 2.5 and then 6, the full length. With one piece the only stop ahead is
    // the end, so both distances agree all the way.
    for (float step : {0.0f, 2.5f, 3.5f}) {
        single.MoveToEnd(step);
        EXPECT_EQ(single.ToStop(), single.ToEnd()) << step;
    }
    EXPECT_TRUE(single.IsEnd());
    EXPECT_FALSE(eController().IsValid());
}

TEST(PatherLocomotionTest, TheEvaluatorCountsLengthsReversalsAndTurning)
{
    ePath path;
    path.InsertLine(0, Vec2(0, 0), Vec2(10, 0));
    path.InsertLine(0, Vec2(10, 0), Vec2(10, 4));
    // The second argument is the heading before the path starts. Facing north and leaving east
    // costs the first quarter turn.
    const xPather::xLocomotion::eEvaluator ahead(&path, Vec2(0, 1));
    EXPECT_EQ(ahead.forwardLength, 14);
    EXPECT_EQ(ahead.backwardLength, 0);
    EXPECT_EQ(ahead.reversals, 0);
    EXPECT_NEAR(ahead.turning, kPi, 1e-5f);  // a quarter from the start heading, a quarter at the corner

    // The pieces keep their order and only their direction changes: index 1 is still the line of
    // length 4, as the mixed case below relies on. Backing along the first line faces west, which
    // matches the heading given, so only the quarter turn at the corner counts.
    path.Reverse();
    const xPather::xLocomotion::eEvaluator reversed(&path, Vec2(-1, 0));
    EXPECT_EQ(reversed.forwardLength, 0);
    EXPECT_EQ(reversed.backwardLength, 14);
    EXPECT_EQ(reversed.reversals, 0);
    EXPECT_NEAR(reversed.turning, kPi / 2, 1e-5f);

    path.Tasks()[1].trajectory->moveType = xTrajectory::MT_Forward;
    const xPather::xLocomotion::eEvaluator mixed(&path, Vec2(-1, 0));
    EXPECT_EQ(mixed.forwardLength, 4);
    EXPECT_EQ(mixed.backwardLength, 10);
    EXPECT_EQ(mixed.reversals, 1);
}

TEST(PatherLocomotionTest, TwoPointCandidates)
{
    // The end inside both circles (a short heading puts their centres near
    // the start): no arcs, the line forward and backward.
    {
        xPather::xLocomotion::ePaths paths;
        // The heading is used at its given length: 0.2 times the radius 5 puts the centres at (0,
        // 1) and (0, -1), about 1.41 from the end and so well within 5. The eight candidates that
        // would begin with an arc are still filled in, as plain lines.
        xPather::xLocomotion::BuildTwoPointPaths(Vec2(0, 0), Vec2(1, 0), Vec2(0.2f, 0), 5, paths);
        ASSERT_EQ(paths.size(), 10u);
        for (size_t i = 0; i < 10; ++i) {
            ASSERT_EQ(paths[i].Size(), 1u) << i;
            EXPECT_EQ(paths[i].Length(0), 1) << i;
            EXPECT_EQ(Backward(paths[i], 0), i % 2 == 1) << i;
        }
    }
    // Far off to the side: each arc leaves along the line that follows it.
    xPather::xLocomotion::ePaths paths(1);
    // Candidates are appended: the one path already in the list stays, and ten more make eleven.
    // The two plain lines come first, so the arcs begin at index 3.
    xPather::xLocomotion::BuildTwoPointPaths(Vec2(0, 0), Vec2(20, 30), Vec2(1, 0), 5, paths);
    ASSERT_EQ(paths.size(), 11u);
    for (size_t i = 3; i < 11; ++i) {
        const ePath& path = paths[i];
        ASSERT_EQ(path.Size(), 2u) << i;
        // Four candidates per circle: the arc forward for the first two and backward for the
        // others, with the line alternating. Index 6 gives 3 % 4 = 3, so both arc and line run
        // backward.
        const bool arcBackward = (i - 3) % 4 >= 2, lineBackward = (i - 3) % 2 == 1;
        EXPECT_EQ(Backward(path, 0), arcBackward) << i;
        EXPECT_EQ(Backward(path, 1), lineBackward) << i;
        Vec2 arcEnd, lineStart, arcTangent, lineTangent;
        path.Tasks()[0].trajectory->GetPosition(1, arcEnd);
        path.Tasks()[1].trajectory->GetPosition(0, lineStart);
        EXPECT_NEAR((arcEnd - lineStart).Norm(), 0, 1e-4f) << i;
        path.Tasks()[0].trajectory->GetTangent(1, arcTangent);
        path.Tasks()[1].trajectory->GetTangent(0, lineTangent);
        // Same heading on the exit, opposite on the entry: the line is tangent.
        const float dot = arcTangent.x * lineTangent.x + arcTangent.y * lineTangent.y;
        EXPECT_NEAR(std::fabs(dot), 1, 1e-4f) << i;
        // The forward turns to the exit leave straight for the end.
        if (i == 3 || i == 7) {
            EXPECT_NEAR(dot, 1, 1e-4f) << i;
        }
    }
    // The arc of candidate 3 turns clockwise (right), candidate 7's left.
    const auto& right = static_cast<const xPather::xTrajectory::eArc&>(*paths[3].Tasks()[0].trajectory);
    const auto& left = static_cast<const xPather::xTrajectory::eArc&>(*paths[7].Tasks()[0].trajectory);
    EXPECT_LT(right.sweep, 0);
    EXPECT_GT(left.sweep, 0);
    EXPECT_EQ(right.centre, Vec2(0, -5));
    EXPECT_EQ(left.centre, Vec2(0, 5));
}

class PatherLocomotionCostTest : public xTest::ePatherWorld {};

TEST_F(PatherLocomotionCostTest, DrivingCostsAlongThePath)
{
    ePath path;
    path.InsertLine(0, Vec2(10, 10), Vec2(20, 10));
    path.InsertLine(0, Vec2(20, 10), Vec2(20, 20));
    path.InsertLine(0, Vec2(20, 20), Vec2(30, 20));
    path.Build();
    const xPather::eHandle handle(foot);
    int blocked = -1;
    // Open ground costs its length, 3 * 10. When nothing blocks, the index written is the number
    // of pieces, one past the last.
    EXPECT_NEAR(xPather::PassageCost(handle, path, &blocked), 30, 1e-3f);
    EXPECT_EQ(blocked, 3);

    eController at(&path);
    const struct {
        float distance, travelled;
    } cases[] = {{5, 5}, {15, 15}, {100, 30}};
    // The distance may cross corners, as 15 does, and is cut at the end of the path, so 100 drives
    // 30. The controller passed in stays at the start, which lets the rows share it.
    for (const auto& c : cases) {
        float travelled = -1;
        EXPECT_NEAR(xPather::PassageCost(handle, at, c.distance, &travelled, nullptr), c.travelled, 1e-3f);
        EXPECT_NEAR(travelled, c.travelled, 1e-4f) << c.distance;
    }
    EXPECT_TRUE(at.IsBegin());

    // The obstacle's centre is 15 along the path, halfway up the second piece, hence index 1. The
    // walk reports how far it got before the block, somewhere between 10 and 14.
    Obstacle(Vec2(20, 15), 1, 0, &other);
    EXPECT_EQ(xPather::PassageCost(handle, path, &blocked), xPather::kBlocked);
    EXPECT_EQ(blocked, 1);
    xPather::eBlockage blockage;
    float travelled = 0;
    EXPECT_EQ(xPather::PassageCost(handle, at, 100, &travelled, &blockage), xPather::kBlocked);
    EXPECT_EQ(blockage.kind, xPather::eBlockage::BK_Area);
    EXPECT_GT(travelled, 10);
    EXPECT_LT(travelled, 14);
}

}  // namespace

namespace {

// The mover's look-ahead gives what the plain walk gives, bit for bit, and
// leaves the generator where the plain walk leaves it: on open ground, past
// its own area, beside and through areas that cost, into a wall (the land
// walk alone would have drawn farther) and into land it cannot cross.
TEST_F(PatherLocomotionCostTest, TheLookAheadAnswersAsThePlainWalk)
{
    // East, a quarter turn to the north, north.
    ePath path;
    // The pieces are 20, about 7.85 and 25 long, so the arc ends near 27.85 and the path near
    // 52.85. The starts and distances in the table are chosen against these joins.
    path.InsertLine(0, Vec2(10, 10), Vec2(30, 10));
    path.InsertArc(0, Vec2(30, 10), Vec2(35, 15), Vec2(30, 15), 5, true);
    path.InsertLine(0, Vec2(35, 15), Vec2(35, 40));
    path.Build();
    auto variant = std::make_unique<xPather::eProfile>(*foot);
    variant->Name("tracked");
    variant->TerrainPenalty(2) = -1;
    const xPather::eProfile* tracked = xPather::eProfiles::Get().Add(std::move(variant));

    // Both handles belong to the same mover and differ only in profile, so a Marsh row shows what
    // the land penalty of -1 does by itself.
    xPather::eHandle walker(&mover), crawler(&mover);
    crawler.profile = tracked;
    enum eSetting { Open, Own, Beside, Through, Wall, Marsh };
    const struct {
        eSetting setting;
        const xPather::eHandle* handle;
        float from, distance;
    } cases[] = {
        {Open, &walker, 0, 5},      {Open, &walker, 18, 10},   {Open, &walker, 45, 100}, {Open, &walker, 3, 0},
        {Own, &walker, 0, 30},      {Beside, &walker, 0, 30},  {Beside, &walker, 15, 10},
        {Through, &walker, 15, 20}, {Wall, &walker, 0, 100},   {Wall, &walker, 24, 5},
        {Marsh, &crawler, 10, 100}, {Marsh, &walker, 10, 100},
    };
    for (const auto& c : cases) {
        // Areas of the previous row go out first, so a row meets only its own. The terrain painted
        // for Marsh is not undone in this loop, which is why those rows stand last.
        for (auto& area : areas)
            area->area.Remove();
        areas.clear();
        if (c.setting == Own)
            Obstacle(Vec2(20, 10), 1, 0, &mover);
        if (c.setting == Beside)
            Obstacle(Vec2(37.5f, 17), 1, 1, &other);  // a hedge the way passes at half a unit
        // The area's centre is about 20 + 7.85 + 7 = 34.85 along the way, and the row walks from
        // 15 to 35, just past it.
        if (c.setting == Through)
            Obstacle(Vec2(35, 22), 1, 1, &other);
        if (c.setting == Wall)
            Obstacle(Vec2(32, 12), 1, 0, &other);
        if (c.setting == Marsh)
            Terrain(30, 30, 37, 31, 2);
        eController at(&path);
        at.MoveToEnd(c.from);
        struct eAnswer {
            float cost, travelled;
            xPather::eBlockage blockage;
            xRnd::eRandomizer after;
        };
        const auto ask = [&](auto walk) {
            // The generator is set to the same state before either walk; otherwise the second
            // would start from where the first left it and the answers could not be compared.
            eAnswer answer{-1, -1, {}, {}};
            *xRnd::randomizer = xRnd::eRandomizer{1234567u, 0};
            answer.cost = walk(*c.handle, at, c.distance, &answer.travelled, &answer.blockage);
            answer.after = *xRnd::randomizer;
            return answer;
        };
        // PassageCost is overloaded and cannot be passed by name alone; the lambda leaves the
        // choice to the call.
        const eAnswer plain = ask([](auto&&... a) { return xPather::PassageCost(a...); });
        const eAnswer ahead = ask([](auto&&... a) { return xPather::LookAheadCost(a...); });
        const std::string where = std::to_string(int(c.setting)) + " from " + std::to_string(c.from);
        // Comparing bits is stricter than comparing floats: 0 and -0 would count as different.
        EXPECT_EQ(std::bit_cast<uint32_t>(ahead.cost), std::bit_cast<uint32_t>(plain.cost)) << where;
        EXPECT_EQ(std::bit_cast<uint32_t>(ahead.travelled), std::bit_cast<uint32_t>(plain.travelled)) << where;
        EXPECT_EQ(ahead.blockage.kind, plain.blockage.kind) << where;
        EXPECT_EQ(ahead.blockage.entity, plain.blockage.entity) << where;
        // Equal costs are not enough: a walk that drew more or fewer numbers would shift every
        // later draw from this generator.
        EXPECT_EQ(ahead.after.state, plain.after.state) << where;
        EXPECT_EQ(ahead.after.count, plain.after.count) << where;
        if (c.setting == Wall && c.distance == 100) {
            EXPECT_EQ(plain.blockage.kind, xPather::eBlockage::BK_Area);
        }
        if (c.setting == Marsh) {
            EXPECT_EQ(plain.blockage.kind, c.handle == &crawler ? xPather::eBlockage::BK_Land : xPather::eBlockage::BK_None);
        }
        if (c.setting == Through) {
            EXPECT_GT(plain.cost, c.distance + 4);
        }
    }
}

}  // namespace
