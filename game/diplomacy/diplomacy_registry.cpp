// The kingdoms' console commands, in one ordered table.
#include "game/diplomacy/diplomacy_registry.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_health_manager.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/engine_control/engine_control_scene_kind.h"
#include "loombase/console_script.h"
#include "script/base.h"

namespace Game {
namespace {

struct Row {
    const char* name;
    xScript::eAtom* (*make)();
};

constexpr Row kCommands[] = {
    {"vhGlobalHealthLock", &HealthManager::MakeLockCommand},
};

}  // namespace

// The kingdoms' scene-extender kinds, in this order.
const xScene::eExtender::eStaticInfo Kingdoms::static_info(
    "kingdoms", &MakeSceneExtender<Kingdoms>, &xScene::eExtender::SE_Dummy, kAtStart);
const xScene::eExtender::eStaticInfo Diplomacy::static_info(
    "diplomacy", &MakeSceneExtender<Diplomacy>, &xScene::eExtender::SE_Dummy, kAtStart);

void RegisterDiplomacy()
{
    static const bool registered = [] {
        for (const Row& row : kCommands)
            xConsole::StaticBase().AtomRegister(row.name, row.make);
        return true;
    }();
    (void)registered;
}

}  // namespace Game
