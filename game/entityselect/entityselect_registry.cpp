// The selection's registrations, in one ordered table.
#include "game/entityselect/entityselect_registry.h"

#include "game/entityselect/entityselect_magnet_pick.h"
#include "game/utility/utility_console_commands.h"

namespace Game {
namespace {

// Each row ties a console name to the function that makes its command. Nothing checks the pairing,
// so a swapped row would quietly set another value.
constexpr Utility::ConsoleCommand kCommands[] = {
    {"vhMagnetCursorArea", &MagnetSelection::MakeCursorAreaCommand},
    {"vhMagnetCursorUnitArea", &MagnetSelection::MakeUnitAreaCommand},
    {"vhMagnetCursorChestArea", &MagnetSelection::MakeChestAreaCommand},
    {"vhMagnetCursorBuildAreaCoeff", &MagnetSelection::MakeBuildAreaCoeffCommand},
    {"s_magnetSelectionDbgInfo", &MagnetSelection::MakeDebugInfoCommand},
};

}  // namespace

void RegisterEntitySelect()
{
    // The initializer of a function-local static runs once, so further calls of
    // RegisterEntitySelect do not register the commands again.
    static const bool commands = []() -> bool {
        Utility::RegisterConsoleCommands(kCommands);
        return true;
    }();
    (void)commands;
}

}  // namespace Game
