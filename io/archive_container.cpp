#include "io/internal/archive_container.h"

#include <unzip.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>

#include "base/debug.h"
#include "base/format.h"
#include "io/internal/archive_directory.h"
#include "io/internal/archive_file.h"
#include "io/archive_factory.h"
#include "io/stream.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "stream_zip";

}  // namespace

namespace xIo {
namespace {

ICryptoStreamFactory* streamFactory = nullptr;

}  // namespace

ICryptoStreamFactory::~ICryptoStreamFactory() = default;

void ICryptoStreamFactory::DestroyStream(eFileStream* stream)
{
    delete stream;
}

void xSystem::xFile::PurgeEmpty(ICryptoStreamFactory* factory)
{
    streamFactory = factory;
}

}  // namespace xIo

namespace xIo::xRepository {

uint64_t eArchiveFile::Tell() const
{
    if (inDirectory)
        return uint64_t(directoryStart) + directoryOffset;
    return archive ? uint64_t(archive->Position()) : 0;
}

unsigned long eArchiveFile::Read(void* out, unsigned long size)
{
    auto* bytes = static_cast<uint8_t*>(out);
    uLong done = 0;
    if (inDirectory) {
        done = std::min<uLong>(size, directory.size() - directoryOffset);
        std::memcpy(bytes, directory.data() + directoryOffset, done);
        directoryOffset += done;
        if (done == size)
            return done;
        // The read goes on behind the directory.
        inDirectory = false;
        archive->Seek(directoryStart + int(directory.size()), eSeekBegin);
    }
    int count = int(std::min<uLong>(size - done, uLong(std::max(archive->Left(), 0))));
    if (count > 0)
        archive->Read(bytes + done, count);
    return done + uLong(count);
}

long eArchiveFile::Seek(uint64_t offset, int origin)
{
    int64_t target = int64_t(offset);
    if (origin == ZLIB_FILEFUNC_SEEK_CUR)
        target += int64_t(Tell());
    else if (origin == ZLIB_FILEFUNC_SEEK_END)
        target += archive->Size();
    else if (origin != ZLIB_FILEFUNC_SEEK_SET)
        return -1;
    if (target < 0 || target > archive->Size())
        return -1;
    // Walking the directory reads no file.
    if (origin == ZLIB_FILEFUNC_SEEK_SET && target >= directoryStart &&
        target < directoryStart + int64_t(directory.size())) {
        inDirectory = true;
        directoryOffset = size_t(target - directoryStart);
        return 0;
    }
    inDirectory = false;
    archive->Seek(int(target), eSeekBegin);
    return 0;
}

namespace {

// The file functions the zip library reads the archive through. The archive
// is open before the library asks for it, so opening hands it over.
voidpf OpenArchive(voidpf opaque, const void*, int)
{
    return opaque;
}

uLong ReadArchive(voidpf, voidpf stream, void* buffer, uLong size)
{
    auto* file = static_cast<eArchiveFile*>(stream);
    if (!file->archive)
        return 0;
    try {
        return file->Read(buffer, size);
    } catch (...) {
        file->pending = std::current_exception();
        return 0;
    }
}

uLong WriteArchive(voidpf, voidpf, const void*, uLong)
{
    return 0;
}

ZPOS64_T TellArchive(voidpf, voidpf stream)
{
    return static_cast<eArchiveFile*>(stream)->Tell();
}

long SeekArchive(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* file = static_cast<eArchiveFile*>(stream);
    if (!file->archive)
        return -1;
    try {
        return file->Seek(offset, origin);
    } catch (...) {
        file->pending = std::current_exception();
        return -1;
    }
}

int CloseArchive(voidpf, voidpf stream)
{
    auto* file = static_cast<eArchiveFile*>(stream);
    file->archive.reset();
    std::vector<uint8_t>().swap(file->directory);
    file->inDirectory = false;
    return 0;
}

int TestArchive(voidpf, voidpf)
{
    return 0;
}

}  // namespace

eZipContainer::eZipContainer(const eName<eFileNameTag>& archive)
    : path_(archive), folder_(GetItem(archive, eItemFolder)), file_(std::make_unique<eArchiveFile>())
{
}

eZipContainer::~eZipContainer()
{
    if (zip_)
        unzClose(zip_);
}

void eZipContainer::Release()
{
    if (--references_ == 0)
        delete this;
}

void eZipContainer::Corrupt(const string& what) const
{
    xDebug::Warning(0, {kFile, __LINE__}, format("Corrupt or truncated archive %1%: %2%") % path_ % what);
}

void eZipContainer::PassOver(const string& member, const string& why) const
{
    xDebug::Warning(0, {kFile, __LINE__},
                    format("Archive %1%: member %2% is not mounted, %3%") % path_ % member % why);
}

void eZipContainer::RethrowPending()
{
    if (std::exception_ptr pending = std::exchange(file_->pending, nullptr))
        std::rethrow_exception(pending);
}

eZipContainer* eZipContainer::Open(const eName<eFileNameTag>& archive)
{
    if (!streamFactory)
        return nullptr;
    eArchiveStream stream(streamFactory->CreateStream(archive.c_str(), eModeRead | eModeRetry),
                          eArchiveStreamRelease{streamFactory});
    if (!stream || !stream->IsOpen())
        return nullptr;

    struct eRelease {
        void operator()(eZipContainer* container) const { container->Release(); }
    };
    std::unique_ptr<eZipContainer, eRelease> container(new eZipContainer(archive));
    eArchiveDirectory directory;
    string problem;
    if (!FindArchiveDirectory(*stream, &directory, &problem)) {
        container->Corrupt(problem);
        return nullptr;
    }

    eArchiveFile& file = *container->file_;
    file.directory.resize(size_t(directory.end - directory.start));
    stream->Seek(directory.start, eSeekBegin);
    stream->Read(file.directory.data(), int(file.directory.size()));
    file.directoryStart = directory.start;
    file.before = directory.before;
    file.archive = std::move(stream);

    zlib_filefunc64_def functions{OpenArchive, ReadArchive, WriteArchive, TellArchive,
                                  SeekArchive, CloseArchive, TestArchive, &file};
    container->zip_ = unzOpen2_64(archive.c_str(), &functions);
    container->RethrowPending();
    if (!container->zip_) {
        container->Corrupt("its central directory cannot be read");
        return nullptr;
    }
    return container.release();
}

int eZipContainer::Inflate(const ePlace& place, void* buffer, int size, string* problem)
{
    unz_file_pos position{place.directoryPosition, place.fileNumber};
    if (unzGoToFilePos(zip_, &position) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK) {
        RethrowPending();
        *problem = "its local header is damaged";
        return -1;
    }
    auto* bytes = static_cast<uint8_t*>(buffer);
    int got = 0;
    int last = 1;
    while (got < size && (last = unzReadCurrentFile(zip_, bytes + got, unsigned(size - got))) > 0)
        got += last;
    int closed = unzCloseCurrentFile(zip_);
    RethrowPending();
    if (last < 0 || got < size)
        *problem = "its data is damaged or cut short";
    else if (closed == UNZ_CRCERROR)
        *problem = "its data does not match its check sum";
    return got;
}

}  // namespace xIo::xRepository
