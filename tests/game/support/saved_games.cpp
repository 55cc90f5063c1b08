// Saving and loading whole games in tests.
#include "tests/game/support/saved_games.h"

#include <memory>

#include "io/name.h"
#include "io/repository.h"
#include "io/stream.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_location.h"
#include "scene/scene/scene_manager.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/scene_runner.h"

// Each file is read back through the repository after the runner has written it. The order is
// fixed, map first and state last, so two saves can be compared as plain text.
std::string SaveGame(const xTest::eSceneRunner& runner, const char* folder)
{
    const std::string root = std::string("/save/") + folder + "/";
    runner.Save(xIo::eResourceName(root));
    std::string text;
    for (const char* file : {"map", "game.mi", "state.sav"}) {
        // A file that gives no stream leaves "<no stream>" under its heading, so the text still
        // has three sections.
        std::unique_ptr<xIo::eStream> stream(
            xIo::GetStream(xIo::eResourceName(root + file), xIo::eModeRead, xIo::defaultBufferSize));
        text += std::string("== ") + file + "\n" + (stream ? Rest(*stream) : std::string("<no stream>"));
    }
    return text;
}

void RestoreGame(const char* folder)
{
    const std::string root = std::string("/save/") + folder + "/";
    xScene::eManager load(0);
    load.StateFile(xIo::eResourceName(root + "state.sav"));
    // The state file and the location are both set before Process runs the load.
    load.Prepare(xScene::eLocation(root + "game.mi"));
    load.Process();
    xScene::eScene::the->GameMode(true);
}
