/*
 * Mounts the game's data into the resource repository at start-up, in a fixed order that decides
 * which version of a resource is the later one. MountResources installs the stream factory, the
 * merger and the filter, then runs MountDefault for the base game and MountExpansion for each
 * further edition. Packages and folders are reached through the IMounterRes passed in, so another
 * mounter can redirect the same sequence. The folder type handed along, 0 for the base game and
 * the edition number for an expansion, is what the merger and the filter decide by.
 */
#include "game/filesystem/filesystem_mount.h"

#include <algorithm>

#include "game/filesystem/filesystem_crypt_factory.h"
#include "game/filesystem/filesystem_mount_filter.h"
#include "game/filesystem/filesystem_xml_merger.h"
#include "game/gamestates/gamestates_command_line.h"
#include "game/gamestates/gamestates_editions.h"
#include "game/stdlib/stdlib_startup_log.h"

namespace FileSystem {
namespace {

// Every mount of the base game.
constexpr xIo::xRepository::FolderType kBaseGame = 0;
// The repository root.
const string kRoot;

// The disk folder that the base game's paths are relative to: the working
// folder, which the entry made the program's own.
const string kGamePath;

string Join(const string& folder, const string& path)
{
    // Without this case an empty folder would give "/resource/resource.pak", an absolute path
    // instead of one relative to the working folder.
    if (folder.empty())
        return path;
    return folder.back() == '/' ? folder + path : folder + "/" + path;
}

} // namespace

void MountPackageWithPatch(const string& packagePath, const string& resourceName, IMounterRes& mounter,
                           xIo::xRepository::FolderType type)
{
    // MountZip of the game's mounter reports a missing package as an error; asking first keeps an
    // absent one silent.
    if (mounter.Exists(packagePath))
        mounter.MountZip(packagePath, resourceName, type);
    // The last dot counts, as folder and file names hold dots too: "resource.std/resource.std.pak"
    // gives the patch "resource.std/resource.std_patch.pak".
    const size_t dot = packagePath.rfind('.');
    const string stem = packagePath.substr(0, dot);
    const string extension = dot == string::npos ? string() : string(packagePath.substr(dot + 1));
    const string patch = stem + "_patch." + extension;
    // Tested apart from the package, so a patch is mounted even when its package is absent. It
    // comes second so that its entries are the newer ones.
    if (mounter.Exists(patch))
        mounter.MountZip(patch, resourceName, type);
}

void MountDefault(IMounterRes& mounter, const string& gamePath, const string& localizationFolder)
{
    StdLib::StartupLog group("MountDefault");
    const string& l = localizationFolder;
    MountPackageWithPatch(Join(gamePath, "resource.std/resource.std.pak"), kRoot, mounter, kBaseGame);
    group.Step("resource.std");
    MountPackageWithPatch(Join(gamePath, "resource.editor/resource.editor.pak"), kRoot, mounter, kBaseGame);
    group.Step("resource.editor");
    MountPackageWithPatch(Join(gamePath, l + "/texts/texts.pak"), kRoot, mounter, kBaseGame);
    // Folders, unlike packages, are handed to the mounter with no Exists test before.
    mounter.MountFolder(Join(gamePath, l + "/texts/video"), "/video", kBaseGame, false);
    mounter.MountFolder(Join(gamePath, l + "/texts/Trellis"), "/Trellis", kBaseGame, false);
    group.Step("localization");
    MountPackageWithPatch(Join(gamePath, "resource/resource.pak"), kRoot, mounter, kBaseGame);
    mounter.MountFolder(Join(gamePath, "resource/video"), "/video", kBaseGame, false);
    group.Step("resource");
    mounter.MountFolder(Join(gamePath, l + "/sound/2d"), "/music", kBaseGame, false);
    mounter.MountFolder(Join(gamePath, l + "/sound/3d"), "/sound", kBaseGame, false);
    group.Step("resource.loc_sound");
    group.End();
}

void MountExpansion(IMounterRes& mounter, const string& resourceFolder, const string& localizationFolder,
                    xIo::xRepository::FolderType type)
{
    // The last expansion mounted gives the resource path.
    mounter.MountFolder(resourceFolder, kRoot, type, true);
    // Shares the root with the resource folder above and follows it, so the texts are the later
    // version where both hold a name.
    mounter.MountFolder(localizationFolder + "/texts", kRoot, type, false);
    mounter.MountFolder(localizationFolder + "/sound/2d", "/music", type, false);
    mounter.MountFolder(localizationFolder + "/sound/3d", "/sound", type, false);
}

void MountResources(IMounterRes& mounter)
{
    Crypt::RegisterStreamFactory();
    RegisterFileMergers();
    xIo::xRepository::RegisterMountFilter(new VhMountFilter());
    StdLib::StartupLog::Line("Selecting source: loadFromDVD=0 loadFromHDD=1");
    const string localization = GetEditionFolders(0).localization;
    StdLib::StartupLog group("MountResources from HDD");
    StdLib::StartupLog::Line("Original game path: " + kGamePath);
    MountDefault(mounter, kGamePath, localization);
    // Each expansion up to the selected one, in order, as its own folder type.
    const int last = std::min(g_commandLine.edition, editionCount - 1);
    // The edition number doubles as the folder type. With edition 2 selected, types 1 and 2 are
    // mounted in that order; with 0 or less the loop does not run and only the base game is there.
    for (int edition = 1; edition <= last; ++edition) {
        const EditionFolders& folders = GetEditionFolders(edition);
        MountExpansion(mounter, folders.resources, folders.localization, edition);
    }
    group.Step("expansion");
    group.End();
}

} // namespace FileSystem
