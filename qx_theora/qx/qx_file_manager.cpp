/*
 * Starts and stops the file manager and directs each path to the drive that takes it. A single
 * static pointer holds the implementation, which is also the list of drives; the public calls test
 * it first. findDrive walks that list, and opening and converting paths build on it. _init must
 * come before the other calls, and _term deletes the drives with the implementation, so drive
 * pointers must not be used after it. The pointer is changed without a lock.
 */
#include "qx_theora/qx/qx_file_manager.h"

#include "qx_theora/qx/internal/qx_file_log.h"
#include "qx_theora/qx/internal/qx_file_manager_access.h"
#include "qx_theora/qx/internal/qx_user_folders.h"
#include "qx_theora/qx/qx_drive.h"
#include "qx_theora/qx/qx_drive_translate.h"
#include "qx_theora/qx/qx_file_manager_posix.h"
#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

// The started implementation (the manager's current pointer).
FileManagerImp* startedManager = nullptr;

// The implementation, reported when the manager is not started.
FileManagerImp* started(const char* function)
{
    // The report does not replace the check: callers still get null and must return.
    if (startedManager == nullptr)
        QX_REPORT(function, "false", "File manager was not inited");
    return startedManager;
}

} // namespace

List<Drive>* internal::startedDriveList() { return startedManager; }

FileManagerImp* FileManager::implementation() { return startedManager; }

bool FileManager::_init()
{
    if (startedManager != nullptr) {
        // A second start changes nothing and is not counted, so one _term ends the manager however
        // often _init was called.
        QX_REPORT("qx::FileManager::_init", "false", "Secondary initialization");
        return true;
    }
    FileManagerImpPosix* manager = new FileManagerImpPosix;
    if (manager == nullptr || !manager->ready()) {
        delete manager;
        logJoined(logWarning, "qx::FileManager::_init", "Can't create/initialize file implementation", nullptr);
        return false;
    }
    // Must be set before drives are made: a DriveTranslate looks for its target through findDrive,
    // which needs the started manager.
    startedManager = manager;
    if (!manager->registerAllDrives()) {
        logJoined(logWarning, "qx::FileManager::_init", "Can't register standard drives", nullptr);
        // Removes the drives registered before the failure and clears the pointer, so _init can be
        // tried again.
        _term();
        return false;
    }
    // Comes after the standard drives because one of them has to hold the program's folder. A
    // failure is logged and the manager still starts, just without "exe:".
    if (!createTranslateDisk("exe", internal::moduleFolder()))
        logJoined(logWarning, "qx::FileManager::_init", "Translation path 'exe:' can't be assigned", nullptr);
    return true;
}

void FileManager::_term()
{
    if (startedManager == nullptr) {
        QX_REPORT("qx::FileManager::_term", "false", "Secondary shutdown");
        return;
    }
    FileManagerImp* manager = startedManager;
    // The drives go while the pointer is still set, so code that runs during their deletion can
    // reach the manager. The pointer is cleared before the implementation itself goes.
    manager->deleteAllObjects();
    startedManager = nullptr;
    delete manager;
}

Drive* FileManager::findDrive(const Path& path)
{
    FileManagerImp* manager = started("qx::FileManager::findDrive");
    if (manager == nullptr)
        return nullptr;
    // List order decides when several drives would accept the same path.
    for (ListEnumerator<Drive> drive(*manager); drive.valid(); drive.next()) {
        if (drive.get()->_isPathAccepted(path))
            return drive.get();
    }
    return nullptr;
}

bool FileManager::convertToFullPath(Path& path)
{
    FileManagerImp* manager = started("qx::FileManager::convertToFullPath");
    if (manager == nullptr)
        return false;
    if (path.empty()) {
        QX_REPORT("qx::FileManager::convertToFullPath", "FALSE", "Wrong agruments");
        return false;
    }
    // A path that a drive accepts is full already or has a prefix. "exe:/a.txt" becomes "a.txt" in
    // the program's folder, while "/tmp/a.txt" stays as it is.
    if (Drive* drive = findDrive(path)) {
        if ((drive->getCaps() & DRIVE_CAP_TRANSLATE) != 0) {
            // translateFullName writes its output while holding the name by reference, so the name
            // is copied to keep the two apart.
            const Path name = path;
            drive->translateFullName(path, name);
        }
        return true;
    }
    // No drive took the path, so it is treated as relative and looked up again once joined to the
    // current folder. The path may have changed even when the answer is false.
    return manager->makeAbsolutePath(path) && findDrive(path) != nullptr;
}

StreamRead* FileManager::openFileRead(const Path& path)
{
    if (started("qx::FileManager::openFileRead") == nullptr)
        return nullptr;
    // The path is used as given. A relative one such as "a.txt" has to go through
    // convertToFullPath first, or no drive may accept it.
    Drive* drive = findDrive(path);
    if (drive == nullptr || (drive->getCaps() & DRIVE_CAP_READ) == 0)
        return nullptr;
    // The drive gets the path with its prefix, since a translating drive replaces it itself.
    return drive->openRead(path, 1, FILE_OPEN_EXISTING);
}

StreamWrite* FileManager::openFileWrite(const Path& path)
{
    if (started("qx::FileManager::openFileWrite") == nullptr)
        return nullptr;
    Drive* drive = findDrive(path);
    if (drive == nullptr) {
        logJoined(logWarning, "qx::FileManager::openFileWrite", "Cannot open file for writing: unable to find drive - ",
                  path.getStr());
        return nullptr;
    }
    if ((drive->getCaps() & DRIVE_CAP_WRITE) == 0) {
        logJoined(logWarning, "qx::FileManager::openFileWrite", "Cannot open file for writing: drive is read-only - ",
                  path.getStr());
        return nullptr;
    }
    return drive->openWrite(path, 0, FILE_OPEN_CREATE_ALWAYS);
}

bool FileManager::createTranslateDisk(const String<4>& prefix, const Path& folder)
{
    if (started("qx::FileManager::createTranslateDisk") == nullptr)
        return false;
    if (prefix.size() != 3)
        QX_REPORT("qx::FileManager::createTranslateDisk", "prefix.size() == 3", "Wrong prefix length");
    DriveTranslate* drive = new DriveTranslate(folder.getStr(), prefix.getStr());
    if (drive == nullptr)
        return false;
    // Capabilities of 0 mean that no drive holds the folder. On success the drive is left alive
    // with no pointer kept here, and _term deletes it with the others.
    if (drive->getCaps() != 0)
        return true;
    delete drive;
    return false;
}

} // namespace qx
