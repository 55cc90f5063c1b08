/*
 * Builds read-mode streams whose whole content is in memory once the constructor returns.
 */
#include "io/zip_stream.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace xIo {
namespace {

std::recursive_mutex& ArchiveLock()
{
    // Recursive, so a thread already holding it through LockArchives can still construct an
    // eZipStream, which locks it again.
    static std::recursive_mutex lock;
    return lock;
}

}  // namespace

void LockArchives()
{
    ArchiveLock().lock();
}

void UnlockArchives()
{
    ArchiveLock().unlock();
}

eZipStream::eZipStream(int size, Inflate inflate, void* context)
{
    std::lock_guard<std::recursive_mutex> guard(ArchiveLock());
    mode_ = eModeRead;
    size_ = std::max(size, 0);
    CreateBuffer(size_);
    // A short count, say 90 of 100, is a failure too, and the 90 bytes are zeroed with the rest.
    if (!inflate || inflate(context, begin_, size_) != size_) {
        std::memset(begin_, 0, size_t(size_));
        Fail("the archive member could not be inflated");
    }
}

FileCacheStream::FileCacheStream(const void* data, int size)
{
    mode_ = eModeRead;
    size_ = data ? std::max(size, 0) : 0;
    CreateBuffer(size_);
    if (size_ > 0)
        std::memcpy(begin_, data, size_t(size_));
}

}  // namespace xIo

