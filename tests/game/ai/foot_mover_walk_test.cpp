// Walkers with a foot mover: walking at the mode's speed, the velocity
// query, freezing a walk, and a save taken while walking that walks on
// after loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foot_mover_world.h"
#include "game/ai/ai_speed_property.h"
#include "loombase/quant.h"
#include "scene/entity/entity_notify_codes.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"

namespace {

using Game::AI::FootMover;
using Game::AI::FootPath;
using Game::AI::PathState_Done;
using Game::AI::PathState_Stopped;

// Walks units across the scene and compares position, velocity, path state and saved text on the
// way. A walk takes a fixed order of calls: create a handle, give it the destination, find the
// path, then move. The unit sets off once its animation sync is ready, so the tests let some
// quants pass before they measure. Saved text is fed to a second walker as its mover's keys, and
// its handles answer to their ids after the spawn.
class FootMoverWalkTest : public FootMoverWorld {
protected:
    // A move of a new handle to the destination; the handle.
    static int Go(FootMover* mover, const Vec2& to)
    {
        const int path = mover->CreatePathHandle();
        mover->SetPathDestination(path, to);
        mover->FindPath(path);
        mover->Move(path);
        return path;
    }
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t count = 0;
        // The search goes on one character past each hit, so overlapping hits count too.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++count;
        return count;
    }
    ReportRecorder reports;
};

