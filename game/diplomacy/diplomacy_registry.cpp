// The kingdoms' console commands, in one ordered table.
#include "game/diplomacy/diplomacy_registry.h"

#include "base/console.h"
#include "game/diplomacy/diplomacy_health_manager.h"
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
