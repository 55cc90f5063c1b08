#pragma once
// A scene run without a window: a location loaded in game mode, quants run
// frame by frame as the main loop runs them, the state stored, and the sync
// checksum of the scene at the end printed and handed back.
//
//     xTest::eSceneRun run = xTest::RunScene(xScene::eLocation("Map1:Mis"), 1000, "/save/t/state.sav");
//     EXPECT_EQ(run.checksum, xTest::RunScene(...).checksum);
#include <cstdint>
#include <iosfwd>

#include "base/string.h"
#include "io/name.h"
#include "scene/scene/scene_location.h"

namespace xTest {

struct eSceneRun {
    uint32_t checksum = 0;
    // The game time when the run ended, in milliseconds.
    uint32_t time = 0;
};

// Loads the location (closing any scene), runs the quants in frames of 16
// to 35 milliseconds, stores the state when stateFile is not empty, writes
// "checksum 0x........" to out (when given) and closes the scene.
eSceneRun RunScene(const xScene::eLocation& location, int quants, const xIo::eResourceName& stateFile,
                   std::ostream* out = nullptr);

}  // namespace xTest
