/*
 * Prefixes names with the mounter's folder and passes them on to GameMounterRes. MountAll mounts
 * the folder itself at the root.
 */
#include "game/filesystem/filesystem_folder_mounter.h"

#include "game/filesystem/filesystem_crypt_factory.h"

namespace FileSystem {
namespace {

// The folder type of the game's own data: merged XML files are merged.
constexpr xIo::xRepository::FolderType kGameFolder = 1;

} // namespace

string FolderMounterRes::InFolder(const string& fileName) const
{
    // No slash is added beside an empty part: an empty folder leaves "a.pak" relative instead of
    // making it "/a.pak".
    if (folder_.empty() || fileName.empty())
        return folder_ + fileName;
    return folder_.back() == '/' ? folder_ + fileName : folder_ + "/" + fileName;
}

void FolderMounterRes::MountZip(const string& fileName, const string& resourceName, xIo::xRepository::FolderType type)
{
    GameMounterRes::MountZip(InFolder(fileName), resourceName, type);
}

void FolderMounterRes::MountFolder(const string& fileName, const string& resourceName,
                                   xIo::xRepository::FolderType type, bool setResourcePath)
{
    GameMounterRes::MountFolder(InFolder(fileName), resourceName, type, setResourcePath);
}

bool FolderMounterRes::Exists(const string& fileName)
{
    // Names are relative to the folder; with folder "data", "data/a.pak" would become
    // "data/data/a.pak".
    return GameMounterRes::Exists(InFolder(fileName));
}

void FolderMounterRes::MountAll()
{
    // Must come before the mount, so its archives open through the factory.
    Crypt::RegisterStreamFactory();
    MountFolder("", "/", kGameFolder, false);
}

} // namespace FileSystem
