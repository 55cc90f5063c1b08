#include "io/zip_stream.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace xIo {
namespace {

std::recursive_mutex& ArchiveLock()
{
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
    int got = inflate ? inflate(context, begin_, size_) : -1;
    if (got < size_) {
        int kept = std::clamp(got, 0, size_);
        std::memset(begin_ + kept, 0, size_t(size_ - kept));
        Fail("the archive member could not be inflated");
    }
}

FileCacheStream::FileCacheStream(const void* data, int size)
{
    BorrowBuffer(data, data ? std::max(size, 0) : 0);
    size_ = BufferSize();
    mode_ = eModeRead;
}

}  // namespace xIo

