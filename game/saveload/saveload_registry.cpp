// The saves' registrations, in one ordered table.
#include "game/saveload/saveload_registry.h"

#include "base/console.h"
#include "base/set.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "game/saveload/saveload_minimap.h"
#include "game/saveload/saveload_minimap_listener.h"
#include "game/user/user_profile_console.h"
#include "loombase/console_script.h"
#include "script/base.h"

namespace Game {
namespace {

using SaveLoad::SceneSaveMiniMapListener;

// Publishes the saves' scene extender, console commands and disable switch. The extender's
// static_info is a static object of the program, while the commands and the switch wait for the
// first RegisterSaveLoad call, which walks a table pairing each name with the function that makes
// its atom.
struct CommandRow {
    const char* name;
    xScript::eAtom* (*make)();
};

constexpr CommandRow kCommands[] = {
    {"vhSaveMinimap", &SceneSaveMiniMapListener::MakeSaveCommand},
    {"vhMakeScreenshot", &SceneSaveMiniMapListener::MakeScreenshotCommand},
    {"vhMinimapSize", &SceneSaveMiniMapListener::MakeSizeCommand},
};

}  // namespace

const xScene::eExtender::eStaticInfo SceneSaveMiniMapListener::static_info(
    "save_map_minimap", &MakeSceneExtender<SceneSaveMiniMapListener>, &xScene::eExtender::SE_Dummy, kAtStart);

void RegisterSaveLoad()
{
    // The initialiser of a local static runs once, so a second call does not register the names
    // again.
    static const bool registered = [] {
        for (const CommandRow& row : kCommands)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        return true;
    }();
    (void)registered;
    // Static so that the switch object outlives this call; MakeMinimap reads the variable handed
    // to it.
    static const xSet::eSet<bool> disable("vhMinimapSaveDisable", xSet::eOver(), SaveLoad::minimapSaveDisable);
    (void)disable;
    ProfileConsole::Register();
}

}  // namespace Game
