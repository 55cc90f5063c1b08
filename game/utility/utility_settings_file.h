#pragma once
// The game's settings and table files (".set" under "/set/"): read once,
// from mods and designers, so a broken one is reported and the game goes on.
//
//     constexpr xDebug::eWhere kCargoFile{"AI/Behaviours/CaravanBehaviour", 0};
//     Utility::ReadSettingsFile(kCargoFile, "/set/caravans.set", [&](xIo::xSdl::eReader& reader) { ... });
//     Utility::WriteSettingsFile("/set/caravans.set", [&](xIo::xSdl::eWriter& writer) { ... });
//
// A missing file is read as nothing. What the read took before a fault
// stays taken: a loader fills its table as it reads.
#include <functional>

#include "base/debug.h"
#include "game/game_api.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}

namespace Utility {

// Opens the resource (when it exists) and runs read on it inside the
// outside-data guard; an engine error or a standard exception is reported
// at where, naming the file. True when the read ran to its end.
GAME_API bool ReadSettingsFile(const xDebug::eWhere& where, const char* path,
                               const std::function<void(xIo::xSdl::eReader&)>& read);

// Runs write on a writer and puts its text in the resource's file, which
// stays whole until the new text is complete; the repository reads the new
// file from then on. False when the resource has no file or it cannot be
// written.
GAME_API bool WriteSettingsFile(const char* path, const std::function<void(xIo::xSdl::eWriter&)>& write);

} // namespace Utility
