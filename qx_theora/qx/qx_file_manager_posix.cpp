/*
 * Sets up the drives and translated paths of a POSIX system and carries out copying and path
 * resolution through system calls. The constructor joins the window-message list, so volume
 * messages arrive in onMessage, which turns each letter named in the record into an onDiskChange
 * call. Drives are made once by registerAllDrives, and later volume changes only mount or unmount
 * them.
 */
#include "qx_theora/qx/qx_file_manager_posix.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/file_system.h"
#include "qx_theora/qx/internal/qx_file_log.h"
#include "qx_theora/qx/internal/qx_user_folders.h"
#include "qx_theora/qx/qx_drive_local.h"
#include "qx_theora/qx/qx_drive_network.h"
#include "qx_theora/qx/qx_file_manager.h"

namespace qx {

namespace {

// The letters present: this system has none.
constexpr uint32_t logicalDriveMask = 0;

} // namespace

FileManagerImpPosix::FileManagerImpPosix()
{
    windowMsgListeners().add(this);
    _ready = 1;
}

bool FileManagerImpPosix::registerAllDrives()
{
    // Each letter gets a drive object even when its bit is clear, so onDiskChange has one to mount
    // later. 'C' tests bit 2; with a mask of 0 no letter is mounted here.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        DriveLocal* drive = new DriveLocal(letter);
        if (drive != nullptr && (logicalDriveMask & (1u << (letter - 'A'))) != 0)
            drive->mountDrive();
    }
    if (DriveLocal* root = new DriveLocal(DriveLocal::rootLetter))
        root->mountDrive();
    if (!FileManager::createTranslateDisk("doc", internal::documentsFolder()))
        logJoined(logWarning, "qx::FileManagerImpPosix::registerAllDrives", "Translation path 'doc:' can't be assigned",
                  nullptr);
    if (!FileManager::createTranslateDisk("set", internal::localDataFolder()))
        logJoined(logWarning, "qx::FileManagerImpPosix::registerAllDrives", "Translation path 'set:' can't be assigned",
                  nullptr);
    if (!FileManager::createTranslateDisk("tmp", internal::temporaryFolder()))
        logJoined(logWarning, "qx::FileManagerImpPosix::registerAllDrives", "Translation path 'tmp:' can't be assigned",
                  nullptr);
    new DriveNetwork; // joins the list; a failure was reported
    return true;
}

int32_t FileManagerImpPosix::copyFile(const Path& source, const Path& target)
{
    struct stat status;
    // A target that can't be queried, such as one that doesn't exist yet, skips both checks and
    // goes straight to the copy.
    if (::stat(target.getStr(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return FILE_ERROR_IS_DIRECTORY;
        if ((status.st_mode & S_IWUSR) == 0)
            ::chmod(target.getStr(), (status.st_mode & 07777) | S_IWUSR); // a read-only target is made writable
    }
    // Cleared first so that the logged number can't be left over from an earlier call.
    errno = 0;
    if (xPlatform::CopyFile(source.getStr(), target.getStr(), true))
        return FILE_OK;
    String<1024> text("CopyFile() failed with error ");
    text.appendInt(errno);
    logText(logWarning, __FILE_NAME__, __LINE__, "qx::FileManagerImpPosix::copyFile", "Qx", text.getStr());
    return FILE_ERROR_NOT_FOUND;
}

bool FileManagerImpPosix::makeAbsolutePath(Path& path)
{
    char current[260];
    if (::getcwd(current, sizeof current) == nullptr)
        return false;
    path = combinePath(current, path.getStr());
    return true;
}

bool FileManagerImpPosix::onMessage(const WindowMessage& message)
{
    // The second value is used as a pointer below, so zero is turned away before the cast.
    if (message.message != deviceChangeMessage ||
        (message.first != deviceArrival && message.first != deviceRemoveComplete) || message.second == 0)
        return false;
    const VolumeChange* change = reinterpret_cast<const VolumeChange*>(message.second);
    if (change->deviceType != deviceTypeVolume)
        return false;
    // One message can name several letters: a mask of 5 has bits 0 and 2 set and reports 'A' and
    // 'C'.
    for (int32_t bit = 0; bit < 26; ++bit) {
        if ((change->unitMask & (1u << bit)) != 0)
            onDiskChange(static_cast<char>('A' + bit), message.first == deviceArrival);
    }
    return false;
}

} // namespace qx
