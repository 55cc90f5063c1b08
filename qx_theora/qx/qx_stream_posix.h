#pragma once
// Streams over file descriptors, as the local drives make them.
//
//     qx::StreamWritePosix out("tmp.bin", 0, qx::FILE_OPEN_CREATE_ALWAYS);
//     out.writeBuffer(header, 1, sizeof header);
//     out.seek(16, qx::MOVE_ALIGN);              // pads to 16 bytes
//
// The share parameter (0 none, 1 read, 2 write, 3 both) is checked; the file
// system has no share modes. The file closes with the stream.
#include <cstdint>

#include "qx_theora/qx/qx_stream.h"

namespace qx {

class StreamReadPosix : public StreamRead {
public:
    // Opens name for reading; isOpen tells whether that worked.
    StreamReadPosix(const char* name, int32_t share, uint8_t openFlags);
    ~StreamReadPosix() override;
    StreamReadPosix(const StreamReadPosix&) = delete;
    StreamReadPosix& operator=(const StreamReadPosix&) = delete;

    bool isOpen() override;
    int32_t getFileSize() override;
    int32_t tell() override;
    int32_t seek(int32_t distance, int32_t mode) override;
    bool isEOF() override;
    bool readBuffer(void* buffer, int32_t itemSize, int32_t count, int32_t* readCount = nullptr) override;
    bool readString(char* buffer, int32_t maxLen, char terminator) override;
    bool readStringAnsi(char* buffer, int32_t maxLen, char terminator) override;
    bool readStringUnicode(char* buffer, int32_t maxLen, char terminator) override;

    // What stands in for a 16-bit unit above 255 (its low byte is stored).
    static constexpr uint16_t replacementCharacter = 0xA125;

private:
    bool opened(const char* function);

    int _hFile;
};

class StreamWritePosix : public StreamWrite {
public:
    // Opens name for writing; isOpen tells whether that worked.
    StreamWritePosix(const char* name, int32_t share, uint8_t openFlags);
    ~StreamWritePosix() override;
    StreamWritePosix(const StreamWritePosix&) = delete;
    StreamWritePosix& operator=(const StreamWritePosix&) = delete;

    bool isOpen() override;
    int32_t getFileSize() override;
    int32_t tell() override;
    int32_t seek(int32_t distance, int32_t mode) override;
    bool flush() override;
    int32_t getMaxAlign() override;
    bool writeBuffer(const void* buffer, int32_t itemSize, int32_t count) override;
    bool writeZeros(int32_t count) override;
    bool writeStringAnsi(const char* text, char terminator) override;
    bool writeStringUnicode(const char* text, char terminator) override;
    bool writeString(const char* text, char terminator) override;

private:
    bool opened(const char* function);

    int _hFile;
    int32_t _maxAlign = 0;
};

} // namespace qx
