#pragma once
// Copies every text the console writes to its log output into the game's
// std log too. It installs itself as the console's log output while it
// lives, passing each text on to the output it replaced, and puts that one
// back when destroyed; loggers nest when destroyed in reverse order.
//
//     Game::ConsoleLogger logger;                 // the application owns one
//     xConsole::GetLog()->Write("saved\n");      // previous output and std log
#include "base/console.h"
#include "game/game_api.h"

namespace Game {

class GAME_API ConsoleLogger : public xConsole::eOutput {
public:
    ConsoleLogger();
    ~ConsoleLogger() override;
    ConsoleLogger(const ConsoleLogger&) = delete;
    ConsoleLogger& operator=(const ConsoleLogger&) = delete;

    // To the previous log output when there was one, then to the std log.
    void Write(const string& text) override;

private:
    xConsole::eOutput* previous_;
};

}  // namespace Game
