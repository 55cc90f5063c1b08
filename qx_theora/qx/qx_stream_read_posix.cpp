#include "qx_theora/qx/internal/qx_file_handle.h"
#include "qx_theora/qx/internal/qx_stream_common.h"
#include "qx_theora/qx/qx_report.h"
#include "qx_theora/qx/qx_stream_posix.h"

namespace qx {

namespace {

// Reads units with readUnit into buffer until terminator (stored) or until
// maxLen - 1 bytes are stored, then a zero. A read that fails first ends the
// text; the answer is then whether anything was stored.
template <typename ReadUnit>
bool readText(char* buffer, int32_t maxLen, char terminator, ReadUnit readUnit)
{
    const uint16_t end = static_cast<uint8_t>(terminator);
    int32_t stored = 0;
    while (stored < maxLen - 1) {
        uint16_t unit = 0;
        if (!readUnit(unit)) {
            buffer[stored] = 0;
            return stored > 0;
        }
        if (unit == end) {
            buffer[stored++] = terminator;
            break;
        }
        const uint16_t narrow = unit <= 0xFF ? unit : (StreamReadPosix::replacementCharacter & 0xFF);
        buffer[stored++] = static_cast<char>(narrow);
    }
    buffer[stored] = 0;
    return true;
}

// Whether a text can be read into buffer: not null and room for the zero.
bool textArguments(const char* buffer, int32_t maxLen, const char* function)
{
    if (buffer == nullptr || maxLen < 1) {
        QX_REPORT(function, "FALSE", "Wrong arguments");
        return false;
    }
    return true;
}

} // namespace

StreamReadPosix::StreamReadPosix(const char* name, int32_t share, uint8_t openFlags)
    : _hFile(_openFile(name, false, share, openFlags))
{
}

StreamReadPosix::~StreamReadPosix() { _closeFile(_hFile); }

bool StreamReadPosix::opened(const char* function) { return streamOpened(_hFile, function); }

bool StreamReadPosix::isOpen() { return _hFile != INVALID_HANDLE_VALUE; }

int32_t StreamReadPosix::getFileSize() { return streamSize(_hFile, "qx::StreamReadPosix::getFileSize"); }

int32_t StreamReadPosix::tell() { return streamTell(_hFile, "qx::StreamReadPosix::tell"); }

int32_t StreamReadPosix::seek(int32_t distance, int32_t mode)
{
    return opened("qx::StreamReadPosix::seek") ? _seekFile(mode, distance, _hFile) : -1;
}

bool StreamReadPosix::isEOF()
{
    if (!opened("qx::StreamReadPosix::isEOF"))
        return true;
    return tell() >= getFileSize();
}

bool StreamReadPosix::readBuffer(void* buffer, int32_t itemSize, int32_t count, int32_t* readCount)
{
    if (!opened("qx::StreamReadPosix::readBuffer"))
        return false;
    if (buffer == nullptr) {
        QX_REPORT("qx::StreamReadPosix::readBuffer", "pBuf != NULL", "Wrong arguments");
        return false;
    }
    size_t bytes = 0;
    if (!streamByteCount(itemSize, count, bytes)) {
        QX_REPORT("qx::StreamReadPosix::readBuffer", "pBuf != NULL", "Wrong arguments");
        return false;
    }
    const int64_t read = _readFile(_hFile, buffer, bytes);
    if (readCount != nullptr)
        *readCount = read < 0 ? 0 : static_cast<int32_t>(read);
    return read >= 0 && static_cast<size_t>(read) == bytes;
}

bool StreamReadPosix::readString(char* buffer, int32_t maxLen, char terminator)
{
    if (!opened("qx::StreamReadPosix::readString") ||
        !textArguments(buffer, maxLen, "qx::StreamReadPosix::readString"))
        return false;
    return readText(buffer, maxLen, terminator, [this](uint16_t& unit) {
        uint8_t byte = 0;
        if (_readFile(_hFile, &byte, 1) != 1)
            return false;
        unit = byte;
        return true;
    });
}

bool StreamReadPosix::readStringAnsi(char* buffer, int32_t maxLen, char terminator)
{
    if (!textArguments(buffer, maxLen, "qx::StreamReadPosix::readStringAnsi"))
        return false;
    return readString(buffer, maxLen, terminator);
}

bool StreamReadPosix::readStringUnicode(char* buffer, int32_t maxLen, char terminator)
{
    if (!opened("qx::StreamReadPosix::readStringUnicode") ||
        !textArguments(buffer, maxLen, "qx::StreamReadPosix::readStringUnicode"))
        return false;
    return readText(buffer, maxLen, terminator, [this](uint16_t& unit) {
        uint8_t bytes[2];
        if (!readBuffer(bytes, 1, 2))
            return false;
        unit = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)); // the units are little-endian
        return true;
    });
}

} // namespace qx
