// The headless scene run.
#include "tests/support/scene_runner.h"

#include <cstdio>
#include <ostream>

#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_quant_control.h"
#include "scene/scene/scene_syncer.h"
#include "tests/scene/scene/quant_frames.h"

namespace xTest {

eSceneRun RunScene(const xScene::eLocation& location, int quants, const xIo::eResourceName& stateFile,
                   std::ostream* out)
{
    xScene::eManager(xScene::eManager::M_GAME_MODE).Prepare(location).Process();
    eQuantFrames frames;
    for (int quant = 0; quant < quants; ++quant)
        frames.Quant(16 + quant % 20);
    if (!stateFile.empty()) {
        xScene::eManager store(xScene::eManager::M_STORE | xScene::eManager::M_NO_EVENTS);
        store.StateFile(stateFile);
        store.Process();
    }
    eSceneRun run;
    eSyncer syncer;
    xScene::eScene::the->Sync(syncer);
    run.checksum = syncer.CRC().Value();
    run.time = xScene::eQuantControl::Get()->Time();
    xScene::Close();
    if (out) {
        char text[32];
        std::snprintf(text, sizeof text, "checksum 0x%08x\n", run.checksum);
        *out << text;
    }
    return run;
}

}  // namespace xTest
