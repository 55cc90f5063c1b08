#pragma once
// Read-only streams the repository's storages hand out: an archive member
// inflated into memory, and a window over bytes the file cache holds.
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
    // filled by inflate. A member that inflates short or fails still gives a
    // stream of that size; the missing bytes are zeros and the stream is
    // marked failed.
    eZipStream(int size, Inflate inflate, void* context);

protected:
    void Overflow() override {}
    void Underflow() override {}
};

// A read-only window over bytes the file cache holds; it does not own them.
class IO_API FileCacheStream : public eStream {
public:
    FileCacheStream(const void* data, int size);

protected:
    void Overflow() override {}
    void Underflow() override {}
};

}  // namespace xIo
