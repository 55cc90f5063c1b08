/*
 * Carries out the file and folder operations of the local drive, one or a few POSIX calls each,
 * and turns their outcome into the library's result codes. Names go to the system as they come:
 * nothing here translates them or checks that the drive is mounted or accepts them. The methods
 * share no state, so they can be called in any order. The date methods use the two checks at the
 * top, one for the calendar fields and one for the date kind. Output parameters are written just
 * before success is returned, so a failed call leaves them as they were.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "qx_theora/qx/internal/qx_file_handle.h"
#include "qx_theora/qx/qx_drive_local.h"
#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

// Whether date holds a calendar time a file can carry.
bool validDate(const DateTime& date)
{
    // The upper bound for seconds is 59, so a leap second written as 60 is refused.
    return date.msecond <= 999 && date.second <= 59 && date.minute <= 59 && date.hour <= 23 && date.day >= 1 &&
           date.day <= 31 && date.month >= 1 && date.month <= 12 && date.year >= 1601;
}

// Whether type is one of the three date kinds; another is reported.
bool validDateType(FileDateType type, const char* function)
{
    if (type >= FILE_DATE_CREATION && type <= FILE_DATE_ACCESS)
        return true;
    // The caller's name is passed in so that the report points at the method that got the wrong
    // value.
    QX_REPORT(function, "false", "Wrong FileDateType parameter");
    return false;
}

} // namespace

int32_t DriveLocal::moveFile(const Path& oldName, const Path& newName)
{
    // A move never replaces a file that is there.
    struct stat status;
    // rename would silently replace a file at the new name, hence this look first. lstat does not
    // follow links, so a link that leads nowhere also counts as taken.
    if (::lstat(newName.getStr(), &status) == 0)
        return FILE_ERROR_FAILED;
    return ::rename(oldName.getStr(), newName.getStr()) == 0 ? FILE_OK : FILE_ERROR_FAILED;
}

int32_t DriveLocal::deleteFile(const Path& name)
{
    // unlink takes away the name, or the link itself and not what it points to. A file that is
    // still open stays usable through its open handles.
    return ::unlink(name.getStr()) == 0 ? FILE_OK : FILE_ERROR_FAILED;
}

int32_t DriveLocal::createDirectory(const Path& name, bool withParents)
{
    struct stat status;
    // A folder that already exists counts as success, but a plain file of that name does not.
    // errno is read right after mkdir, before another call can change it.
    if (::mkdir(name.getStr(), 0777) == 0 ||
        (errno == EEXIST && ::stat(name.getStr(), &status) == 0 && S_ISDIR(status.st_mode)))
        return FILE_OK;
    if (!withParents)
        return FILE_ERROR_FAILED;
    const Path parent = removeFilename(name.getStr());
    // Each step up must give a shorter path, otherwise the recursion would not end.
    if (parent.empty() || parent.size() >= name.size())
        return FILE_ERROR_FAILED; // nothing left to build
    const int32_t result = createDirectory(parent, true);
    if (result != FILE_OK)
        return result;
    // The parent exists now, so the folder that failed at first is tried again. For "/a/b/c" with
    // just "/a" present, "b" is made by the inner call and "c" here.
    return ::mkdir(name.getStr(), 0777) == 0 ? FILE_OK : FILE_ERROR_FAILED;
}

int32_t DriveLocal::removeDirectory(const Path& name)
{
    // rmdir refuses a folder that still has entries, so contents have to be deleted first.
    return ::rmdir(name.getStr()) == 0 ? FILE_OK : FILE_ERROR_FAILED;
}

int32_t DriveLocal::fileExists(const Path& name)
{
    struct stat status;
    // Folders count as existing too. stat follows links, so a link without a target is not found,
    // and neither is a path that may not be searched.
    return ::stat(name.getStr(), &status) == 0 ? FILE_OK : FILE_ERROR_NOT_FOUND;
}

int32_t DriveLocal::getFileAttrib(const Path& name, uint32_t& attributes)
{
    struct stat status;
    if (::stat(name.getStr(), &status) != 0)
        return FILE_ERROR_NOT_FOUND;
    attributes = fileAttributes(status, getFilename(name.getStr()).getStr());
    return FILE_OK;
}

int32_t DriveLocal::setFileAttrib(const Path& name, uint32_t attributes)
{
    // Only the read-only bit has a counterpart: the write permissions.
    struct stat status;
    if (::stat(name.getStr(), &status) != 0)
        return FILE_ERROR_NOT_FOUND;
    // Drops the file type bits and keeps the permissions with the set-id and sticky bits, which
    // chmod takes back unchanged.
    mode_t mode = status.st_mode & 07777;
    // Setting the bit removes write permission for everyone, clearing it gives it back to the
    // owner alone: 0664 becomes 0444 and then 0644. Other attribute bits are ignored without an
    // error.
    mode = (attributes & FILE_ATTR_READONLY) != 0 ? mode & ~(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
    return ::chmod(name.getStr(), mode) == 0 ? FILE_OK : FILE_ERROR_NOT_FOUND;
}

int32_t DriveLocal::getFileSize(const Path& name, int32_t& size)
{
    struct stat status;
    if (::stat(name.getStr(), &status) != 0)
        return FILE_ERROR_FAILED;
    if (S_ISDIR(status.st_mode))
        return FILE_ERROR_NOT_FOUND;
    // Sizes are 32-bit and signed: from 2 GB a file is too big to load.
    if (status.st_size > INT32_MAX)
        return FILE_ERROR_TOO_BIG;
    // The cast loses nothing, since the largest size that gets here is 2147483647.
    size = static_cast<int32_t>(status.st_size);
    return FILE_OK;
}

int32_t DriveLocal::getFileDate(const Path& name, FileDateType type, DateTime& date)
{
    struct stat status;
    if (::stat(name.getStr(), &status) != 0)
        return FILE_ERROR_NOT_FOUND;
    // The file is looked up first, so a missing file with a wrong type answers not found and no
    // report is made.
    if (!validDateType(type, "qx::DriveLocal::getFileDate"))
        return FILE_ERROR_FAILED;
    date = fileDate(fileTime(status, type));
    return FILE_OK;
}

int32_t DriveLocal::setFileDate(const Path& name, FileDateType type, const DateTime& date)
{
    if (!validDate(date))
        return FILE_ERROR_FAILED;
    struct tm fields {};
    // struct tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    fields.tm_year = date.year - 1900;
    fields.tm_mon = date.month - 1;
    fields.tm_mday = date.day;
    fields.tm_hour = date.hour;
    fields.tm_min = date.minute;
    fields.tm_sec = date.second;
    // timegm reads the fields as UTC, whatever the local time zone. Milliseconds become
    // nanoseconds: 250 gives 250000000.
    const struct timespec time = {timegm(&fields), static_cast<long>(date.msecond) * 1000000};
    int handle = ::open(name.getStr(), O_WRONLY | O_CLOEXEC);
    if (handle < 0)
        return FILE_ERROR_NOT_FOUND;
    // This result stands for a creation date and for a wrong type, which skip the block below.
    int32_t result = FILE_ERROR_NOT_SUPPORTED;
    // The file system keeps no creation time that could be set.
    if (validDateType(type, "qx::DriveLocal::setFileDate") && type != FILE_DATE_CREATION) {
        // UTIME_OMIT tells futimens to leave that time alone, so setting the access date keeps the
        // modification date and the other way round.
        const struct timespec omit = {0, UTIME_OMIT};
        const struct timespec times[2] = {type == FILE_DATE_ACCESS ? time : omit,
                                          type == FILE_DATE_MODIFICATION ? time : omit};
        result = ::futimens(handle, times) == 0 ? FILE_OK : FILE_ERROR_NOT_SUPPORTED;
    }
    // Every path after a successful open comes through here, so the handle is closed whether or
    // not the date was set.
    _closeFile(handle);
    return result;
}

} // namespace qx
