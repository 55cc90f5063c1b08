#pragma once
// The game benchmarks' start, once for the whole program: the start-up
// modules and the game's registrations, and where a benchmark asks for
// them, the application's global objects.
//
//     StartGameOnce();                  // modules and registrations
//     StartGameWithGlobalsOnce();       // and the global objects, once
//     Game::Application::Instance().CreateGlobalObjects();   // again per world

// The start-up modules and the game's registrations, the first call only.
void StartGameOnce();
// StartGameOnce, then the application's global objects, the first call only.
void StartGameWithGlobalsOnce();
