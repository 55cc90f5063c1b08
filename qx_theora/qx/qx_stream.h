#pragma once
// The library's synchronous file streams: 32-bit positions and sizes.
//
//     qx::StreamReadPosix stream("video/list.txt", 1, qx::FILE_OPEN_EXISTING);
//     char line[256];
//     while (stream.isOpen() && stream.readString(line, sizeof line, '\n')) { ... }
//
// A drive makes the streams (qx_stream_posix.h holds the file-descriptor
// ones); every operation on a stream that failed to open is reported.
#include <cstdint>

#include "qx_theora/qx/qx_file_types.h"
#include "qx_theora/qx/qx_memory.h"

namespace qx {

class StreamBase : public Allocated {
public:
    virtual ~StreamBase() = default;
    // Whether the file is open.
    virtual bool isOpen() = 0;
    // The size, 2147483647 for 2 GB or more (logged), -1 on failure.
    virtual int32_t getFileSize() = 0;
    // The current position, -1 on failure.
    virtual int32_t tell() = 0;
    // Moves by distance in mode (MOVE_*); the new position or -1.
    virtual int32_t seek(int32_t distance, int32_t mode) = 0;

    // Fill bytes from position to the next multiple of factor (below 1: reported, 0).
    static int32_t _convertAlignCurrent(int32_t factor, int32_t position);
};

class StreamRead : public StreamBase {
public:
    // Whether the position is at or past the end.
    virtual bool isEOF() = 0;
    // Reads itemSize * count bytes; true when all came (the count read goes to readCount).
    virtual bool readBuffer(void* buffer, int32_t itemSize, int32_t count, int32_t* readCount = nullptr) = 0;
    // Reads bytes up to and including terminator, at most maxLen - 1, then a zero.
    virtual bool readString(char* buffer, int32_t maxLen, char terminator) = 0;
    // As readString.
    virtual bool readStringAnsi(char* buffer, int32_t maxLen, char terminator) = 0;
    // As readString over 16-bit units, narrowed to bytes (above 255: '%').
    virtual bool readStringUnicode(char* buffer, int32_t maxLen, char terminator) = 0;
};

class StreamWrite : public StreamBase {
public:
    // Hands the written data to the disk.
    virtual bool flush() = 0;
    // Called before the stream closes; does nothing.
    virtual void onClose() {}
    // The largest factor a MOVE_ALIGN seek used.
    virtual int32_t getMaxAlign() = 0;
    // Writes itemSize * count bytes; true when all went.
    virtual bool writeBuffer(const void* buffer, int32_t itemSize, int32_t count) = 0;
    // Writes count zero bytes.
    virtual bool writeZeros(int32_t count) = 0;
    // As writeString.
    virtual bool writeStringAnsi(const char* text, char terminator) = 0;
    // Writes each byte up to and including terminator as a 16-bit unit.
    virtual bool writeStringUnicode(const char* text, char terminator) = 0;
    // Writes the bytes up to and including terminator.
    virtual bool writeString(const char* text, char terminator) = 0;
};

} // namespace qx
