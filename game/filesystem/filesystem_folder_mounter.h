#pragma once
// A mounter whose disk paths lie in one folder: the game's layout read from
// anywhere (an installation elsewhere, a test's folder), and that folder's
// whole content mounted as the game's data.
//
//     FileSystem::FolderMounterRes mounter("/opt/varnholt/data/");
//     FileSystem::MountResources(mounter);   // "/opt/varnholt/data/resource/resource.pak", ...
//
//     FileSystem::FolderMounterRes("mods/").MountAll();   // its files and ".pak" archives at "/"
#include <utility>

#include "base/string.h"
#include "game/filesystem/filesystem_mounter.h"
#include "game/game_api.h"

namespace FileSystem {

class GAME_API FolderMounterRes : public GameMounterRes {
public:
    explicit FolderMounterRes(string folder) : folder_(std::move(folder)) {}

    // Each as the game's mounter does, the disk path taken in the folder.
    void MountZip(const string& fileName, const string& resourceName, xIo::xRepository::FolderType type) override;
    void MountFolder(const string& fileName, const string& resourceName, xIo::xRepository::FolderType type,
                     bool setResourcePath) override;
    bool Exists(const string& fileName) override;

    // The folder's content at the repository root, of the game's own folder
    // type (merged XML files are merged), its ".pak" archives deciphered:
    // the archive stream factory goes to io first.
    void MountAll();

    // The disk path of a path in the folder.
    string InFolder(const string& fileName) const;

private:
    string folder_;
};

} // namespace FileSystem
