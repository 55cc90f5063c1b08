#pragma once
// The game's resource mounting at start-up: the base game's packages and
// folders, then each expansion edition up to the selected one, through a
// mounter, with the archive stream factory, the XML file merger and the
// editions' mount filter installed first.
//
//     FileSystem::GameMounterRes mounter;
//     FileSystem::MountResources(mounter);          // once, from the start-up
//     // "resource/resource.pak" then "resource/resource_patch.pak" at "/", ...
//
// Every mount goes to the start-up log. A package or patch that is not
// there is passed over in silence.
#include "base/string.h"
#include "game/filesystem/filesystem_mounter.h"
#include "game/game_api.h"

namespace FileSystem {

// The whole start-up mounting for the edition of the command-line record.
GAME_API void MountResources(IMounterRes& mounter);
// The base game: its packages, their patches and its folders, all of
// folder type 0, the paths joined to gamePath.
GAME_API void MountDefault(IMounterRes& mounter, const string& gamePath, const string& localizationFolder);
// One expansion: its resource folder at the root (it becomes the resource
// path), its texts at the root, its sounds at "/music" and "/sound".
GAME_API void MountExpansion(IMounterRes& mounter, const string& resourceFolder, const string& localizationFolder,
                             xIo::xRepository::FolderType type);
// The package when it exists, then its patch ("a/b.pak" gives
// "a/b_patch.pak") when that exists, both at the resource name.
GAME_API void MountPackageWithPatch(const string& packagePath, const string& resourceName, IMounterRes& mounter,
                                    xIo::xRepository::FolderType type);

} // namespace FileSystem
