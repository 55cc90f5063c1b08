/*
 * Keeps a disk file's bytes in memory and counts them against the cache's shared byte limit until
 * destruction. The first read loads them if no load was attempted before; writes, and reads of a
 * non-empty file whose bytes are not held, go to the base class.
 */
#include "io/file_cache_storage.h"

#include <algorithm>

#include "io/internal/file_cache_queue.h"
#include "io/file_stream.h"
#include "io/zip_stream.h"

namespace xIo::xRepository {

FileCacheStorage::FileCacheStorage(const eName<eFileNameTag>& path, int32_t size) : eFileStorage(path, size) {}

FileCacheStorage::FileCacheStorage(const eName<eFileNameTag>& path, const string& spelled, int32_t size)
    : eFileStorage(path, spelled, size)
{
}

FileCacheStorage::~FileCacheStorage()
{
    xFileCache::Forget(this);
    if (held_)
        xFileCache::Release(int64_t(bytes_.size()));
}

eStorage* FileCacheStorage::NewObject() const
{
    return nullptr;
}

void FileCacheStorage::Load()
{
    std::lock_guard<std::recursive_mutex> guard(xFileCache::CacheLock());
    // Set before anything can fail, so that later reads do not try a failed load again.
    attempted_ = true;
    if (size_ <= 0 || held_ || !xFileCache::Reserve(size_))
        return;
    eFileStream file;
    if (!file.Open(ReadName(), eModeRead, size_)) {
        xFileCache::Release(size_);
        return;
    }
    // A file that shrank since it was mounted gives what it holds now.
    bytes_.resize(size_t(std::clamp(file.Size(), 0, size_)));
    // The reservation shrinks to what is held: with size_ 1000 and 600 bytes left in the file, 400
    // go back here and the destructor releases 600.
    xFileCache::Release(size_ - int64_t(bytes_.size()));
    file.Read(bytes_.data(), int(bytes_.size()));
    file.Close();
    held_ = true;
}

eStream* FileCacheStorage::CreateStream(int mode, int bufferSize)
{
    if (Writes(mode))
        return eFileStorage::CreateStream(mode, bufferSize);
    // Load takes this lock again, which works because the mutex is recursive.
    std::lock_guard<std::recursive_mutex> guard(xFileCache::CacheLock());
    if (!attempted_)
        Load();
    if (!held_ && size_ > 0)
        return eFileStorage::CreateStream(mode, bufferSize);
    return new FileCacheStream(bytes_.data(), int(bytes_.size()));
}

}  // namespace xIo::xRepository
