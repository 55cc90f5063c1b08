// The car path builder and the curve builder in the small world: splines
// ahead, backing up, unknown tries, short waypoint lists, straight rows,
// turns whose pieces join smoothly, rotors that shrink and blocked arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pp_support.h"
#include "scene/pp/pp_car_path_builder.h"
#include "scene/pp/pp_curve_builder.h"
#include "scene/pp/pp_locomotion.h"
#include "scene/pp/pp_trajectory.h"

namespace {

using xPather::xLocomotion::ePath;
using xPather::xTrajectory::eBasic;
using xPather::xTrajectory::eCarPathBuilder;
using xPather::xTrajectory::eCurveBuilder;

class eCarBuilder : public eCarPathBuilder {
public:
    using eCarPathBuilder::eCarPathBuilder;
    using eCarPathBuilder::IsSmooth;
    using eCarPathBuilder::SetupWaypoint;
    using eCarPathBuilder::Try;
};

class PatherVehicleTest : public xTest::ePatherWorld {
protected:
    // Each piece starts where the one before ends, heading the same way
    // unless the driving direction switches there.
    static void ExpectJoined(const ePath& path)
    {
        for (size_t i = 0; i + 1 < path.Size(); ++i) {
            const eBasic& a = *path.Tasks()[i].trajectory;
            const eBasic& b = *path.Tasks()[i + 1].trajectory;
            Vec2 end, start, out, in;
            a.GetPosition(1, end);
            b.GetPosition(0, start);
            a.GetTangent(1, out);
            b.GetTangent(0, in);
            EXPECT_LT((end - start).Norm(), 1e-3f) << i;
            EXPECT_GT(out.x * in.x + out.y * in.y, 0.999f) << i;
        }
    }
    static float Total(const ePath& path)
    {
        float total = 0;
        for (size_t i = 0; i < path.Size(); ++i)
            total += path.Length(i);
        return total;
    }
};

TEST_F(PatherVehicleTest, TheCarBuilderSplinesToAFreeWaypointAndBacksUpWhenAllowed)
{
    for (const Vec2& target : {Vec2(30, 10), Vec2(30, 14)}) {
        const std::vector<Vec2> ahead = {Vec2(10, 10), target};
        ePath path;
        eCarPathBuilder(path, ahead, &mover, Vec2(1, 0), 4, 0.5f).Build(2, true, true);
        ASSERT_EQ(path.Size(), 1u) << target.y;
        EXPECT_NE(dynamic_cast<const xPather::xTrajectory::eHermite*>(path.Tasks()[0].trajectory.get()), nullptr);
        EXPECT_EQ(path.Tasks()[0].waypoint, 1);
        EXPECT_EQ(path.Tasks()[0].trajectory->moveType, eBasic::MT_Forward);
        Vec2 end;
        path.Tasks()[0].trajectory->GetPosition(1, end);
        EXPECT_EQ(end, target);
    }
    // Straight behind, no curve allowed: forward gives up, backward drives
    // the straight spline back.
    const std::vector<Vec2> behind = {Vec2(10, 10), Vec2(0, 10)};
    const struct {
        bool forward, backward;
        size_t pieces;
    } cases[] = {{true, false, 0}, {true, true, 1}, {false, true, 1}};
    for (const auto& c : cases) {
        ePath path;
        eCarPathBuilder(path, behind, &mover, Vec2(1, 0), 4, 1000).Build(2, c.forward, c.backward);
        ASSERT_EQ(path.Size(), c.pieces) << c.forward << c.backward;
        if (c.pieces) {
            EXPECT_EQ(path.Tasks()[0].trajectory->moveType, eBasic::MT_Backward);
        }
    }
    // A waypoint to the side, with a ratio the direct spline misses: the
    // moves come first and every spline is smooth.
    const std::vector<Vec2> side = {Vec2(10, 10), Vec2(12, 16), Vec2(30, 16)};
    ePath path;
    eCarBuilder builder(path, side, &mover, Vec2(1, 0), 4, 2.5f);
    builder.Build(2, true, true);
    ASSERT_GE(path.Size(), 3u);
    Vec2 end;
    path.Tasks().back().trajectory->GetPosition(1, end);
    EXPECT_EQ(end, Vec2(30, 16));
    for (const auto& task : path.Tasks())
        if (dynamic_cast<const xPather::xTrajectory::eHermite*>(task.trajectory.get())) {
            EXPECT_TRUE(builder.IsSmooth(*task.trajectory));
        }
}

TEST_F(PatherVehicleTest, AnUnknownTryIsReportedAndShortListsBuildNothing)
{
    const std::vector<Vec2> points = {Vec2(10, 10), Vec2(20, 10)};
    ePath path;
    eCarBuilder builder(path, points, &mover, Vec2(1, 0), 4, 0.5f);
    builder.SetupWaypoint(1);
    const string text = xTest::ErrorTextOf([&] { builder.Try(6, 1); });
    EXPECT_EQ(text.rfind("unknown movement type (pp_car_path_builder", 0), 0u) << text;
    EXPECT_TRUE(path.Empty());

    for (const std::vector<Vec2>& few : {std::vector<Vec2>{}, std::vector<Vec2>{Vec2(10, 10)}}) {
        ePath drive;
        eCarPathBuilder(drive, few, &mover, Vec2(1, 0), 4, 0.5f).Build(2, true, true);
        eCurveBuilder curves(few, 2, 6);
        curves.BuildRotors();
        curves.CleanRotors();
        drive.Create(curves);
        EXPECT_TRUE(drive.Empty());
        EXPECT_TRUE(curves.Rotors().empty());
    }
}

TEST_F(PatherVehicleTest, CurvesAroundTheWaypoints)
{
    // A row on one line: the middle rotor shrinks away, the path is straight.
    {
        const std::vector<Vec2> row = {Vec2(0, 0), Vec2(10, 0), Vec2(20, 0)};
        eCurveBuilder curves(row, 2, 6);
        curves.BuildRotors();
        EXPECT_EQ(curves.Rotors()[1].step, 5);
        curves.CleanRotors();
        EXPECT_EQ(curves.Rotors()[1].radius, 0);
        ePath path;
        path.Create(curves);
        for (const auto& task : path.Tasks())
            EXPECT_NE(dynamic_cast<const xPather::xTrajectory::eLine*>(task.trajectory.get()), nullptr);
        EXPECT_NEAR(Total(path), 20, 1e-4f);
        ExpectJoined(path);
    }
    // A right angle keeps its largest circle: line, two half arcs, line.
    {
        const std::vector<Vec2> corner = {Vec2(0, 0), Vec2(20, 0), Vec2(20, 20)};
        eCurveBuilder curves(corner, 2, 6);
        curves.BuildRotors();
        curves.CleanRotors();
        const eCurveBuilder::eRotor& turn = curves.Rotors()[1];
        EXPECT_EQ(turn.radius, 6);
        EXPECT_TRUE(turn.counterClockwise);
        // Through the waypoint, on the inner side of the turn.
        EXPECT_LT((turn.centre - Vec2(20 - 6 / std::sqrt(2.0f), 6 / std::sqrt(2.0f))).Norm(), 1e-4f);
        ePath path;
        path.Create(curves);
        ASSERT_EQ(path.Size(), 4u);
        const int waypoints[] = {0, 0, 1, 1};
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(path.Tasks()[i].waypoint, waypoints[i]) << i;
        ExpectJoined(path);
        Vec2 end;
        path.Tasks().back().trajectory->GetPosition(1, end);
        EXPECT_LT((end - Vec2(20, 20)).Norm(), 1e-4f);

        // The turn swings out beyond the corner; an obstacle there takes it
        // away.
        Obstacle(Vec2(15.5f, -3.5f), 1, 0, &other);
        curves.CheckPassability(xPather::eHandle(foot));
        EXPECT_EQ(curves.Rotors()[1].radius, 0);
        ePath sharp;
        sharp.Create(curves);
        EXPECT_EQ(sharp.Size(), 2u);
        EXPECT_NEAR(Total(sharp), 40, 1e-3f);
    }
}

TEST_F(PatherVehicleTest, RotorsShrinkUntilEveryOneFits)
{
    const struct {
        std::vector<Vec2> points;
        bool start;
    } cases[] = {
        // An S-bend whose opposite circles overlap.
        {{Vec2(0, 0), Vec2(10, 0), Vec2(12, 3), Vec2(22, 3)}, false},
        // A hairpin, and a fixed heading across the first leg.
        {{Vec2(0, 0), Vec2(10, 0), Vec2(10, 2), Vec2(0, 2)}, false},
        {{Vec2(0, 0), Vec2(20, 0), Vec2(20, 20)}, true},
    };
    for (const auto& c : cases) {
        eCurveBuilder curves(c.points, 2, 6);
        if (c.start)
            curves.DirectionAtStart(Vec2(0, 1));
        curves.BuildRotors();
        curves.CleanRotors();
        for (const auto& rotor : curves.Rotors())
            EXPECT_FALSE(rotor.Unfit()) << c.points.size();
        ePath path;
        path.Create(curves);
        ASSERT_FALSE(path.Empty());
        for (const auto& task : path.Tasks())
            EXPECT_LT(task.waypoint, c.points.size());
        Vec2 start, end;
        path.Tasks().front().trajectory->GetPosition(0, start);
        path.Tasks().back().trajectory->GetPosition(1, end);
        EXPECT_LT((start - c.points.front()).Norm(), 1e-3f);
        EXPECT_LT((end - c.points.back()).Norm(), 1e-3f);
    }
}

}  // namespace
