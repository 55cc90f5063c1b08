#pragma once
// Streams the repository's storages hand out for reading: an archive member
// inflated into memory, and a copy of bytes the file cache holds.
#include "io/io_api.h"
#include "io/stream.h"

namespace xIo {

// The one lock of all archives: every member of an archive shares its open
// archive, so members are inflated one at a time.
IO_API void LockArchives();
IO_API void UnlockArchives();

// An archive member inflated whole into the stream's own buffer.
class IO_API eZipStream : public eStream {
public:
    // Fills buffer with up to size bytes of the member (positioning the
    // archive on it, opening, reading and closing it); returns the number of
    // bytes it produced, or a negative number when it failed.
    using Inflate = int (*)(void* context, void* buffer, int size);

    // Under the archive lock: a buffer of the member's uncompressed size is
    // filled by inflate, which never writes past it. A member that inflates
    // short or fails still gives a stream of that size, all zeros, as its
    // readers expect, marked failed.
    eZipStream(int size, Inflate inflate, void* context);

protected:
    void Overflow() override {}
    void Underflow() override {}
};

// The bytes the file cache holds for a disk file, copied into the stream's
// own buffer: a reader that writes into its stream changes only its copy,
// never what the cache serves next.
class IO_API FileCacheStream : public eStream {
public:
    FileCacheStream(const void* data, int size);

protected:
    void Overflow() override {}
    void Underflow() override {}
};

}  // namespace xIo
