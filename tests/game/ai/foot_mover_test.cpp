// The foot mover: its handles by id, the shared answers for handles that
// are not there, freezing, the walking parameters and their keys, the
// animation sync and a quant without an owner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foot_mover_world.h"
#include "game/ai/ai_foot_anim_foot.h"
#include "game/ai/ai_speed_property.h"
#include "loombase/quant.h"
#include "rix/call.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/console_capture.h"

namespace {

using Game::AI::FootMover;
using Game::AI::FootPath;
using Game::AI::MoveMode;

// Checks foot movers call by call: handles, definition keys, the turn circle, the animation sync
// and the reflection commands, against exact values and exact report texts. Movers either belong
// to a unit in the scene of FootMoverWorld or stand alone on the stack where the test needs no
// owner. The recorder gathers reports for the whole test, so several tests end by requiring it to
// be empty. Time moves by scene steps or by adding to eQuantImpl::current directly, and the idle
// deadline is measured on that same clock.
class FootMoverTest : public FootMoverWorld {
protected:
    ReportRecorder reports;
};

// Ids run from 0 to 9. With all of them taken the next create answers -1, and once 3 is released
// it is the one id free, so the next create has to give 3.
TEST_F(FootMoverTest, TenHandlesAtMostInCreationOrderAndAReleasedIdIsFreeAtOnce)
{
    xEntity::eEntity* unit = Unit(Vec3(10, 10, 0), "mover.footmover");
    FootMover* mover = Mover(unit);
    ASSERT_NE(mover, nullptr);
    EXPECT_STREQ(mover->FullName(), "mover.footmover");
    EXPECT_STREQ(mover->SubName(), "footmover");
    EXPECT_EQ(mover->Options(), 0u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(mover->CreatePathHandle(), i);
    // The capture starts after the ten good creations, so the text can come from the refused one
    // alone. The refusal goes to the console and not to the reports, which stay empty to the end.
    xTest::eConsoleCapture console;
    EXPECT_EQ(mover->CreatePathHandle(), -1);
    EXPECT_NE(console.Text().find("FootMover::CreatePathHandle alloc ID  failed !!!"), std::string::npos)
        << console.Text();
    EXPECT_EQ(mover->Handles().size(), 10u);

    mover->ReleasePath(3);
    EXPECT_FALSE(mover->IsPathHandle(3));
    std::vector<int> ids;
    for (const auto& handle : mover->Handles())
        ids.push_back(handle->Id());
    // Releasing closes the gap in the list and the remaining handles keep their order.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(mover->CreatePathHandle(), 3);
    // The list is in creation order, not id order: the reused id 3 stands behind 9.
    EXPECT_EQ(mover->Handles().back()->Id(), 3);
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(FootMoverTest, AnIdThatIsNotLiveIsIgnoredAndAnsweredByTheSharedWords)
{
    xEntity::eEntity* unit = Unit(Vec3(10, 10, 0), "mover.footmover");
    FootMover* mover = Mover(unit);
    // The first handle gets id 0, so 1 and 9 below are ids within the range that are not in use.
    const int live = mover->CreatePathHandle();
    mover->SetPathFlags(live, Game::AI::PathFlag_Exact);
    // One id below the range, two unused ones inside it, the first one past it and one far past
    // it.
    for (int dead : {-1, 1, 9, 10, 1000}) {
        EXPECT_FALSE(mover->IsPathHandle(dead)) << dead;
        // A caller that writes through the answer changes nothing later.
        mover->GetPathState(dead) = 0;
        mover->GetPathFlags(dead) = 7;
        // The queries hand out something writable, so the words for dead ids have to be set anew
        // at each query: after 0 and 7 were written through them they must again read kNoPathState
        // and 0.
        EXPECT_EQ(mover->GetPathState(dead), FootMover::kNoPathState) << dead;
        EXPECT_EQ(mover->GetPathFlags(dead), 0u) << dead;
        EXPECT_FALSE(mover->IsExactPathExist(dead));
        // Every command that takes an id is run with the dead one. The checks after the loop show
        // that none of them touched the live handle, created another or reported.
        mover->SetPathFlags(dead, 1);
        mover->SetPathDestination(dead, Vec2(1, 1));
        mover->SetAttackDistance(dead, 2.0f);
        mover->SetPathLookAt(dead, Vec2(1, 1));
        mover->FindPath(dead);
        mover->Move(dead);
        mover->Rotate(dead);
        mover->MoveStop(dead);
        mover->ReleasePath(dead);
    }
    // The flag set before the loop is still there, although SetPathFlags was called with five
    // other ids.
    EXPECT_EQ(mover->GetPathFlags(live), Game::AI::PathFlag_Exact);
    EXPECT_EQ(mover->Handles().size(), 1u);
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(FootMoverTest, WithoutHandlesStoppingEverythingOnlyRunsTheUpdate)
{
    WorkUnit* walker = Walker(Vec3(10, 10, 0));
    FootMover* mover = Mover(walker->entity);
    Game::SpeedProperty::Create(walker->entity)->Moving(true);
    // The resume tag has to come before Stop, because a stop without it sets no deadline and the
    // assertion below would fail.
    mover->Anim().OnTag(Game::AI::FootAnimFoot::ResumeTag());
    mover->Anim().Stop();
    ASSERT_NE(mover->Anim().IdleDeadline(), 0u);
    walker->probe->requests.clear();
    // The idle falls due 300 after the stop, so the update inside the next call finds the deadline
    // just reached.
    eQuantImpl::current += 300;
    mover->IdleAgainStopMoving();
    // The animation sync ran (the idle is asked for), the moving flag went.
    EXPECT_EQ(mover->Anim().IdleDeadline(), 0u);
    EXPECT_EQ(walker->probe->requests, std::vector<std::string>{"idle"});
    EXPECT_FALSE(Game::SpeedProperty::Find(walker->entity)->Moving());
    EXPECT_TRUE(mover->Handles().empty());
    EXPECT_TRUE(reports.lines.empty());
}

TEST_F(FootMoverTest, AQuantWithoutAnOwnerIsReported)
{
    // A mover on the stack belongs to no entity; Quant must report that and return. The whole text
    // is compared, the number in brackets included.
    FootMover mover;
    mover.Quant();
    EXPECT_EQ(reports.lines, std::vector<std::string>{"AI/Chassis/footMover(318) : extender without entity !!!"});
}

TEST_F(FootMoverTest, TheTurnRadiusFollowsTheAngleSpeedInDegreesAndRefusesNoTurning)
{
    FootMover mover;
    // The radius is the step length over twice the sine of half the turn. The defaults behave as
    // 45 degrees and a step of 1: 1 / (2 x sin 22.5) = 1.306563, and the small radius is a quarter
    // of that.
    EXPECT_NEAR(mover.Movement().radius, 1.306563f, 1e-5f);
    EXPECT_NEAR(mover.Movement().smallRadius, 0.326641f, 1e-5f);
    struct Case {
        float angleSpeed, stepLength, radius;
    };
    // At 90 degrees and a step of 1 the radius is 1 / (2 x sin 45) = 0.7071; 540 degrees counts as
    // 180, so a step of 2 gives 2 / (2 x sin 90) = 1. The last case puts 45 and 1 back, which the
    // refusals below take as the old value.
    const Case cases[] = {
        {90.0f, 1.0f, 0.7071068f},
        {180.0f, 1.0f, 0.5f},
        {90.0f, 2.0f, 1.4142135f},
        // A step turns by half a turn at most: a quicker turn keeps the
        // smallest circle instead of growing it to infinity at 360.
        {360.0f, 1.0f, 0.5f},
        {540.0f, 2.0f, 1.0f},
        {45.0f, 1.0f, 1.306563f},
    };
    for (const Case& c : cases) {
        mover.StepLength(c.stepLength);
        mover.AngleSpeed(c.angleSpeed);
        EXPECT_NEAR(mover.Movement().radius, c.radius, 1e-5f) << c.angleSpeed << " " << c.stepLength;
        EXPECT_NEAR(mover.Movement().smallRadius, 0.25f * c.radius, 1e-5f);
    }
    EXPECT_TRUE(reports.lines.empty());
    // No turn gives no circle: the old value stays.
    for (const char* keys : {"{anglespeed 0}", "{anglespeed -30}"}) {
        xTest::eTextReader reader(keys);
        mover.Load(reader.reader);
        // Both refusals load into the same mover, so the first must leave 45 in place for the
        // second to find it.
        EXPECT_EQ(mover.AngleSpeed(), 45.0f) << keys;
        EXPECT_NEAR(mover.Movement().radius, 1.306563f, 1e-5f);
    }
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"AI/Chassis/footMover(462) : Angle speed 0 refused",
                                                       "AI/Chassis/footMover(462) : Angle speed -30 refused"}));
}

TEST_F(FootMoverTest, DefinitionKeysFillTheSpeedsModeAndSwitches)
{
    struct Case {
        const char* keys;
        float walk, run, slow;
        MoveMode mode;
        const char* report;
    };
    // The values fill walk, run and slow in that order and a missing one reads as 1. The mode's
    // name is matched in any case, and an unknown one such as jog leaves Walk without a report. A
    // negative speed is taken as written.
    const Case cases[] = {
        {"{speed 2 3.5 0.5} {movemode \"Run\"}", 2, 3.5f, 0.5f, MoveMode::Run, nullptr},
        {"{speed 2} {movemode \"SLOW\"}", 2, 1, 1, MoveMode::Slow, nullptr},
        {"{speed} {movemode \"jog\"}", 1, 1, 1, MoveMode::Walk, nullptr},
        {"{speed 2 -3 4 5 6}", 2, -3, 4, MoveMode::Walk,
         "AI/Chassis/footMover(455) : speed: 5 values, the ones past the third are ignored"},
    };
    for (const Case& c : cases) {
        // The recorder outlives the cases, so it is emptied for each; the mover is new each time,
        // so no speed or mode carries over.
        reports.lines.clear();
        FootMover mover;
        xTest::eTextReader reader(c.keys);
        mover.Load(reader.reader);
        EXPECT_EQ(mover.GetSpeed(MoveMode::Walk), c.walk) << c.keys;
        EXPECT_EQ(mover.GetSpeed(MoveMode::Run), c.run) << c.keys;
        EXPECT_EQ(mover.GetSpeed(MoveMode::Slow), c.slow) << c.keys;
        EXPECT_EQ(mover.Mode(), c.mode) << c.keys;
        EXPECT_EQ(reports.lines, c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{});
    }
    FootMover mover;
    xTest::eTextReader reader("{steermode} {freezed} {footfx {dist 0.5}} {syncanimation \"MOVE_PAUSE\"} {steplength 2}");
    mover.Load(reader.reader);
    // The two bare keys work in opposite directions: steermode switches the steer mode off,
    // freezed switches freezing on.
    EXPECT_FALSE(mover.SteerMode());
    EXPECT_TRUE(mover.Freezed());
    // The distance is kept squared, 0.5 x 0.5 = 0.25.
    EXPECT_EQ(mover.FootFx().spacing, 0.25f);
    EXPECT_EQ(mover.Anim().SyncTag(), Game::AI::FootAnimFoot::PauseTag());
    EXPECT_NEAR(mover.Movement().radius, 2.0f * 1.306563f, 1e-5f);
    // The switches are stored as their keys alone and read back.
    const FootMover prototype;
    const std::string saved = xTest::Written([&](auto& w) { mover.Store(w, &prototype); });
    // The step length and the splash distance were loaded too but are not in the saved text; an
    // instance gets them from its prototype, as the copy below shows. The tag is written in lower
    // case and still equals PauseTag after reading.
    EXPECT_EQ(saved, "{syncanimation \"move_pause\"}\r\n{steermode}\r\n{freezed}\r\n");
    FootMover reread;
    xTest::eTextReader again(saved);
    reread.Load(again.reader);
    EXPECT_FALSE(reread.SteerMode());
    EXPECT_TRUE(reread.Freezed());
    EXPECT_EQ(reread.Anim().SyncTag(), Game::AI::FootAnimFoot::PauseTag());
    // An instance copies the walking parameters, not the mode or the flags.
    FootMover* copy = static_cast<FootMover*>(mover.GetInstance(1));
    EXPECT_EQ(copy->FootFx().spacing, 0.25f);
    EXPECT_EQ(copy->StepLength(), 2.0f);
    EXPECT_NEAR(copy->Movement().radius, 2.0f * 1.306563f, 1e-5f);
    EXPECT_FALSE(copy->Freezed());
    EXPECT_TRUE(copy->Anim().SyncTag().empty());
    // The instance belongs to the caller, here the test.
    delete copy;
}

TEST_F(FootMoverTest, TheSpeedIsTheModesTimesTheUnitsOwnFactor)
{
    WorkUnit* walker = Walker(Vec3(10, 10, 0), "{speed 2 4 0.5}");
    FootMover* mover = Mover(walker->entity);
    struct Case {
        MoveMode mode;
        float speed;
    };
    for (const Case& c : {Case{MoveMode::Walk, 2.0f}, Case{MoveMode::Run, 4.0f}, Case{MoveMode::Slow, 0.5f}}) {
        mover->SetMoveMode(c.mode);
        EXPECT_EQ(mover->Movement().speed, c.speed);
    }
    Game::SpeedProperty::Create(walker->entity);
    // The factor applies to the reckoned speed, in slow mode 0.5 x 1.5 = 0.75, without setting the
    // mode again. The mode's own speed stays 0.5.
    Game::SpeedProperty::ApplyFactor(1.5f, walker->entity);
    EXPECT_EQ(mover->Movement().speed, 0.75f);
    EXPECT_EQ(mover->GetSpeed(MoveMode::Slow), 0.5f);
}

TEST_F(FootMoverTest, TheAnimationSyncAsksForTheWalkAndTheIdleAfterAPause)
{
    WorkUnit* walker = Walker(Vec3(10, 10, 0));
    Game::AI::FootAnimFoot& anim = Mover(walker->entity)->Anim();
    // Emptied so that the comparisons below see just what Start, Stop and Update ask for.
    walker->probe->requests.clear();
    // The stand work told MOVE_PAUSE; other tags are ignored; without
    // MOVE_RESUME a stop waits for nothing.
    anim.OnTag(eTag("other"));
    EXPECT_EQ(anim.SyncTag(), Game::AI::FootAnimFoot::PauseTag());
    anim.Stop();
    // Zero means that no idle is pending.
    EXPECT_EQ(anim.IdleDeadline(), 0u);
    anim.Start();
    EXPECT_EQ(walker->probe->requests, std::vector<std::string>{"move"});
    // Start merely asks for the move; the state changes during the step, and the walk state's tag
    // then makes the sync ready.
    scene.Step(40);
    // The walk work told MOVE_RESUME: the walk is under way.
    EXPECT_EQ(walker->State(), "walk");
    EXPECT_EQ(anim.SyncTag(), Game::AI::FootAnimFoot::ResumeTag());
    EXPECT_TRUE(anim.Ready());
    // A start clears the deadline of a stop.
    anim.Stop();
    EXPECT_NE(anim.IdleDeadline(), 0u);
    anim.Start();
    EXPECT_EQ(anim.IdleDeadline(), 0u);
    walker->probe->requests.clear();
    anim.Stop();
    EXPECT_EQ(anim.IdleDeadline(), eQuantImpl::current + 300);
    // One short of the deadline nothing may be asked for; the next unit reaches it exactly, and
    // that already counts as due.
    eQuantImpl::current += 299;
    anim.Update();
    EXPECT_TRUE(walker->probe->requests.empty());
    eQuantImpl::current += 1;
    anim.Update();
    EXPECT_EQ(walker->probe->requests, std::vector<std::string>{"idle"});
    // The deadline is cleared once the idle was asked for, so a further update has none left to
    // act on.
    EXPECT_EQ(anim.IdleDeadline(), 0u);
    // A pause clears a deadline and the ready flag.
    anim.Stop();
    anim.OnTag(Game::AI::FootAnimFoot::PauseTag());
    EXPECT_EQ(anim.IdleDeadline(), 0u);
    anim.Update();
    EXPECT_FALSE(anim.Ready());
}

TEST_F(FootMoverTest, ReflectionSetsTheWalkingParametersAndRunsTheCommands)
{
    WorkUnit* walker = Walker(Vec3(10, 50, 0));
    FootMover* mover = Mover(walker->entity);
    struct Case {
        const char* name;
        float value;
    };
    for (const Case& c : {Case{"speed/RUN", 3.0f}, Case{"angleSpeed", 90.0f}, Case{"stepLength", 2.0f}}) {
        xRix::eValue packed;
        xRix::Pack(c.value, &packed);
        // The value travels packed together with its type, and the name is a path: speed/RUN
        // reaches the run speed alone.
        ASSERT_TRUE(xRix::xService::Set(mover, c.name, packed, &typeid(float))) << c.name;
    }
    EXPECT_EQ(mover->GetSpeed(MoveMode::Run), 3.0f);
    // Both parameters go into the circle: 2 / (2 x sin 45) = 1.4142. The step length was set after
    // the angle speed, so setting either one has to renew the radius.
    EXPECT_NEAR(mover->Movement().radius, 1.4142135f, 1e-5f);
    mover->SetMoveMode(MoveMode::Run);
    EXPECT_EQ(mover->Movement().speed, 3.0f);

    xRix::eValue result;
    ASSERT_TRUE(xRix::xService::Call(mover, "manage/create", &result, static_cast<xRix::eArgs*>(nullptr), &typeid(int)));
    // Starts at -1, so a result that was not unpacked cannot pass for handle 0.
    int created = -1;
    xRix::Unpack(&created, result);
    EXPECT_EQ(created, 0);
    // Arguments go by position: the handle, then x and y of the destination.
    xRix::eArgs point(3);
    xRix::Pack(created, &point[0].value);
    xRix::Pack(30.0f, &point[1].value);
    xRix::Pack(50.0f, &point[2].value);
    ASSERT_TRUE(xRix::xService::Call(mover, "work/set destination", nullptr, &point, &typeid(void)));
    EXPECT_EQ(mover->Handle(created)->Destination(), Vec2(30, 50));
    // The same single argument, the handle, serves find, move and release.
    xRix::eArgs path(1);
    xRix::Pack(created, &path[0].value);
    ASSERT_TRUE(xRix::xService::Call(mover, "work/find", nullptr, &path, &typeid(void)));
    // The path is found within the call; no scene step lies between the command and this check.
    EXPECT_TRUE(mover->GetPathState(created) & Game::AI::PathState_Found);
    ASSERT_TRUE(xRix::xService::Call(mover, "work/move", nullptr, &path, &typeid(void)));
    EXPECT_EQ(mover->Handle(created)->Requested(), FootPath::MOVE);
    ASSERT_TRUE(xRix::xService::Call(mover, "manage/release", nullptr, &path, &typeid(void)));
    EXPECT_FALSE(mover->IsPathHandle(created));
    EXPECT_TRUE(reports.lines.empty());
}

}  // namespace
