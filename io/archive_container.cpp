#include "io/archive_container.h"

#include <unzip.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>

#include "base/debug.h"
#include "base/format.h"
#include "io/archive_directory.h"
#include "io/archive_factory.h"
#include "io/stream.h"

namespace xIo {
namespace {

ICryptoStreamFactory* streamFactory = nullptr;

}  // namespace

ICryptoStreamFactory::~ICryptoStreamFactory() = default;

void xSystem::xFile::PurgeEmpty(ICryptoStreamFactory* factory)
{
    streamFactory = factory;
}

}  // namespace xIo

namespace xIo::xRepository {

// The archive as the zip library reads it: the stream on the archive file,
// with the central directory served from its memory copy.
struct eArchiveFile {
    std::unique_ptr<eStream> archive;
    std::vector<uint8_t> directory;
    int32_t directoryStart = 0;
    bool inDirectory = false;
    size_t directoryOffset = 0;
    // What the error channel threw inside a file function: the zip library
    // is C code, which must not be unwound.
    std::exception_ptr pending;

    uint64_t Tell() const
    {
        if (inDirectory)
            return uint64_t(directoryStart) + directoryOffset;
        return archive ? uint64_t(archive->Position()) : 0;
    }

    // Copies at most the bytes left.
    uLong Read(void* out, uLong size)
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

    long Seek(ZPOS64_T offset, int origin)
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
};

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

// The largest size deflate data can inflate to.
constexpr uint64_t maxDeflateRatio = 1032;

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
    xDebug::Error("stream_zip", __LINE__, format("Corrupt or truncated archive %1%: %2%") % path_ % what);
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
    std::unique_ptr<eStream> stream(streamFactory->Open(archive.c_str(), 0x0201));
    if (!stream || !stream->IsOpen())
        return nullptr;

    struct eRelease {
        void operator()(eZipContainer* container) const { container->Release(); }
    };
    std::unique_ptr<eZipContainer, eRelease> container(new eZipContainer(archive));
    eArchiveDirectory directory;
    string problem;
    if (!FindArchiveDirectory(*stream, &directory, &problem))
        container->Corrupt(problem);

    eArchiveFile& file = *container->file_;
    file.directory.resize(size_t(directory.end - directory.start));
    stream->Seek(directory.start, eSeekBegin);
    stream->Read(file.directory.data(), int(file.directory.size()));
    file.directoryStart = directory.start;
    file.archive = std::move(stream);

    zlib_filefunc64_def functions{OpenArchive, ReadArchive, WriteArchive, TellArchive,
                                  SeekArchive, CloseArchive, TestArchive, &file};
    container->zip_ = unzOpen2_64(archive.c_str(), &functions);
    container->RethrowPending();
    if (!container->zip_)
        container->Corrupt("its central directory cannot be read");
    return container.release();
}

std::vector<eZipContainer::eMember> eZipContainer::Members()
{
    std::vector<eMember> members;
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(zip_, &global) != UNZ_OK || global.number_entry == 0)
        return members;
    members.reserve(size_t(global.number_entry));
    int result = unzGoToFirstFile(zip_);
    while (result == UNZ_OK) {
        unz_file_info64 info{};
        char name[260];
        result = unzGetCurrentFileInfo64(zip_, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        if (result != UNZ_OK)
            break;
        unz_file_pos place{};
        unzGetFilePos(zip_, &place);
        eMember member;
        member.name.assign(name, std::min<uLong>(info.size_filename, sizeof name - 1));
        member.place = {uint32_t(place.pos_in_zip_directory), uint32_t(place.num_of_file)};

        if ((info.flag & 1) != 0 || (info.compression_method != 0 && info.compression_method != Z_DEFLATED))
            Corrupt(format("member %1% is stored in a form that cannot be read") % member.name);
        if (info.uncompressed_size > uint64_t(INT_MAX) || info.compressed_size > uint64_t(file_->directoryStart))
            Corrupt(format("member %1% is larger than the archive can hold") % member.name);
        bool stored = info.compression_method == 0;
        if (stored ? info.uncompressed_size != info.compressed_size
                   : info.uncompressed_size > (info.compressed_size + 1) * maxDeflateRatio)
            Corrupt(format("member %1% has sizes that do not match") % member.name);
        member.size = int32_t(info.uncompressed_size);
        members.push_back(std::move(member));
        result = unzGoToNextFile(zip_);
    }
    RethrowPending();
    if (result != UNZ_END_OF_LIST_OF_FILE)
        Corrupt("its central directory is damaged");
    return members;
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
