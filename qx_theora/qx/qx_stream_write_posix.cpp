#include <unistd.h>

#include <cstring>

#include "qx_theora/qx/internal/qx_file_handle.h"
#include "qx_theora/qx/internal/qx_stream_common.h"
#include "qx_theora/qx/qx_report.h"
#include "qx_theora/qx/qx_stream_posix.h"

namespace qx {

namespace {

// The largest piece of zeros written at once.
constexpr int32_t zeroPiece = 1024;

} // namespace

StreamWritePosix::StreamWritePosix(const char* name, int32_t share, uint8_t openFlags)
    : _hFile(_openFile(name, true, share, openFlags))
{
}

StreamWritePosix::~StreamWritePosix() { _closeFile(_hFile); }

bool StreamWritePosix::opened(const char* function) { return streamOpened(_hFile, function); }

bool StreamWritePosix::isOpen() { return _hFile != INVALID_HANDLE_VALUE; }

int32_t StreamWritePosix::getFileSize() { return streamSize(_hFile, "qx::StreamWritePosix::getFileSize"); }

int32_t StreamWritePosix::tell() { return streamTell(_hFile, "qx::StreamWritePosix::tell"); }

int32_t StreamWritePosix::seek(int32_t distance, int32_t mode)
{
    if (!opened("qx::StreamWritePosix::seek"))
        return -1;
    if (mode == MOVE_ALIGN && distance > _maxAlign)
        _maxAlign = distance;
    return _seekFile(mode, distance, _hFile);
}

bool StreamWritePosix::flush() { return opened("qx::StreamWritePosix::flush") && ::fsync(_hFile) == 0; }

int32_t StreamWritePosix::getMaxAlign() { return _maxAlign; }

bool StreamWritePosix::writeBuffer(const void* buffer, int32_t itemSize, int32_t count)
{
    if (!opened("qx::StreamWritePosix::writeBuffer"))
        return false;
    size_t bytes = 0;
    if (buffer == nullptr || !streamByteCount(itemSize, count, bytes)) {
        QX_REPORT("qx::StreamWritePosix::writeBuffer", "FALSE", "Wrong arguments");
        return false;
    }
    return _writeFile(_hFile, buffer, bytes);
}

bool StreamWritePosix::writeZeros(int32_t count)
{
    static const char zeros[zeroPiece] = {};
    for (int32_t left = count; left > 0; left -= zeroPiece) {
        if (!writeBuffer(zeros, 1, left < zeroPiece ? left : zeroPiece))
            return false;
    }
    return true;
}

bool StreamWritePosix::writeString(const char* text, char terminator)
{
    if (text == nullptr) {
        QX_REPORT("qx::StreamWritePosix::writeString", "FALSE", "wrong arguments");
        return false;
    }
    // A terminator other than zero may be missing: the zero then ends the text.
    const void* found = std::memchr(text, terminator, std::strlen(text) + 1);
    const char* last = found != nullptr ? static_cast<const char*>(found) : text + std::strlen(text);
    return writeBuffer(text, 1, static_cast<int32_t>(last - text + 1));
}

bool StreamWritePosix::writeStringAnsi(const char* text, char terminator)
{
    if (text == nullptr) {
        QX_REPORT("qx::StreamWritePosix::writeStringAnsi", "FALSE", "Wrong arguments");
        return false;
    }
    return writeString(text, terminator);
}

bool StreamWritePosix::writeStringUnicode(const char* text, char terminator)
{
    if (text == nullptr) {
        QX_REPORT("qx::StreamWritePosix::writeStringUnicode", "FALSE", "Wrong arguments");
        return false;
    }
    for (const char* c = text;; ++c) {
        const uint8_t unit[2] = {static_cast<uint8_t>(*c), 0}; // zero-extended, little-endian
        if (!writeBuffer(unit, 1, 2))
            return false;
        if (*c == terminator || *c == 0)
            return true;
    }
}

} // namespace qx
