#pragma once
// What the start-up mounting mounts with: packages and disk folders entered
// into the resource repository, each written to the start-up log.
//
//     FileSystem::GameMounterRes mounter;
//     if (mounter.Exists("resource/resource.pak"))
//         mounter.MountZip("resource/resource.pak", "", 0);       // "Mounting pak resource/resource.pak as ''"
//     mounter.MountFolder("resource.expansion_1", "", 1, true);   // and the resource path
//
// Disk paths are the mounter's: the game's are relative to the working
// folder; a FolderMounterRes puts them in a folder of its own.
#include "base/string.h"
#include "game/game_api.h"
#include "io/repository.h"

namespace FileSystem {

class GAME_API IMounterRes {
public:
    virtual ~IMounterRes();
    // The package's members under the resource name; a package that does not
    // exist is reported ("Package file <name> not found!") and skipped.
    virtual void MountZip(const string& fileName, const string& resourceName, xIo::xRepository::FolderType type) = 0;
    // The folder's files under the resource name; with setResourcePath the
    // folder also becomes the resource path.
    virtual void MountFolder(const string& fileName, const string& resourceName, xIo::xRepository::FolderType type,
                             bool setResourcePath) = 0;
    // Whether anything stands at the disk path.
    virtual bool Exists(const string& fileName) = 0;
};

class GAME_API GameMounterRes : public IMounterRes {
public:
    void MountZip(const string& fileName, const string& resourceName, xIo::xRepository::FolderType type) override;
    void MountFolder(const string& fileName, const string& resourceName, xIo::xRepository::FolderType type,
                     bool setResourcePath) override;
    bool Exists(const string& fileName) override;
};

} // namespace FileSystem
