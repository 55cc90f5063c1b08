#pragma once
// Inside the io library: the storages queued for the file cache thread, and
// the lock that serializes loading file-cache storages.
#include <cstdint>
#include <mutex>

#include "io/repository_storage.h"

namespace xIo::xFileCache {

// Queues a storage the repository created for a cacheable name: small
// definition files first, large files and archived media second; media on
// disk are not queued.
void Queue(xRepository::ICachedStorage* storage);
// Called first thing by a cacheable storage's destructor: its entries become
// empty, and a load of it that the thread is running is waited for, so the
// thread never touches it again.
void Forget(const xRepository::ICachedStorage* storage);

// Takes room for bytes in what the cache holds; false, taking nothing, when
// the cache would then hold more than the "g_fileCacheMaxBytes" setting
// allows. A storage refused room serves its bytes without the cache.
bool Reserve(int64_t bytes);
// Gives back room that Reserve took.
void Release(int64_t bytes);

// Serializes loading the bytes of file-cache storages, whichever thread gets
// there first.
std::recursive_mutex& CacheLock();

}  // namespace xIo::xFileCache
