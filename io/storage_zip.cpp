#include "io/storage_zip.h"

#include "base/format.h"
#include "io/internal/archive_container.h"
#include "io/buffer_stream.h"
#include "io/internal/file_cache_queue.h"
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
    int got = inflation->archive->Inflate(inflation->place, buffer, size, &inflation->problem);
    return inflation->problem.empty() ? got : -1;
}

// Holds the archive lock for its lifetime.
struct eArchiveLock {
    eArchiveLock() { LockArchives(); }
    ~eArchiveLock() { UnlockArchives(); }
    eArchiveLock(const eArchiveLock&) = delete;
    eArchiveLock& operator=(const eArchiveLock&) = delete;
};

eMemoryStream* CopyOf(eStream& content)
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
    if (cached_)
        xFileCache::Release(size_);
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
    if (IsLoaded() || !xFileCache::Reserve(size_))
        return;
    // The inflated member is itself the cached copy; a damaged one is not
    // kept, so that every reader is warned.
    std::unique_ptr<eStream> member(CreateStream(eModeRead, defaultBufferSize));
    eArchiveLock lock;
    if (cached_ || member->Enabled(eStateFailed))
        xFileCache::Release(size_);
    else
        cached_ = std::move(member);
}

eStream* eZipStorage::CreateStream(int, int)
{
    {
        eArchiveLock lock;
        if (cached_)
            return CopyOf(*cached_);
    }
    eInflation inflation{archive_, {directoryPosition_, fileNumber_}, string()};
    auto* stream = new eZipStream(size_, InflateMember, &inflation);
    // The stream then holds zeros of the member's size.
    if (!inflation.problem.empty())
        archive_->Corrupt(format("member %1% cannot be read, %2%") % member_ % inflation.problem);
    return stream;
}

}  // namespace xIo::xRepository
