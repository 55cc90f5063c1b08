#include "qx_theora/qx/qx_drive_local.h"

#include <sys/statvfs.h>

#include "qx_theora/qx/internal/qx_file_log.h"
#include "qx_theora/qx/qx_async.h"
#include "qx_theora/qx/qx_find_file.h"
#include "qx_theora/qx/qx_report.h"
#include "qx_theora/qx/qx_stream_posix.h"

namespace qx {

DriveLocal::DriveLocal(char letter)
    : _letter(letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter)
{
}

uint32_t DriveLocal::getCaps()
{
    switch (_type) {
    case typeUnmounted: return 0;
    case typeRemovable: return 0x1FFFFF23;
    case typeFixed:
    case typeRamDisk: return 0x1FFFFF20;
    case typeRemote: return 0x1F3FFF23;
    case typeCdRom: return 0x0937C123;
    default:
        QX_REPORT("qx::DriveLocal::getCaps", "FALSE", "Prohibited result");
        return 0;
    }
}

String<32>& DriveLocal::getRootName(String<32>& output)
{
    const char root[4] = {_letter, ':', '\\', 0};
    output.assign(_letter == rootLetter ? "/" : root);
    return output;
}

int32_t DriveLocal::probeType() const
{
    // Only the root exists here: there are no drive letters.
    return _letter == rootLetter ? typeFixed : typeNoRoot;
}

int32_t DriveLocal::mountDrive()
{
    String<32> root;
    getRootName(root);
    _type = probeType();
    if (_type == typeNoRoot)
        logJoined(logWarning, "qx::DriveLocal::mountDrive", "mountDrive: no root dir for drive ", root.getStr());
    return FILE_OK;
}

int32_t DriveLocal::unmountDrive()
{
    _type = typeUnmounted;
    return FILE_OK;
}

namespace {

// The disk's blocks times count (total or available) into size.
int32_t diskBytes(char letter, bool total, uint64_t& size)
{
    struct statvfs disk;
    if (letter != DriveLocal::rootLetter || ::statvfs("/", &disk) != 0)
        return FILE_ERROR_FAILED;
    size = static_cast<uint64_t>(disk.f_frsize) * (total ? disk.f_blocks : disk.f_bavail);
    return FILE_OK;
}

} // namespace

int32_t DriveLocal::getDiskSize(uint64_t& size) { return diskBytes(_letter, true, size); }

int32_t DriveLocal::getDiskFreeSpace(uint64_t& size) { return diskBytes(_letter, false, size); }

int32_t DriveLocal::sendCommand(int32_t action)
{
    // Readiness, ejecting, loading and locking concern removable and disc
    // drives, which only letters are; no letter is ever present here.
    (void)action;
    return FILE_ERROR_NOT_SUPPORTED;
}

bool DriveLocal::_isPathAccepted(const Path& name)
{
    if (_type == typeUnmounted)
        return false;
    if (_letter == rootLetter)
        return name[0] == '/';
    const char first = name[0];
    const char upper = first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
    return name.size() > 2 && upper == _letter && name[1] == ':' && isPathSeparator(name[2]);
}

FindFile* DriveLocal::findFirst(const Path& pattern)
{
    FindFilePosix* search = new FindFilePosix(pattern.getStr());
    if (search != nullptr && !search->isFound()) {
        delete search;
        return nullptr;
    }
    return search;
}

namespace {

// stream when it opened; otherwise it is deleted and the answer is null.
template <class Stream>
Stream* keepOpen(Stream* stream)
{
    if (stream != nullptr && !stream->isOpen()) {
        delete stream;
        return nullptr;
    }
    return stream;
}

} // namespace

StreamRead* DriveLocal::openRead(const Path& name, int32_t share, uint8_t openFlags)
{
    return keepOpen(new StreamReadPosix(name.getStr(), share, openFlags));
}

StreamWrite* DriveLocal::openWrite(const Path& name, int32_t share, uint8_t openFlags)
{
    return keepOpen(new StreamWritePosix(name.getStr(), share, openFlags));
}

AsyncRead* DriveLocal::createAsyncRead() { return new AsyncReadPosix; }

AsyncWrite* DriveLocal::createAsyncWrite() { return new AsyncWritePosix; }

} // namespace qx
