// The console's log output that also feeds the std log.
#include "game/world/world_console_logger.h"

#include "game/stdlib/stdlib_log.h"

namespace Game {

ConsoleLogger::ConsoleLogger() : previous_(xConsole::GetLog()) { xConsole::SetOutput(xConsole::GetDisplay(), this); }

ConsoleLogger::~ConsoleLogger() { xConsole::SetOutput(xConsole::GetDisplay(), previous_); }

void ConsoleLogger::Write(const string& text)
{
    if (previous_)
        previous_->Write(text);
    StdLib::LogManager::StdLog() << text;
}

}  // namespace Game
