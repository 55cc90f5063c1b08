// The animation machine's stored form: a running work saved and loaded
// goes on where it was; definitions and saves that break the machine's
// limits are reported and skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/work_clip.h"
#include "game/animation/animation_fsm.h"
#include "game/animation/animation_work_table.h"
#include "game/extenders/extenders_codes.h"
#include "support/sdl_text.h"

namespace {

using Game::Animation::AnimationsFSM;

// Three states in a ring with the indices 0, 1 and 2, where only c has the tag "t". Each work logs
// its state's name on entering and the name with a slash on leaving. The subset disables a tag
// that no state has, so switching to it changes the stored subset but no route.
const char* const kChain =
    "{start \"a\"} {state \"a\" {to \"b\"}} {state \"b\" {to \"c\"}} {state \"c\" {tag \"t\"} {to \"a\"}}"
    "{subset \"s\" {disable \"nothing\"}}"
    "{statework \"a\" {syncnotifystart \"a\"} {syncnotifyfinish \"a\"} {animname \"clip_a\"}}"
    "{statework \"b\" {syncnotifystart \"b\"} {syncnotifyfinish \"b\"} {animname \"clip_b\" {frame 2 \"hit\"}}}"
    "{statework \"c\" {syncnotifystart \"c\"} {syncnotifyfinish \"c\"} {animname \"clip_c\"}}";

// Feeds text to the machine through a reader, be it a real save or one written by hand. The tests
// call it before Spawn, so that spawning finds the loaded state.
void Load(AnimationsFSM& fsm, const std::string& text)
{
    xTest::eTextReader in(text);
    fsm.Load(in.reader);
}

TEST(AnimationsFsmStoreTest, ASavedRunningWorkGoesOnWhereItWas)
{
    ExtenderScene scene;
    const auto prototype = MachinePrototype(kChain);
    WorkUnit unit(scene, *prototype);
    unit.Spawn();
    scene.Step(40);
    // The route from a to "t" is b, then c. One quant enters b and leaves c as the rest of the
    // path.
    Game::NC_AnimationRequest(eTag("t")).Send(unit.entity);
    scene.Step(40);
    ASSERT_EQ(unit.State(), "b");
    // Neither value is one a newly started clip would have, so finding them again proves they were
    // restored. Position 0.75 rounds to frame 1, short of the event at frame 2, which is therefore
    // still pending in the save.
    unit.Clip("clip_b")->position = 0.75f;
    unit.Clip("clip_b")->speed = 1.5f;
    unit.entity->Skeleton()->Animations()->Start(eTag("idle_loop"), xBone::ANM_START, 1.0f);
    Game::NC_SwitchSubset(eTag("s")).Send(unit.entity);
    Game::NC_AnimationRequest(eTag("t")).Send(unit.entity);  // waits for the next quant

    const std::string text = xTest::Written([&](auto& w) { unit.fsm->Store(w, prototype.get()); });
    // Each search starts at the previous hit, so the loop checks the order of the keys as well as
    // their presence.
    size_t at = 0;
    for (const char* key : {"animationstates", "statework", "workpath", "worksubset", "working", "phase",
                            "current_sta", "treads", "lastrequest"}) {
        const size_t found = text.find(std::string("{") + key, at);
        ASSERT_NE(found, std::string::npos) << key << " in " << text;
        at = found;
    }
    EXPECT_EQ(text.find("idle_loop"), std::string::npos) << text;  // autostart animations start themselves

    WorkUnit back(scene, *prototype);
    Load(*back.fsm, text);
    back.Spawn();
    EXPECT_EQ(back.State(), "b");
    EXPECT_EQ(back.fsm->Phase(), xEntity::xFsm::eSP_Entering);
    // Index 2 is c, the one step still to go.
    EXPECT_EQ(back.fsm->Path(), (xEntity::xFsm::eFsm::ePath{2}));
    EXPECT_EQ(back.fsm->Subset(), eTag("s"));
    EXPECT_EQ(back.fsm->Graph().threads, (std::vector<eTag>{eTag("tread_pose")}));
    EXPECT_EQ(back.fsm->LastRequest(), eTag("t"));
    ASSERT_NE(back.fsm->Context().work, nullptr);
    EXPECT_EQ(back.fsm->Context().work->Tag(), eTag("b"));
    // Bit 0 stands for the clip's first frame event, still to be told.
    EXPECT_EQ(back.fsm->Context().frameMask, 1u);
    ASSERT_NE(back.Clip("clip_b"), nullptr);
    EXPECT_TRUE(back.Clip("clip_b")->running);
    EXPECT_FLOAT_EQ(back.Clip("clip_b")->position, 0.75f);
    EXPECT_FLOAT_EQ(back.Clip("clip_b")->speed, 1.5f);
    EXPECT_EQ(back.probe->Log(), "");  // the work was not entered again

    // The machine goes on: the restored clip reaches its frame, then the
    // waiting request leaves the state.
    back.Clip("clip_b")->position = 1.5f;
    scene.Step(40);
    EXPECT_EQ(back.probe->Log(), "hit# b/ c");
    EXPECT_EQ(back.State(), "c");
}

TEST(AnimationsFsmStoreTest, AnIdleMachineStoresNoWalk)
{
    ExtenderScene scene;
    const auto prototype = MachinePrototype("{start \"a\"} {state \"a\"}");
    WorkUnit unit(scene, *prototype);
    unit.Spawn();
    scene.Step(40);
    // The text is wholly empty: not even an empty block is written.
    EXPECT_EQ(xTest::Written([&](auto& w) { unit.fsm->Store(w, prototype.get()); }), "");
}

TEST(AnimationsFsmStoreTest, DefinitionsBreakingTheLimitsAreReportedAndSkipped)
{
    ExtenderScene scene;
    ReportRecorder reports;
    std::string block = "{start \"a\"} {state \"a\"} {statework \"\" {animname \"x\"}}";
    // s0 to s69 fill the table's 70 places and s70 is the first to overflow. The work with the
    // empty name before them was refused and took no place.
    for (int i = 0; i < 71; ++i)
        block += "{statework \"s" + std::to_string(i) + "\"}";
    block += "{statework \"s0\"}";  // a second block of a known name is no new work
    // This work finds the table full and is skipped whole: its sixth animation and its empty frame
    // name add no reports of their own.
    block += "{statework \"many\" {animname \"1\"} {animname \"2\"} {animname \"3\"} {animname \"4\"}"
             " {animname \"5\"} {animname \"6\" {frame 3 \"\"}}}";
    const auto prototype = MachinePrototype(block);
    ASSERT_NE(prototype->Table(), nullptr);
    EXPECT_EQ(prototype->Table()->Count(), 70u);
    const std::vector<std::string> expected{
        "animation/AnimationsFSM(429) : NULL!: Invalid parentName.",
        "animation/AnimationsFSM(430) : NULL!: StackArray<70>: overflow 71",
        "animation/AnimationsFSM(430) : NULL!: StackArray<70>: overflow 71",
    };
    EXPECT_EQ(reports.lines, expected);

    reports.lines.clear();
    // Work w has six animations, one more than fits. The clip of f has one frame with an empty
    // name, then sixteen good ones: the empty one takes two reports but no place, so fifteen are
    // kept and only the sixteenth overflows.
    const auto limits = MachinePrototype(
        "{statework \"w\" {animname \"1\"} {animname \"2\"} {animname \"3\"} {animname \"4\"} {animname \"5\"}"
        " {animname \"6\"}} {statework \"f\" {animname \"x\" {frame 3 \"\"}"
        " {frame 1 \"f\"} {frame 1 \"f\"} {frame 1 \"f\"} {frame 1 \"f\"} {frame 1 \"f\"} {frame 1 \"f\"} {frame 1 \"f\"}"
        " {frame 1 \"f\"} {frame 1 \"f\"} {frame 1 \"f\"} {frame 1 \"f\"} {frame 1 \"f\"} {frame 1 \"f\"} {frame 1 \"f\"}"
        " {frame 1 \"f\"} {frame 1 \"f\"}}}");
    const Game::Animation::WorkTable& table = *limits->Table();
    EXPECT_EQ(table.At(0).AnimationCount(), 5u);
    EXPECT_EQ(table.At(1).Animation(0).frameCount, 15u);
    const std::vector<std::string> limited{
        "animation/WorkState(1) : NULL!: StackArray<5>: overflow 6",
        "animation/WorkStates/WorkStateSerialize(197) : Unknow notify [].",
        "animation/WorkStates/WorkStateSerialize(147) : Animation [x] has frame [3] with unrecognized name!!!",
        "animation/WorkState(2) : NULL!: StackArray<15>: overflow 16",
    };
    EXPECT_EQ(reports.lines, limited);
}

TEST(AnimationsFsmStoreTest, SavesThatDoNotFitTheMachineAreSkipped)
{
    ExtenderScene scene;
    const auto prototype = MachinePrototype(kChain);
    // A save written by hand, what the machine must hold after loading it, and how many reports
    // the loading makes.
    struct Case {
        const char* save;
        int state;
        xEntity::xFsm::eFsm::ePath path;
        int phase;
        size_t reports;
    };
    // Valid indices are 0 to 2, so of the path elements -1, 2 and 3 only 2 stays, with two
    // reports. Phase 9 is reported and the 2 after it is taken. A current state out of range is
    // passed over without a report, and so are the keys of the last case, whose startstate "b"
    // does not displace the saved state 2.
    for (const Case& c : {
             // A work the table lacks is not added to the shared table.
             Case{"{statework \"zz\" {active}} {working} {phase 2} {current_sta 1}", 1, {}, 2, 1},
             Case{"{workpath {pathelem -1} {pathelem 2} {pathelem 3}} {working} {phase 2} {current_sta 0}", 0,
                  {2}, 2, 2},
             Case{"{working} {phase 9} {phase 2}", 0, {}, 2, 1},
             // A current state that does not fit leaves the first state.
             Case{"{working} {phase 2} {current_sta -1} {current_sta 3}", 0, {}, 2, 0},
             Case{"{debug 1} {startstate \"b\"} {startsubset \"s\"} {startrequest \"t\"} {work {x}}"
                  " {animrequest \"t\"} {working} {phase 2} {current_sta 2}",
                  2, {}, 2, 0},
         }) {
        // Made anew for each case, so the count starts from zero.
        ReportRecorder reports;
        WorkUnit unit(scene, *prototype);
        Load(*unit.fsm, c.save);
        // No quant follows, so the checks see what was loaded before the machine moves on.
        unit.Spawn();
        EXPECT_EQ(unit.fsm->CurrentState(), c.state) << c.save;
        EXPECT_EQ(unit.fsm->Path(), c.path) << c.save;
        EXPECT_EQ(int(unit.fsm->Phase()), c.phase) << c.save;
        EXPECT_EQ(reports.lines.size(), c.reports) << c.save;
        // The table is shared by all the cases through the prototype, so a work added by any save
        // would show here.
        EXPECT_EQ(prototype->Table()->Count(), 3u) << c.save;
    }
}

}  // namespace
