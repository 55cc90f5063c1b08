/*
 * Reads and writes files through descriptors, whose own offset serves as the stream position. The
 * input stream measures its size on first request and keeps it until closed. The output stream
 * writes either straight into the target or into a temporary file beside it. Close, Commit,
 * reopening and destruction of an output stream all end in one finishing step, which decides
 * whether a temporary file replaces its target.
 */
#include "game/stdlib/stdlib_stream_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "game/stdlib/internal/disk_name.h"
#include "game/stdlib/stdlib_encoding.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"

namespace StdLib {

std::string Internal::DiskName(const char* name)
{
    std::string disk = name ? name : "";
    for (char& c : disk)
        if (c == '\\')
            c = '/';
    return disk;
}

namespace {

string Narrow(const wchar_t* name)
{
    // A null name becomes an empty one, which the open functions refuse.
    return StrUtils::WideToANSI(name ? StrUtils::WideString(name) : StrUtils::WideString(),
                                Encoding::CP_THREAD_ACP);
}

int Position(int fd)
{
    // Moving by 0 from the current place changes nothing and returns the offset; a failure reads
    // as 0.
    const off_t at = ::lseek(fd, 0, SEEK_CUR);
    return at < 0 ? 0 : static_cast<int>(at);
}

void SeekFile(int fd, int offset, int origin)
{
    // Any origin other than 0 and 2 counts from the position. From the end, offset -10 in a file
    // of 100 bytes gives 90.
    const int whence = origin == SEEK_FROM_START ? SEEK_SET : origin == SEEK_FROM_END ? SEEK_END : SEEK_CUR;
    // A seek before the start fails and leaves the position.
    ::lseek(fd, offset, whence);
}

} // namespace

bool FileStreamIn::Open(const char* name)
{
    // Close clears the name, so it has to come before the new one is stored.
    Close();
    name_ = name ? name : "";
    if (!name_.empty()) {
        fd_ = xPlatform::OpenFile(Internal::DiskName(name_.c_str()), xPlatform::eFileRead);
        // Only a hint to the system; reading works the same if it is refused, so the result is
        // ignored.
        if (fd_ >= 0)
            ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
    }
    return IsOpen();
}

bool FileStreamIn::Open(const wchar_t* name)
{
    return Open(Narrow(name).c_str());
}

void FileStreamIn::Close()
{
    name_.clear();
    size_ = -1;
    if (fd_ >= 0)
        xPlatform::CloseFile(fd_);
    fd_ = -1;
}

int FileStreamIn::GetSize() const
{
    if (fd_ < 0)
        return 0;
    // -1 means not measured yet. A failed measurement is kept as 0, and growth of the file after
    // the first call goes unseen until it is reopened.
    if (size_ < 0) {
        const int64_t length = xPlatform::FileLength(fd_);
        size_ = length < 0 ? 0 : static_cast<int>(static_cast<uint32_t>(length));
    }
    return size_;
}

int FileStreamIn::GetPos() const
{
    return fd_ < 0 ? 0 : Position(fd_);
}

void FileStreamIn::Seek(int offset, int origin)
{
    if (fd_ >= 0)
        SeekFile(fd_, offset, origin);
}

int FileStreamIn::Read(void* buffer, int count)
{
    if (fd_ < 0 || !buffer || count <= 0)
        return 0;
    const int64_t got = xPlatform::ReadFile(fd_, buffer, count);
    // An error gives 0, so callers cannot tell it from the end of the file.
    return got < 0 ? 0 : static_cast<int>(got);
}

FileStreamOut::~FileStreamOut()
{
    // tempName_ is set only while an atomic stream is open, so a plain file is kept and an
    // unfinished atomic one is discarded, for instance after an early return.
    Finish(tempName_.empty());
}

bool FileStreamOut::Open(const char* name)
{
    return OpenAs(name, false);
}

bool FileStreamOut::Open(const wchar_t* name)
{
    return OpenAs(Narrow(name).c_str(), false);
}

bool FileStreamOut::OpenAtomic(const char* name)
{
    return OpenAs(name, true);
}

bool FileStreamOut::OpenAs(const char* name, bool atomic)
{
    // This finishes a file still open as Close does, so reopening an atomic stream first puts its
    // pending file in place.
    Close();
    name_ = name ? name : "";
    if (name_.empty())
        return false;
    const std::string disk = Internal::DiskName(name_.c_str());
    if (atomic) {
        tempName_ = disk + ".tmp";
        fd_ = xPlatform::OpenFile(tempName_, xPlatform::eFileReadWrite | xPlatform::eFileFresh);
        if (fd_ < 0)
            tempName_.clear();
    } else {
        fd_ = xPlatform::OpenFile(disk, xPlatform::eFileReadWrite | xPlatform::eFileTruncate);
    }
    return IsOpen();
}

int FileStreamOut::GetPos() const
{
    return fd_ < 0 ? 0 : Position(fd_);
}

void FileStreamOut::Seek(int offset, int origin)
{
    if (fd_ >= 0)
        SeekFile(fd_, offset, origin);
}

int FileStreamOut::Write(const void* buffer, int count)
{
    if (fd_ < 0 || !buffer || count <= 0)
        return 0;
    const char* bytes = static_cast<const char*>(buffer);
    int done = 0;
    while (done < count) {
        // The system may take fewer bytes than asked: if 4096 of 5000 go through, the next turn
        // offers the other 904. An interrupted call is simply repeated.
        const ssize_t n = ::write(fd_, bytes + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed_ = true;
            break;
        }
        done += static_cast<int>(n);
    }
    // Overwritten bytes count again: 100 bytes, a seek to 0 and 10 more give 110.
    written_ += done;
    return done;
}

void FileStreamOut::Close()
{
    Finish(true);
}

bool FileStreamOut::Commit()
{
    return Finish(true);
}

bool FileStreamOut::Finish(bool keep)
{
    bool complete = false;
    if (fd_ >= 0) {
        if (!tempName_.empty()) {
            const std::string target = Internal::DiskName(name_.c_str());
            // The sync needs the open descriptor and must precede the rename, or the target could
            // be replaced by data not yet on disk. It is skipped when the file is to be discarded
            // anyway.
            keep = keep && !failed_ && xPlatform::SyncFile(fd_);
            xPlatform::CloseFile(fd_);
            // The file it replaces stays whole until the new one is
            // complete on disk.
            complete = keep && xPlatform::MoveFile(tempName_, xPlatform::ResolvePath(target));
            if (!complete)
                xPlatform::RemoveFile(tempName_);
        } else {
            // For a plain file keep affects only the answer; what was written stays either way.
            complete = keep && !failed_;
            xPlatform::CloseFile(fd_);
        }
    }
    fd_ = -1;
    name_.clear();
    tempName_.clear();
    written_ = 0;
    // The reset makes a second Close harmless, but Failed() then answers false, so the outcome has
    // to be taken from Commit.
    failed_ = false;
    return complete;
}

} // namespace StdLib
