#pragma once
// Storages: what the repository knows about where the bytes of one resource
// live. A storage may carry further parts; the resource is then their
// content one after the other.
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "io/io_api.h"
#include "io/name.h"

namespace xIo {
class eStream;
class eMemoryStream;
}  // namespace xIo

namespace xIo::xRepository {

class IO_API eStorage {
public:
    eStorage() = default;
    explicit eStorage(int32_t size) : size_(size) {}
    // Deletes the chain of further parts.
    virtual ~eStorage();
    eStorage(const eStorage&) = delete;
    eStorage& operator=(const eStorage&) = delete;

    // A new empty storage of the same class; null when items of the class
    // cannot be duplicated.
    virtual eStorage* NewObject() const;
    // The disk file behind the storage.
    virtual eName<eFileNameTag> FileName(const eName<eFileNameTag>& name) const;
    // Whether other stores the same thing.
    virtual bool Same(const eStorage* other) const;
    // The size, a deep copy of the chain of parts, and the class's own fields.
    virtual void CopyFrom(const eStorage* other);
    // A description for messages.
    virtual string Dump() const;

    // A stream on the whole resource, all parts; the caller deletes it.
    eStream* GetStream(int mode, int bufferSize);
    // Appends a part; a part in the chain that stores the same thing is
    // replaced by it.
    eStorage* Next(eStorage* part);

    int32_t Size() const { return size_; }
    eStorage* NextPart() const { return next_.get(); }

    // Raises the error of a write to a resource made of several parts.
    void RefuseMultiPartWrite() const;

protected:
    // A stream on this one part.
    virtual eStream* CreateStream(int mode, int bufferSize);

    int32_t size_ = 0;
    std::unique_ptr<eStorage> next_;
};

// A file on disk.
class IO_API eFileStorage : public eStorage {
public:
    eFileStorage() = default;
    eFileStorage(const eName<eFileNameTag>& path, int32_t size) : eStorage(size), path_(path) {}
    // spelled is the path as the disk spells it, as the mount found it: of
    // files whose names differ only in case, reading opens that very one.
    eFileStorage(const eName<eFileNameTag>& path, const string& spelled, int32_t size)
        : eStorage(size), path_(path), spelled_(spelled)
    {
    }

    eStorage* NewObject() const override;
    eName<eFileNameTag> FileName(const eName<eFileNameTag>& name) const override;
    bool Same(const eStorage* other) const override;
    void CopyFrom(const eStorage* other) override;
    string Dump() const override;

    const eName<eFileNameTag>& Path() const { return path_; }

protected:
    // Creates the containing folder first when the mode writes.
    eStream* CreateStream(int mode, int bufferSize) override;
    // The name a read opens: the disk's own spelling when the mount gave
    // one (then not in normal form), else the path.
    eName<eFileNameTag> ReadName() const;

private:
    eName<eFileNameTag> path_;
    string spelled_;
};

// Content held in memory, such as the result of merging two mounts.
class IO_API MemoryStreamStorage : public eStorage {
public:
    MemoryStreamStorage();
    // Keeps its own copy of the content (from the start to the end).
    MemoryStreamStorage(const eName<eResourceNameTag>& name, eStream& content);
    ~MemoryStreamStorage() override;

    eStorage* NewObject() const override;
    eName<eFileNameTag> FileName(const eName<eFileNameTag>& name) const override;
    bool Same(const eStorage* other) const override;
    void CopyFrom(const eStorage* other) override;
    string Dump() const override;

protected:
    // A memory stream with a copy of the content, rewound.
    eStream* CreateStream(int mode, int bufferSize) override;

private:
    eName<eResourceNameTag> name_;
    std::unique_ptr<eMemoryStream> content_;
};

// The file cache's view of a storage whose bytes can be held in memory.
class IO_API ICachedStorage {
public:
    virtual ~ICachedStorage();
    // Brings the bytes into memory.
    virtual void Load() = 0;
    virtual const string& Name() const = 0;
    virtual int Size() const = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool InArchive() const = 0;
};

}  // namespace xIo::xRepository
