// The work state: weights and the random pick, frame events by the rounded
// frame and at the end, looped states, and a saved run read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/work_clip.h"
#include "game/ai/ai_speed_property.h"
#include "game/animation/animation_fsm.h"
#include "game/animation/animation_work_state.h"
#include "loombase/randomizer.h"
#include "support/sdl_text.h"

namespace {

using Game::Animation::WorkContext;
using Game::Animation::WorkState;

// A work state read from its block's text.
std::unique_ptr<WorkState> Described(const std::string& block)
{
    auto state = std::make_unique<WorkState>(eTag("w"));
    xTest::eTextReader in(block);
    state->ReadDescription(in.reader, "unit");
    return state;
}

TEST(WorkStateTest, WeightsBecomeSharesAndOneDrawPicksTheFirstThatReachesIt)
{
    const auto state = Described("{random} {animname \"One\" {count 1}} {animname \"two\" {count 3} {speed 2}}");
    ASSERT_EQ(state->AnimationCount(), 2u);
    EXPECT_FLOAT_EQ(state->Animation(0).cumulative, 0.25f);
    EXPECT_FLOAT_EQ(state->Animation(1).cumulative, 1.0f);
    EXPECT_EQ(state->FindAnimation("TWO"), &state->Animation(1));
    EXPECT_EQ(state->FindAnimation("three"), nullptr);
    // One draw each: seed 1 gives r = 0.25, 89 gives 0.26, 81 gives 0.99, 169 gives 0.
    struct Case {
        uint32_t seed;
        const char* picked;
    };
    for (const Case& c : {Case{1, "one"}, Case{89, "two"}, Case{81, "two"}, Case{169, "one"}}) {
        const xRnd::eSeeded seeded(c.seed);
        const Game::Animation::WorkAnimation* picked = state->Pick();
        ASSERT_NE(picked, nullptr) << c.seed;
        EXPECT_EQ(picked->name, eTag(c.picked)) << c.seed;
        EXPECT_EQ(xRnd::randomizer->state, c.seed * 0x7FF8A3EDu + 0x2AA01D31u) << "one draw";
    }
}

TEST(WorkStateTest, WeightsOfNothingWarnAndTheFirstIsAlwaysPicked)
{
    ReportRecorder reports;
    const auto state = Described("{random} {animname \"one\" {count 0}} {animname \"two\" {count 0}}");
    EXPECT_EQ(reports.lines,
              std::vector<std::string>{"animation/WorkStates/WorkStateSerialize(73) : Wrong probability [0]"});
    EXPECT_FLOAT_EQ(state->Animation(1).cumulative, 1.0f);
    for (const uint32_t seed : {1u, 81u, 89u}) {
        const xRnd::eSeeded seeded(seed);
        EXPECT_EQ(state->Pick(), &state->Animation(0));
    }
    EXPECT_EQ(Described("")->Pick(), nullptr);
}

// A unit whose start state "a" plays clip_a with a frame 5 event "hit" and
// an end event "done"; "b" is a plain state to leave "a" for.
class WorkStateRunTest : public testing::Test {
protected:
    // With speed, the unit has a speed property of its own from the start.
    WorkUnit& Started(const char* work, bool speed = false)
    {
        prototype = MachinePrototype(std::string("{start \"a\"} {state \"a\" {to \"b\"}} {state \"b\" {tag \"b\"}}"
                                                 "{statework \"b\" {animname \"clip_c\"}}") +
                                     work);
        unit = std::make_unique<WorkUnit>(scene, *prototype);
        if (speed)
            Game::SpeedProperty::Create(unit->entity);
        unit->Spawn();
        scene.Step(40);
        unit->probe->Log();
        return *unit;
    }
    void End(const char* clip)
    {
        unit->Clip(clip)->running = false;
        unit->entity->Skeleton()->Animations()->NotifyEnd(*unit->Clip(clip));
    }
    bool Playing() const
    {
        const auto& threads = unit->fsm->Graph().threads;
        return std::find(threads.begin(), threads.end(), WorkState::Thread()) != threads.end();
    }

