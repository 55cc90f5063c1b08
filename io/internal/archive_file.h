#pragma once
// Inside the io library: an open archive as the zip library reads it, the
// stream on the archive file with the central directory served from its
// memory copy.
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "io/archive_factory.h"
#include "io/file_stream.h"

namespace xIo::xRepository {

// Hands an archive stream back to the factory that created it.
struct eArchiveStreamRelease {
    ICryptoStreamFactory* factory = nullptr;
    void operator()(eFileStream* stream) const { factory->DestroyStream(stream); }
};
using eArchiveStream = std::unique_ptr<eFileStream, eArchiveStreamRelease>;

struct eArchiveFile {
    eArchiveStream archive;
    std::vector<uint8_t> directory;
    int32_t directoryStart = 0;
    // Bytes in front of the archive proper (a stub before it): stored
    // offsets are this much short of file positions.
    int32_t before = 0;
    bool inDirectory = false;
    size_t directoryOffset = 0;
    // What the error channel threw inside a file function: the zip library
    // is C code, which must not be unwound.
    std::exception_ptr pending;

    uint64_t Tell() const;
    // Copies at most the bytes left.
    unsigned long Read(void* out, unsigned long size);
    // -1 when the target lies outside the file.
    long Seek(uint64_t offset, int origin);
};

}  // namespace xIo::xRepository
