#pragma once
// The program's road on the demo data set, in the benchmark's process: the
// set built once into a folder of its own (the program's folder), which is
// the working folder while a road lives, so that the start-up mounts its
// package as the program's does; the profile in a folder beside it, kept
// from road to road (the shader cache stays warm); the state tree as the
// game's tests run it (tests/game/support/state_tree_run.h) with the demo
// road's pilot made after its manager; the engine start-up on the device
// kind named; then the program's frames (the application's Working) one by
// one. Its end frees what the start-up made, as a test of the road does,
// so that the next road starts afresh (the GUI, made once a process,
// stays).
//
//     xBench::eDemoRoad road("gl");   // up to the start-up
//     road.Frame();                   // the first drawn frame
//     road.ReachLevel(200);           // the pilot's way into the level
#include <memory>
#include <string>

namespace xBench {

class eDemoRoad {
public:
    static constexpr const char* kLevelState = ".\\GameStateMain\\GameStateSingleGame\\GameStateLevel";

    // The start-up on "gl", "headless" or an added back end ("tee").
    explicit eDemoRoad(const char* deviceKind);
    ~eDemoRoad();
    eDemoRoad(const eDemoRoad&) = delete;
    eDemoRoad& operator=(const eDemoRoad&) = delete;

    // Whether the start-up made a screen with a device.
    bool Ready() const;
    // One frame of the program; false once it asks to quit.
    bool Frame();
    // Frames until the level state is active, at most frames of them;
    // whether it was reached.
    bool ReachLevel(int frames);
    // The deepest active state's full name.
    std::string Active() const;
    // The screen at 1024 x 768, as the program's window opens on the
    // reference display; false when there is no such mode.
    static bool SetScreen1024x768();

    // The folder the set was built into (built on the first call), and the
    // archive key of its package.
    static const std::string& SetFolder();
    static std::string SetKey();

private:
    struct eState;
    std::unique_ptr<eState> state_;
};

}  // namespace xBench