    ExtenderScene scene;
    std::unique_ptr<Game::Animation::AnimationsFSM> prototype;
    std::unique_ptr<WorkUnit> unit;
};

const char* const kEvents =
    "{statework \"a\" {syncnotifystart \"in\"} {syncnotifyfinish \"out\"}"
    " {animname \"clip_a\" {frame 5 \"HIT\"} {frame -1 \"done\"} {frame -2 \"never\"}}}";

TEST_F(WorkStateRunTest, AFrameEventFiresOnceWhenTheRoundedFrameReachesIt)
{
    WorkUnit& u = Started(kEvents);
    EXPECT_TRUE(Playing());
    struct Step {
        float position;
        const char* told;
    };
    // The end event is told only at the end, however far the frame goes.
    for (const Step& s : {Step{4.49f, ""}, Step{4.5f, "hit#"}, Step{5.0f, ""}, Step{900.0f, ""}}) {
        u.Clip("clip_a")->position = s.position;
        scene.Step(40);
        EXPECT_EQ(u.probe->Log(), s.told) << s.position;
    }
    End("clip_a");
    EXPECT_EQ(u.probe->Log(), "done@");
    EXPECT_FALSE(Playing());
    Game::NC_AnimationRequest(eTag("b")).Send(u.entity);
    scene.Step(40);
    EXPECT_EQ(u.probe->Log(), "out/");
}

TEST_F(WorkStateRunTest, FramesNotReachedFireAtTheEndOrWhenTheStateIsLeft)
{
    WorkUnit& u = Started(kEvents);
    End("clip_a");
    EXPECT_EQ(u.probe->Log(), "hit# done@");  // ended: not interrupted

    Started(kEvents);
    Game::NC_AnimationRequest(eTag("b")).Send(unit->entity);
    scene.Step(40);
    EXPECT_EQ(unit->probe->Log(), "hit#! done@ out/");  // left: interrupted
    EXPECT_FALSE(unit->Clip("clip_a")->running);
}

TEST_F(WorkStateRunTest, ALoopedStateRestartsAfterItsEndButNotOnceLeft)
{
    WorkUnit& u = Started("{statework \"a\" {looped} {animname \"clip_a\" {frame 1 \"hit\"}}}");
    u.Clip("clip_a")->position = 1.0f;
    scene.Step(40);
    EXPECT_EQ(u.probe->Log(), "hit#");
    End("clip_a");
    EXPECT_TRUE(u.Clip("clip_a")->running);
    EXPECT_FLOAT_EQ(u.Clip("clip_a")->position, 0.0f);
    EXPECT_TRUE(Playing());
    ASSERT_NE(u.fsm->Context().animation, nullptr);
    EXPECT_EQ(u.fsm->Context().frameMask, 1u);  // its events are pending again

    Game::NC_AnimationRequest(eTag("b")).Send(u.entity);
    scene.Step(40);
    EXPECT_EQ(u.probe->Log(), "hit#!");
    EXPECT_FALSE(u.Clip("clip_a")->running);
}

TEST_F(WorkStateRunTest, TheAnimationFollowsTheSpeedOfAWalkingUnit)
{
    const char* const work = "{statework \"a\" {animname \"clip_a\" {speed 2}}}";
    WorkUnit& u = Started(work, true);
    Game::SpeedProperty::ApplyFactor(0.5f, u.entity);
    Game::SpeedProperty* property = Game::SpeedProperty::Find(u.entity);
    EXPECT_FLOAT_EQ(u.Clip("clip_a")->speed, 2.0f);
    EXPECT_FLOAT_EQ(u.fsm->Context().speed, 2.0f);
    struct Step {
        bool moving;
        float speed;
    };
    // Factor 0.5 x the move factor 0.75 x the animation's 2 while it walks.
    for (const Step& s : {Step{true, 0.75f}, Step{false, 2.0f}, Step{true, 0.75f}}) {
        property->Moving(s.moving);
        scene.Step(40);
        EXPECT_FLOAT_EQ(u.Clip("clip_a")->speed, s.speed) << s.moving;
        EXPECT_FLOAT_EQ(u.fsm->Context().speed, s.speed) << s.moving;
    }
    // The speed is set when it changes, not on every quant.
    u.Clip("clip_a")->speed = 9.0f;
    scene.Step(40);
    EXPECT_FLOAT_EQ(u.Clip("clip_a")->speed, 9.0f);
    // A factor of 1 plays the animation's own speed, walking or not.
    Game::SpeedProperty::RemoveFactor(0.5f, u.entity);
    scene.Step(40);
    EXPECT_FLOAT_EQ(u.Clip("clip_a")->speed, 2.0f);

    // Without a speed property of its own the unit's animation is left alone.
    WorkUnit& plain = Started(work);
    plain.Clip("clip_a")->speed = 3.0f;
    scene.Step(40);
    EXPECT_FLOAT_EQ(plain.Clip("clip_a")->speed, 3.0f);
}

TEST(WorkStateTest, ASavedRunIsReadBackAndBadFramesAreRefused)
{
    const auto state = Described("{animname \"clip\" {frame 1 \"a\"} {frame 2 \"b\"}}");
    ReportRecorder reports;
    WorkContext context;
    xTest::eTextReader in(
        "{activeanim \"Clip\"} {active_frame \"clip\" 1} {active_frame \"clip\" 2} {active_frame \"other\" 0}"
        " {active_frame \"clip\" -1}");
    state->LoadRun(in.reader, context);
    EXPECT_EQ(context.work, state.get());
    EXPECT_EQ(context.animation, &state->Animation(0));
    EXPECT_EQ(context.frameMask, 2u);
    const std::vector<std::string> refused{
        "animation/WorkStates/WorkStateSerialize(102) : Animation [clip] has invalid active frame [2]",
        "animation/WorkStates/WorkStateSerialize(102) : Animation [other] has invalid active frame [0]",
        "animation/WorkStates/WorkStateSerialize(102) : Animation [clip] has invalid active frame [-1]",
    };
    EXPECT_EQ(reports.lines, refused);
    EXPECT_EQ(xTest::Written([&](auto& w) { WorkState::StoreRun(w, context); }),
              xTest::Written([&](auto& w) {
                  xIo::xSdl::eWriter::eBlock block(w, "statework");
                  block << string("w");
                  w["active"];
                  w["activeanim"] << string("clip");
                  w["active_frame"] << string("clip") << int32_t(1);
              }));
}

}  // namespace
