#include "io/storage_zip.h"

#include "base/format.h"
#include "io/archive_container.h"
#include "io/buffer_stream.h"
#include "io/file_cache_queue.h"
#include "io/zip_stream.h"

namespace xIo::xRepository {
namespace {

struct eInflation {
    eZipContainer* archive;
    eZipContainer::ePlace place;
    string problem;
};

int InflateMember(void* context, void* buffer, int size)
{
    auto* inflation = static_cast<eInflation*>(context);
    return inflation->archive->Inflate(inflation->place, buffer, size, &inflation->problem);
}

// Holds the archive lock for its lifetime.
struct eArchiveLock {
    eArchiveLock() { LockArchives(); }
    ~eArchiveLock() { UnlockArchives(); }
    eArchiveLock(const eArchiveLock&) = delete;
    eArchiveLock& operator=(const eArchiveLock&) = delete;
};

eMemoryStream* CopyOf(eMemoryStream& content)
{
    auto* copy = new eMemoryStream();
    content.Reset();
    copy->CopyFrom(content, -1);
    copy->Reset();
    return copy;
}

}  // namespace

eZipStorage::eZipStorage(eZipContainer* archive, uint32_t directoryPosition, uint32_t fileNumber,
                         const string& member, int32_t size)
    : eStorage(size), archive_(archive), directoryPosition_(directoryPosition), fileNumber_(fileNumber),
      member_(member)
{
    archive_->AddRef();
}

eZipStorage::~eZipStorage()
{
    xFileCache::Forget(this);
    cached_.reset();
    archive_->Release();
}

eStorage* eZipStorage::NewObject() const
{
    return nullptr;
}

eName<eFileNameTag> eZipStorage::FileName(const eName<eFileNameTag>&) const
{
    return eName<eFileNameTag>();
}

bool eZipStorage::Same(const eStorage* other) const
{
    auto* member = dynamic_cast<const eZipStorage*>(other);
    return member && member->archive_ == archive_ && member->member_ == member_;
}

void eZipStorage::CopyFrom(const eStorage*) {}

string eZipStorage::Dump() const
{
    return format("%1%[%2%]") % archive_->Path() % member_;
}

bool eZipStorage::IsLoaded() const
{
    eArchiveLock lock;
    return cached_ != nullptr;
}

void eZipStorage::Load()
{
    if (IsLoaded())
        return;
    std::unique_ptr<eStream> member(CreateStream(1, 0x8000));
    auto copy = std::make_unique<eMemoryStream>(member->Size(), 256);
    copy->CopyFrom(*member, -1);
    copy->Reset();
    eArchiveLock lock;
    cached_ = std::move(copy);
}

eStream* eZipStorage::CreateStream(int, int)
{
    {
        eArchiveLock lock;
        if (cached_)
            return CopyOf(*cached_);
    }
    eInflation inflation{archive_, {directoryPosition_, fileNumber_}, string()};
    std::unique_ptr<eStream> stream(new eZipStream(size_, InflateMember, &inflation));
    if (!inflation.problem.empty()) {
        stream.reset();
        archive_->Corrupt(format("member %1% cannot be read, %2%") % member_ % inflation.problem);
    }
    return stream.release();
}

}  // namespace xIo::xRepository
