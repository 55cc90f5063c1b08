/*
 * Wraps the POSIX calls open, fstat, lseek, read, write and close, and turns file facts into the
 * library's own attributes and dates. A descriptor comes from _openFile, goes through the size,
 * seek, read and write functions and ends in _closeFile. Nothing is kept here between calls; the
 * position lives with the open descriptor. System failures come back as INVALID_HANDLE_VALUE, -1
 * or false, while a wrong share or move mode goes to QX_REPORT.
 */
#include "qx_theora/qx/internal/qx_file_handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "qx_theora/qx/qx_log.h"
#include "qx_theora/qx/qx_report.h"
#include "qx_theora/qx/qx_stream.h"

namespace qx {

namespace {

// The disposition numbers the open flags combine into: 1 create new,
// 2 create always, 3 open existing, 4 open always, 5 truncate existing.
int32_t disposition(uint8_t openFlags)
{
    // Existing wins over create new, and the bits below are then added: existing with create
    // always gives 3 | 2 = 3, create new with always gives 1 | 4 = 5.
    int32_t result = (openFlags & FILE_OPEN_EXISTING) != 0 ? 3 : ((openFlags & FILE_OPEN_CREATE_NEW) != 0 ? 1 : 0);
    if ((openFlags & FILE_OPEN_CREATE_ALWAYS) != 0)
        result |= 2;
    if ((openFlags & (FILE_OPEN_ALWAYS | FILE_OPEN_APPEND)) != 0)
        result |= 4;
    return result;
}

} // namespace

int32_t _convertShareParams(int32_t share)
{
    if (share >= 0 && share <= 3)
        return share;
    QX_REPORT("qx::_convertShareParams", "false", "Wrong share parameter");
    return 0;
}

int _openFile(const char* name, bool write, int32_t share, uint8_t openFlags)
{
    int flags = write ? O_WRONLY : O_RDONLY;
    switch (disposition(openFlags)) {
    case 1: flags |= O_CREAT | O_EXCL; break;
    case 2: flags |= O_CREAT | O_TRUNC; break;
    case 3: break;
    case 4: flags |= O_CREAT; break;
    case 5: flags |= O_TRUNC; break;
    default: return INVALID_HANDLE_VALUE; // no disposition: the open fails
    }
    // The file system has no share modes; the parameter is only checked.
    _convertShareParams(share);
    // O_CLOEXEC keeps the descriptor out of programs this process executes. 0666 matters only when
    // a file is created, and the umask then takes bits away.
    int handle = ::open(name, flags | O_CLOEXEC, 0666);
    if (handle == INVALID_HANDLE_VALUE)
        return INVALID_HANDLE_VALUE;
    struct stat status;
    // Opening a folder for reading succeeds, so it can only be turned away here, after the open.
    if (::fstat(handle, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(handle); // a folder is no stream
        return INVALID_HANDLE_VALUE;
    }
    // Only the starting position is set. O_APPEND is not used, so a later seek decides where the
    // next write lands.
    if ((openFlags & FILE_OPEN_APPEND) != 0)
        ::lseek(handle, 0, SEEK_END);
    return handle;
}

int32_t _getFileSize(int handle)
{
    struct stat status;
    if (::fstat(handle, &status) != 0)
        return -1;
    // Exactly 2147483647 passes unlogged; one byte more is logged and gives the same value.
    if (status.st_size > INT32_MAX) {
        logText(logInformation, __FILE_NAME__, __LINE__, "qx::_getFileSize", "Qx",
                "File size overflow - truncated to maxint");
        return INT32_MAX;
    }
    return static_cast<int32_t>(status.st_size);
}

int32_t _seekFile(int32_t mode, int32_t distance, int handle)
{
    int whence = SEEK_CUR;
    switch (mode) {
    case MOVE_BEGIN: whence = SEEK_SET; break;
    case MOVE_END: whence = SEEK_END; break;
    case MOVE_CURRENT: break;
    // Here distance is an alignment, replaced by the step to its next multiple: 16 at position 20
    // gives 12 and moves to 32.
    case MOVE_ALIGN: {
        off_t current = ::lseek(handle, 0, SEEK_CUR);
        if (current < 0)
            return -1;
        distance = StreamBase::_convertAlignCurrent(distance, static_cast<int32_t>(current));
        break;
    }
    default:
        QX_REPORT("qx::_seekFile", "false", "Wrong move method");
        // Moving by 0 from the current position makes an unknown mode a plain query.
        distance = 0;
        break;
    }
    off_t position = ::lseek(handle, distance, whence);
    // Positions from 2 GB on wrap: 3000000000 comes back as -1294967296, so a negative value other
    // than -1 is still a position.
    return position < 0 ? -1 : static_cast<int32_t>(static_cast<uint32_t>(position));
}

int64_t _readFile(int handle, void* buffer, size_t bytes)
{
    size_t done = 0;
    while (done < bytes) {
        ssize_t piece = ::read(handle, static_cast<char*>(buffer) + done, bytes - done);
        // A signal came before any byte moved; done is unchanged, so the same piece is asked for
        // again.
        if (piece < 0 && errno == EINTR)
            continue;
        if (piece < 0)
            return -1;
        if (piece == 0)
            break; // the end of the file
        done += static_cast<size_t>(piece);
    }
    return static_cast<int64_t>(done);
}

bool _writeFile(int handle, const void* buffer, size_t bytes)
{
    size_t done = 0;
    while (done < bytes) {
        ssize_t piece = ::write(handle, static_cast<const char*>(buffer) + done, bytes - done);
        if (piece < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, or the loop could go round without progress. Bytes from
        // earlier rounds stay written.
        if (piece <= 0)
            return false;
        done += static_cast<size_t>(piece);
    }
    return true;
}

void _closeFile(int& handle)
{
    if (handle != INVALID_HANDLE_VALUE)
        ::close(handle);
    // Cleared through the reference, so a second call cannot close a number the system has since
    // handed out again.
    handle = INVALID_HANDLE_VALUE;
}

uint32_t fileAttributes(const struct stat& status, const char* fileName)
{
    uint32_t attributes = 0;
    // One write bit for owner, group or others keeps read-only off: mode 0444 sets it, 0464 does
    // not.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        attributes |= FILE_ATTR_READONLY;
    // Only the first character counts, so this needs the bare name; "/a/.b" would not be hidden.
    if (fileName != nullptr && fileName[0] == '.')
        attributes |= FILE_ATTR_HIDDEN;
    if (S_ISDIR(status.st_mode))
        attributes |= FILE_ATTR_DIRECTORY;
    return attributes;
}

DateTime fileDate(const struct timespec& time)
{
    struct tm fields {};
    gmtime_r(&time.tv_sec, &fields);
    DateTime date;
    date.msecond = static_cast<uint16_t>(time.tv_nsec / 1000000);
    date.second = static_cast<uint8_t>(fields.tm_sec);
    date.minute = static_cast<uint8_t>(fields.tm_min);
    date.hour = static_cast<uint8_t>(fields.tm_hour);
    date.day = static_cast<uint8_t>(fields.tm_mday);
    // tm_mon counts from 0 and tm_year from 1900, so 0 becomes 1 and 100 becomes 2000.
    date.month = static_cast<uint8_t>(fields.tm_mon + 1);
    date.year = static_cast<uint16_t>(fields.tm_year + 1900);
    return date;
}

// The result refers into status and is valid only as long as status is.
const struct timespec& fileTime(const struct stat& status, FileDateType type)
{
    switch (type) {
    case FILE_DATE_MODIFICATION: return status.st_mtim;
    case FILE_DATE_ACCESS: return status.st_atim;
    default: return status.st_ctim;
    }
}

} // namespace qx
