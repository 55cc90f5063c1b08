/*
 * Gives the console's static script base each command's name with its maker function, not a
 * finished atom.
 */
#include "game/utility/utility_console_commands.h"

#include "loombase/console_script.h"
#include "script/base.h"

namespace Utility {

void RegisterConsoleCommands(std::span<const ConsoleCommand> commands)
{
    for (const ConsoleCommand& command : commands)
        xConsole::StaticBase().AtomRegister(command.name, command.make);
}

}  // namespace Utility
