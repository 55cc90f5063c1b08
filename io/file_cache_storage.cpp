#include "io/file_cache_storage.h"

#include <algorithm>

#include "io/file_cache_queue.h"
#include "io/file_stream.h"
#include "io/zip_stream.h"

namespace xIo::xRepository {

FileCacheStorage::FileCacheStorage(const eName<eFileNameTag>& path, int32_t size) : eFileStorage(path, size) {}

FileCacheStorage::~FileCacheStorage()
{
    xFileCache::Forget(this);
}

eStorage* FileCacheStorage::NewObject() const
{
    return nullptr;
}

void FileCacheStorage::Load()
{
    std::lock_guard<std::recursive_mutex> guard(xFileCache::CacheLock());
    attempted_ = true;
    if (size_ <= 0 || held_)
        return;
    eFileStream file;
    if (!file.Open(Path(), eModeRead, size_))
        return;
    // A file that shrank since it was mounted gives what it holds now.
    bytes_.resize(size_t(std::min(size_, file.Size())));
    file.Read(bytes_.data(), int(bytes_.size()));
    file.Close();
    held_ = true;
}

eStream* FileCacheStorage::CreateStream(int mode, int bufferSize)
{
    if (Writes(mode))
        return eFileStorage::CreateStream(mode, bufferSize);
    std::lock_guard<std::recursive_mutex> guard(xFileCache::CacheLock());
    if (!attempted_)
        Load();
    auto* stream = new FileCacheStream(bytes_.data(), int(bytes_.size()));
    if (!held_ && size_ > 0)
        stream->Enable(eStateNotOpen);
    return stream;
}

}  // namespace xIo::xRepository
