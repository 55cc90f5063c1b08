// The animation machine: routes to a tag, requests served in the next
// quant, the work entered and left with its state, subset switches, the
// queries of the AI, and the saved form read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/work_clip.h"
#include "game/animation/animation_fsm.h"
#include "game/animation/animation_work_table.h"
#include "game/extenders/extenders_codes.h"
#include "game/utility/utility_entity.h"
#include "scene/entity/entity_flags.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

namespace {

using Game::Animation::AnimationsFSM;

// A -> B -> C, C tagged "t"; each state's work tells "<state>" on entering
// and "<state>/" on leaving.
const char* const kChain =
    "{start \"a\"} {state \"a\" {to \"b\"}} {state \"b\" {to \"c\"}} {state \"c\" {tag \"t\"} {to \"a\"}}"
    "{statework \"a\" {syncnotifystart \"a\"} {syncnotifyfinish \"a\"} {animname \"clip_a\"}}"
    "{statework \"b\" {syncnotifystart \"b\"} {syncnotifyfinish \"b\"} {animname \"clip_b\" {frame 1 \"hit\"}}}"
    "{statework \"c\" {syncnotifystart \"c\"} {syncnotifyfinish \"c\"} {animname \"clip_c\"}}";

class AnimationsFsmTest : public testing::Test {
protected:
    // A spawned unit of the machine, quanted once so that its start state
    // is entered; the probe's log cleared.
    WorkUnit& Started(const char* block)
    {
        prototype = MachinePrototype(block);
        units.push_back(std::make_unique<WorkUnit>(scene, *prototype));
        WorkUnit& unit = *units.back();
        unit.Spawn();
        scene.Step(40);
        unit.probe->Log();
        return unit;
    }

    ExtenderScene scene;
    std::unique_ptr<AnimationsFSM> prototype;
    std::vector<std::unique_ptr<WorkUnit>> units;
};

TEST_F(AnimationsFsmTest, ARequestRoutesTargetFirstAndIsServedInTheNextQuant)
{
    WorkUnit& unit = Started(kChain);
    EXPECT_EQ(unit.State(), "a");
    xEntity::xFsm::eFsm::ePath route;
    ASSERT_TRUE(unit.fsm->Route(route, eTag("t")));
    EXPECT_EQ(route, (xEntity::xFsm::eFsm::ePath{2, 1}));  // [C, B]

    Game::NC_AnimationRequest(eTag("T")).Send(unit.entity);
    EXPECT_EQ(unit.fsm->LastRequest(), eTag("t"));
    EXPECT_EQ(unit.probe->Log(), "");  // nothing before the quant
    scene.Step(40);
    EXPECT_EQ(unit.probe->Log(), "a/ b");
    EXPECT_EQ(unit.State(), "b");
    EXPECT_TRUE(unit.fsm->IsNextStateTagged(eTag("t")));
    EXPECT_FALSE(unit.fsm->IsCurrentStateTagged(eTag("t")));
    EXPECT_TRUE(unit.fsm->LastRequest().empty());
    // B's thread runs while its clip plays; the clip's end lets the walk on.
    EXPECT_FLOAT_EQ(unit.fsm->GetWorkDuration(), 2.0f);
    scene.Step(40);
    EXPECT_EQ(unit.State(), "b");
    unit.entity->Skeleton()->Animations()->NotifyEnd(*unit.Clip("clip_b"));
    EXPECT_EQ(unit.probe->Log(), "hit#");
    scene.Step(40);
    EXPECT_EQ(unit.probe->Log(), "b/ c");
    EXPECT_TRUE(unit.fsm->IsCurrentStateTagged(eTag("t")));
}

TEST_F(AnimationsFsmTest, OfTwoRequestsInOneQuantTheSecondIsServed)
{
    WorkUnit& unit = Started(
        "{start \"a\"} {state \"a\" {to \"b\"} {to \"c\"}} {state \"b\" {tag \"x\"}} {state \"c\" {tag \"y\"}}"
        "{statework \"b\" {syncnotifystart \"b\"}} {statework \"c\" {syncnotifystart \"c\"}}");
    Game::NC_AnimationRequest(eTag("x")).Send(unit.entity);
    Game::NC_AnimationRequest(eTag("y")).Send(unit.entity);
    scene.Step(40);
    EXPECT_EQ(unit.probe->Log(), "c");
    EXPECT_EQ(unit.State(), "c");
    // A request without a route is dropped.
    Game::NC_AnimationRequest(eTag("nowhere")).Send(unit.entity);
    scene.Step(40);
    EXPECT_EQ(unit.State(), "c");
    EXPECT_TRUE(unit.fsm->LastRequest().empty());
}

TEST_F(AnimationsFsmTest, ARequestForTheCurrentEnabledStateEntersItAgain)
{
    WorkUnit& unit = Started(
        "{start \"a\"} {state \"a\" {tag \"t\"} {tag \"a\"} {to \"b\"}} {state \"b\" {tag \"t\"} {tag \"b\"}}"
        "{subset \"no_a\" {disable \"a\"}}"
        "{statework \"a\" {syncnotifystart \"a\"} {syncnotifyfinish \"a\"} {animname \"clip_a\"}}");
    EXPECT_TRUE(unit.Clip("clip_a")->running);
    Game::NC_AnimationRequest(eTag("t")).Send(unit.entity);
    scene.Step(40);
    EXPECT_EQ(unit.probe->Log(), "a/ a");
    EXPECT_EQ(unit.State(), "a");
    EXPECT_TRUE(unit.Clip("clip_a")->running);
    // Disabled, the current state is no target: the request goes on to B.
    Game::NC_SwitchSubset(eTag("no_a")).Send(unit.entity);
    Game::NC_AnimationRequest(eTag("t")).Send(unit.entity);
    scene.Step(40);
    EXPECT_EQ(unit.State(), "b");
    EXPECT_EQ(unit.probe->Log(), "a/");
}

TEST_F(AnimationsFsmTest, ConditionTagsLetAStateBePassedOnlyOnTheWayToThem)
{
    struct Case {
        const char* tag;
        bool found;
        xEntity::xFsm::eFsm::ePath route;
    };
    // a (0) -> near (1) -> far (3); a -> gate (2, conditions "far") -> far;
    // links are tried from the last, so the gate comes first where it may.
    prototype = MachinePrototype(
        "{start \"a\"} {state \"a\" {tag \"start\"} {to \"near\"} {to \"gate\"}} {state \"gate\" {condition \"far\"} {to \"far\"}}"
        "{state \"near\" {tag \"near\"} {tag \"both\"} {to \"far\"}} {state \"far\" {tag \"far\"} {tag \"both\"}}");
    WorkUnit unit(scene, *prototype);
    unit.Spawn();
    scene.Step(40);
    for (const Case& c : {Case{"far", true, {3, 2}}, Case{"both", true, {1}}, Case{"start", true, {}},
                          Case{"none", false, {}}}) {
        xEntity::xFsm::eFsm::ePath route{99};
        EXPECT_EQ(unit.fsm->Route(route, eTag(c.tag)), c.found) << c.tag;
        EXPECT_EQ(route, c.route) << c.tag;
    }
}

TEST_F(AnimationsFsmTest, ASubsetSwitchIsToldAlsoForAnUndefinedSubset)
{
    WorkUnit& unit = Started("{start \"a\"} {state \"a\"} {subset \"s\" {disable \"x\"}}");
    Game::NC_SwitchSubset(eTag("s")).Send(unit.entity);
    Game::NC_SwitchSubset(eTag("s")).Send(unit.entity);  // the current one: nothing
    Game::NC_SwitchSubset(eTag("nowhere")).Send(unit.entity);
    using Told = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(unit.probe->subsets, (Told{{"", "s"}, {"s", "nowhere"}}));
    EXPECT_EQ(unit.fsm->Subset(), eTag("s"));
}

TEST_F(AnimationsFsmTest, TheWorkTableIsSharedAndFreedWithTheLastMachine)
{
    prototype = MachinePrototype(kChain);
    const Game::Animation::WorkTable* table = prototype->Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Count(), 3u);
    {
        WorkUnit one(scene, *prototype);
        WorkUnit two(scene, *prototype);
        EXPECT_EQ(one.fsm->Table(), table);
        EXPECT_EQ(table->References(), 3u);
        EXPECT_TRUE(one.entity->Flag(xEntity::xFlags::dont_store_skeleton_state));
        Utility::DeleteEntityNow(one.entity);
        EXPECT_EQ(table->References(), 2u);
        Utility::DeleteEntityNow(two.entity);
    }
    EXPECT_EQ(table->References(), 1u);
    EXPECT_EQ(AnimationsFSM::RegisteredName(), "fsm.animationsfsm");
    EXPECT_NE(AnimationsFSM::Get(scene.Entity({"fsm.animationsfsm"})), nullptr);
    EXPECT_EQ(AnimationsFSM::Get(scene.Entity({})), nullptr);
}

