#include "game/filesystem/filesystem_mounter.h"

#include "game/stdlib/stdlib_file_utils.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "io/folders.h"

namespace FileSystem {
namespace {

constexpr xDebug::eWhere kPackageMissing{"FileSystem/GameMounterRes", 0};

} // namespace

IMounterRes::~IMounterRes() = default;

void GameMounterRes::MountZip(const string& fileName, const string& resourceName, xIo::xRepository::FolderType type)
{
    // A missing package is a broken installation, not a reason to stop: the
    // start-up goes on with what is there.
    // The own test, not an override's: the name is already the disk path.
    if (!GameMounterRes::Exists(fileName)) {
        Game::ReportError(kPackageMissing, "Package file " + fileName + " not found!");
        return;
    }
    xIo::xRepository::MountZip(xIo::eName<xIo::eFileNameTag>(fileName), xIo::eName<xIo::eResourceNameTag>(resourceName),
                               type);
    StdLib::StartupLog::FlatLine("Mounting pak " + fileName + " as '" + resourceName + "'");
}

void GameMounterRes::MountFolder(const string& fileName, const string& resourceName,
                                 xIo::xRepository::FolderType type, bool setResourcePath)
{
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(fileName), xIo::eName<xIo::eResourceNameTag>(resourceName),
                            type);
    StdLib::StartupLog::FlatLine("Mounting folder " + fileName + " as '" + resourceName + "'");
    if (!setResourcePath)
        return;
    xIo::ResourcePath(xIo::eName<xIo::eFileNameTag>(fileName));
    StdLib::StartupLog::FlatLine("Set resource path folder: " + fileName);
}

bool GameMounterRes::Exists(const string& fileName)
{
    return FileUtils::FileExists(fileName.c_str());
}

} // namespace FileSystem
