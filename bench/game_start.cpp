// The game benchmarks' start, once for the whole program.
#include "bench/game_start.h"

#include "game/engine_control/engine_control_registration.h"
#include "game/gamestates/gamestates_application.h"
#include "tests/support/start_modules.h"

void StartGameOnce()
{
    // The initializer of a function static runs once, comma operands left to right, so modules
    // come before registrations.
    static const bool started = (xTest::CreateStartModules(), Game::RegisterAll(), true);
    (void)started;
}

void StartGameWithGlobalsOnce()
{
    // Reuses StartGameOnce, so an earlier plain start is not repeated.
    static const bool started = (StartGameOnce(), Game::Application::Instance().CreateGlobalObjects(), true);
    (void)started;
}
