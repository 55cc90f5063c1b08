#pragma once
// A disk file whose bytes the file cache loads once and then serves from
// memory.
#include <atomic>
#include <vector>

#include "io/io_api.h"
#include "io/repository_storage.h"

namespace xIo::xRepository {

class IO_API FileCacheStorage : public eFileStorage, public ICachedStorage {
public:
    FileCacheStorage(const eName<eFileNameTag>& path, int32_t size);
    // spelled: the path as the disk spells it (see eFileStorage).
    FileCacheStorage(const eName<eFileNameTag>& path, const string& spelled, int32_t size);
    // Leaves the cache's queues first; a load of this storage that the cache
    // thread is running is waited for.
    ~FileCacheStorage() override;

    // Cached items cannot be duplicated: null.
    eStorage* NewObject() const override;

    // Under the cache lock: marks the load attempted and, unless the bytes
    // are held already, reads the file. A file that does not open, or that
    // would take the cache past its limit, leaves no bytes.
    void Load() override;
    const string& Name() const override { return Path(); }
    int Size() const override { return size_; }
    // Whether a load was attempted.
    bool IsLoaded() const override { return attempted_; }
    bool InArchive() const override { return false; }

protected:
    // Reading: loads first when no load was attempted, then a stream of its
    // own copy of the bytes, so that writing into it never changes what the
    // next reader gets. Without bytes the disk file is read (a stream that
    // is not open when the file is gone). Writing goes to the disk file.
    eStream* CreateStream(int mode, int bufferSize) override;

private:
    std::vector<char> bytes_;
    bool held_ = false;
    std::atomic<bool> attempted_{false};
};

}  // namespace xIo::xRepository
