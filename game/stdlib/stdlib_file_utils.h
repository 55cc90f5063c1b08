#pragma once
// File-name utilities of the program.
//
//     string folder = FileUtils::GetExecutableFolder();      // "/opt/varnholt/bin"
//     string path = FileUtils::ExtractFilePath("a/b\\c.txt");  // "a/b"
#include "base/string.h"
#include "game/game_api.h"

namespace FileUtils {

// Everything before the last '\' or '/'; the empty text when there is none.
GAME_API string ExtractFilePath(const string& path);

// The folder of the program's executable, without a trailing separator.
GAME_API string GetExecutableFolder();

} // namespace FileUtils
