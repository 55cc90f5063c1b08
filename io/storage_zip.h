#pragma once
// A member of a mounted zip archive. It is inflated when opened, or once
// into a cached copy by the file cache.
#include <memory>

#include "io/io_api.h"
#include "io/repository_storage.h"

namespace xIo::xRepository {

class eZipContainer;

class IO_API eZipStorage : public eStorage, public ICachedStorage {
public:
    // Holds a reference to the archive for its lifetime.
    eZipStorage(eZipContainer* archive, uint32_t directoryPosition, uint32_t fileNumber,
                const string& member, int32_t size);
    // Leaves the file cache's queues first, waiting for a load of itself.
    ~eZipStorage() override;

    // Members cannot be duplicated: null.
    eStorage* NewObject() const override;
    // Empty: a member has no disk file of its own.
    eName<eFileNameTag> FileName(const eName<eFileNameTag>& name) const override;
    // The same archive and member name.
    bool Same(const eStorage* other) const override;
    // Copies nothing.
    void CopyFrom(const eStorage* other) override;
    // "archive[member]".
    string Dump() const override;

    // Inflates the member into the cached copy, unless that would take the
    // cache past its limit or the member is damaged.
    void Load() override;
    const string& Name() const override { return member_; }
    int Size() const override { return size_; }
    bool IsLoaded() const override;
    bool InArchive() const override { return true; }

protected:
    // A rewound copy of the cached copy when there is one, else the member
    // inflated. A member that cannot be inflated reads as zeros of its size,
    // with a warning naming the archive.
    eStream* CreateStream(int mode, int bufferSize) override;

private:
    eZipContainer* archive_;
    uint32_t directoryPosition_;
    uint32_t fileNumber_;
    string member_;
    std::unique_ptr<eStream> cached_;
};

}  // namespace xIo::xRepository
