// The selection's registrations, in one ordered table.
#include "game/entityselect/entityselect_registry.h"

#include "game/entityselect/entityselect_magnet_pick.h"
#include "loombase/console_script.h"
#include "script/base.h"

namespace Game {
namespace {

struct Command {
    const char* name;
    xScript::eAtom* (*make)();
};

constexpr Command kCommands[] = {
    {"vhMagnetCursorArea", &MagnetSelection::MakeCursorAreaCommand},
    {"vhMagnetCursorUnitArea", &MagnetSelection::MakeUnitAreaCommand},
    {"vhMagnetCursorChestArea", &MagnetSelection::MakeChestAreaCommand},
    {"vhMagnetCursorBuildAreaCoeff", &MagnetSelection::MakeBuildAreaCoeffCommand},
    {"s_magnetSelectionDbgInfo", &MagnetSelection::MakeDebugInfoCommand},
};

}  // namespace

void RegisterEntitySelect()
{
    static const bool commands = []() -> bool {
        for (const Command& command : kCommands)
            xConsole::StaticBase().AtomRegister(command.name, command.make);
        return true;
    }();
    (void)commands;
}

}  // namespace Game
