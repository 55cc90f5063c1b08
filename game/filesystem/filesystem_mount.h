#pragma once
// The game's resource mounting.
//
//     FileSystem::MountResources("/opt/varnholt/data/");   // its files and ".pak" archives at "/"
#include "game/game_api.h"

namespace FileSystem {

// The folder's content is mounted at the root, deciphering its ".pak"
// archives: the archive stream factory goes to io first.
GAME_API void MountResources(const char* folder);

} // namespace FileSystem
