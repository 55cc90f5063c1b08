#pragma once
// Where a file named on the console may be written: inside the profile
// folder only, never through "..", an absolute path, a drive or a link.
//
//     const std::optional<string> file = Game::EngineControl::ConsoleOutputPath("stats.txt");
//     if (!file) return;   // "Can't create stream stats.txt" was warned
#include <optional>

#include "base/string.h"

namespace Game::EngineControl {

// The disk path in the profile folder for the console's relative name
// ('\' or '/' between components); nullopt, after the level-2 warning
// "Can't create stream " + name, for an empty name, an absolute or drive
// path, a ".." component, or a component that is a symbolic link.
std::optional<string> ConsoleOutputPath(const string& name);

}  // namespace Game::EngineControl