TEST_F(AnimationsFsmTest, WorkFramesAreToldOnceWhenReachedAndWhenTheWorkIsLeft)
{
    WorkUnit& unit = Started(kChain);
    Game::NC_AnimationRequest(eTag("t")).Send(unit.entity);
    scene.Step(40);
    EXPECT_EQ(unit.probe->Log(), "a/ b");
    unit.Clip("clip_b")->position = 0.4f;
    scene.Step(40);
    EXPECT_EQ(unit.probe->Log(), "");
    unit.Clip("clip_b")->position = 0.5f;
    scene.Step(40);
    scene.Step(40);
    EXPECT_EQ(unit.probe->Log(), "hit#");

    WorkUnit& second = Started(kChain);
    Game::NC_AnimationRequest(eTag("t")).Send(second.entity);
    scene.Step(40);
    second.probe->Log();
    // Left before its frame: the frame is told as interrupted.
    Game::NC_AnimationRequest(eTag("t")).Send(second.entity);
    scene.Step(40);
    EXPECT_EQ(second.probe->Log(), "hit#! b/ c");
    EXPECT_FALSE(second.Clip("clip_b")->running);
}

TEST_F(AnimationsFsmTest, AWorkStartedBetweenIdleQuantsTellsItsFrames)
{
    // "a" has no frames: its quants find nothing to do.
    WorkUnit& unit = Started(kChain);
    scene.Step(40);
    scene.Step(40);
    EXPECT_EQ(unit.probe->Log(), "");
    // Moved by a direct call, not a notification.
    unit.fsm->StartWork(eTag("t"));
    scene.Step(40);
    EXPECT_EQ(unit.probe->Log(), "a/ b");
    scene.Step(40);
    unit.Clip("clip_b")->position = 0.5f;
    scene.Step(40);
    EXPECT_EQ(unit.probe->Log(), "hit#");
}

}  // namespace