TEST_F(FootMoverWalkTest, AUnitWithoutItsOwnSpeedPropertyWalksAtItsModesSpeed)
{
    WorkUnit* walker = Walker(Vec3(10, 50, 0), "{speed 2 5 0.5} {movemode \"run\"}");
    FootMover* mover = Mover(walker->entity);
    // Without the property no factor of the unit's own takes part, and the speed must be the run
    // speed 5 alone.
    ASSERT_EQ(Game::SpeedProperty::Find(walker->entity), nullptr);
    const int path = Go(mover, Vec2(60, 50));
    // Until the walk animation is under way.
    for (int i = 0; i < 10 && !mover->Anim().Ready(); ++i)
        scene.Step(40);
    ASSERT_TRUE(mover->Anim().Ready());
    // One more step before measuring, so that the measured quant is walked in full.
    scene.Step(40);
    const Vec2 before = At(walker->entity);
    scene.Step(40);
    EXPECT_TRUE(mover->IsMoving());
    // A step of 40 is 0.04 seconds, so a quant covers 5 x 0.04 = 0.2.
    EXPECT_NEAR((At(walker->entity) - before).Norm(), 5.0f * 0.04f, 1e-4f);
    // The velocity query: forward x speed x quant length.
    Vec3 velocity(0, 0, 0);
    xEntity::NC_GetVelocity(&velocity).Send(walker->entity);
    // The answer is the way of one quant, 0.2, not the speed of 5 per second. The walk runs along
    // x, so y stays zero.
    EXPECT_NEAR(velocity.x, 5.0f * 0.04f, 1e-4f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
    EXPECT_GT(WalkOut(mover, path), 0);
    EXPECT_TRUE(mover->GetPathState(path) & PathState_Done);
    EXPECT_NEAR((At(walker->entity) - Vec2(60, 50)).Norm(), 0.0f, 0.1f);
    scene.Step(40);
    EXPECT_FALSE(mover->IsMoving());
    xEntity::NC_GetVelocity(&velocity).Send(walker->entity);
    // The variable still holds the walking velocity, so the query has to write zeros for a
    // standing unit and not leave the vector as it is.
    EXPECT_EQ(velocity, Vec3(0, 0, 0));
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(FootMoverWalkTest, FreezingStopsAWalkAtOnceAndHidesTheStatesUntilThaw)
{
    WorkUnit* walker = Walker(Vec3(10, 50, 0));
    FootMover* mover = Mover(walker->entity);
    const int path = Go(mover, Vec2(60, 50));
    Quants(10);
    // The property is created in the middle of the walk; the next step has to raise its moving
    // flag without a new order.
    Game::SpeedProperty::Create(walker->entity);
    scene.Step(40);
    ASSERT_TRUE(mover->IsMoving());
    EXPECT_TRUE(Game::SpeedProperty::Find(walker->entity)->Moving());
    mover->SetFreezed(true);
    EXPECT_TRUE(mover->Handle(path)->State() & PathState_Stopped);
    // While frozen, the mover answers as if there were no path, though the handle itself holds the
    // stopped state.
    EXPECT_EQ(mover->GetPathState(path), FootMover::kNoPathState);
    EXPECT_FALSE(Game::SpeedProperty::Find(walker->entity)->Moving());
    const Vec2 stood = At(walker->entity);
    // An order to move while frozen is dropped: the unit keeps its place and the handle still
    // requests STOP.
    mover->Move(path);
    Quants(5);
    EXPECT_EQ(At(walker->entity), stood);
    EXPECT_EQ(mover->Handle(path)->Requested(), FootPath::STOP);
    // Turning is let through.
    mover->SetPathLookAt(path, Vec2(10, 80));
    mover->Rotate(path);
    EXPECT_EQ(mover->Handle(path)->Requested(), FootPath::ROTATE);
    mover->SetFreezed(false);
    EXPECT_EQ(mover->GetPathState(path), mover->Handle(path)->State());
}

TEST_F(FootMoverWalkTest, ASaveTakenWhileWalkingWalksOnAfterLoading)
{
    WorkUnit* walker = Walker(Vec3(10, 50, 0), "{speed 2}");
    FootMover* mover = Mover(walker->entity);
    // This handle gets id 0 and no orders, the walking one gets id 1. Both must be saved, in that
    // order.
    const int idle = mover->CreatePathHandle();
    const int path = Go(mover, Vec2(40, 50));
    Quants(20);
    ASSERT_TRUE(mover->IsMoving());
    // Differs from the prototype's mode, so that the save has to carry it.
    mover->SetMoveMode(Game::AI::MoveMode::Run);
    const FootMover prototype;
    const std::string saved = xTest::Written([&](auto& w) { mover->Store(w, &prototype); });
    EXPECT_EQ(Count(saved, "{footpath"), 2u) << saved;
    EXPECT_EQ(saved.find("{movemode \"RUN\"}"), 0u) << saved;
    EXPECT_NE(saved.find("{syncanimation \"move_resume\"}"), std::string::npos) << saved;
    EXPECT_LT(saved.find("{handle 0}"), saved.find("{handle 1}"));
    // Switches that stand as in the prototype are not written.
    EXPECT_EQ(saved.find("steermode"), std::string::npos);
    EXPECT_EQ(saved.find("freezed"), std::string::npos);

    // The same unit where the save left it, its mover read from the save.
    WorkUnit* loaded = Walker(walker->entity->Position(), saved, false);
    FootMover* again = Mover(loaded->entity);
    // Loading has already made both handles, but they do not answer to their ids yet.
    ASSERT_EQ(again->Handles().size(), 2u);
    EXPECT_FALSE(again->IsPathHandle(path));  // until the spawn marks it
    // The saved one stands aside.
    mover->ReleasePath(idle);
    mover->ReleasePath(path);
    const Vec3 aside(90, 90, 0);
    walker->entity->SetPlacement(&aside, nullptr);
    loaded->Spawn();
    EXPECT_TRUE(again->IsPathHandle(idle));
    EXPECT_TRUE(again->IsPathHandle(path));
    EXPECT_EQ(again->Mode(), Game::AI::MoveMode::Run);
    EXPECT_TRUE(again->Handle(path)->Spawned());
    // No new order is given after the load: the saved request and destination alone must bring the
    // unit to (40, 50).
    EXPECT_GT(WalkOut(again, path), 0);
    EXPECT_TRUE(again->GetPathState(path) & PathState_Done);
    EXPECT_NEAR((At(loaded->entity) - Vec2(40, 50)).Norm(), 0.0f, 0.1f);
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(FootMoverWalkTest, SavedHandlesOfOneIdOrOutsideTheIdsAreDropped)
{
    // Two faults caught at different times: 12 is refused while loading, with a report, whereas
    // the second 2 is loaded and dropped at the spawn, with a console message. That leaves three
    // handles before the spawn and two after it.
    const std::string keys =
        "{footpath {handle 2}} {footpath {handle 12}} {footpath {handle 2} {destination 5 5}} {footpath {handle 4}}";
    WorkUnit* walker = Walker(Vec3(10, 50, 0), keys, false);
    FootMover* mover = Mover(walker->entity);
    EXPECT_EQ(reports.lines,
              std::vector<std::string>{"AI/Chassis/footMover(478) : footpath: handle 12 outside 0-9, skipped"});
    ASSERT_EQ(mover->Handles().size(), 3u);
    xTest::eConsoleCapture console;
    walker->Spawn();
    EXPECT_NE(console.Text().find("FootMover::NC_Spawn ID collision <1>"), std::string::npos) << console.Text();
    ASSERT_EQ(mover->Handles().size(), 2u);
    EXPECT_EQ(mover->Handles()[0]->Id(), 2);
    // Of the two with id 2 the first is kept: it has no destination key and reads (0, 0), while
    // the dropped one had (5, 5).
    EXPECT_EQ(mover->Handles()[0]->Destination(), Vec2(0, 0));
    EXPECT_EQ(mover->Handles()[1]->Id(), 4);
}

}  // namespace
