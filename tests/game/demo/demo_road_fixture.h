#pragma once
// The program's road on the demo data set, in the test's process: the set
// built and mounted as the start-up mounts it, the whole state tree with
// the demo road's pilot made after its manager, the engine start-up run on
// the set (its "startup" script names the level), and frames sent one by
// one until the level is played.
//
//     class MyTest : public DemoRoad {};
//     ASSERT_TRUE(ReachLevel());
//     Frames(50);
#include <cstdint>
#include <memory>
#include <string>

#include "demo_data_fixture.h"
#include "game/gamestates/gamestates_demo_pilot.h"
#include "tests/game/support/state_tree_run.h"
#include "base/hr_time.h"
#include "tests/support/setting_guard.h"

class DemoRoad : public DemoDataSet {
protected:
    static constexpr const char* kLevelState = ".\\GameStateMain\\GameStateSingleGame\\GameStateLevel";

    // The start-up makes its screen on the device kind named ("headless":
    // the recorder, without a window; "gl": an SDL window with GL).
    explicit DemoRoad(const char* deviceKind = "headless");
    ~DemoRoad() override;

    // Frames of the seconds until the level state is active (at most 20
    // frames); whether it was reached.
    bool ReachLevel(float seconds = 0.02f);
    // The number of frames of the seconds.
    void Frames(int count, float seconds = 0.02f);

    xTest::eSetting<string> device;
    xTest::eSetting<bool> cursor{"vhprogramCursor", false};
    // The level named while the test runs, given back after it.
    xTest::eSetting<string> level{"vhDemoLevel", ""};
    StateTreeRun tree;
    std::unique_ptr<GameStates::DemoPilot> pilot;

private:

    const int64_t savedTickRate;
};
