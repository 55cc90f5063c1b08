#include "io/file_stream.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <thread>

#include "base/debug.h"
#include "base/format.h"
#include "io/internal/file_prompt.h"
#include "io/system.h"
#include "platform/file_descriptor.h"
#include "platform/file_system.h"

namespace {

// Where this file reports from.
constexpr char kFile[] = "stream_file";
constexpr xDebug::eWhere kOpenError{kFile, 107};

}  // namespace

namespace xIo {
namespace {

constexpr int attempts = 6;
constexpr auto attemptPause = std::chrono::milliseconds(500);

bool WritesThroughTemporary(uint32_t mode)
{
    return Writes(int(mode)) && (mode & eModeInPlace) == 0;
}

// Tries an operation six times, 500 ms apart, then asks the user after each
// further failure until it succeeds or the user cancels.
template <class F>
bool Persist(const string& name, F attempt)
{
    for (int i = 0; i < attempts; ++i) {
        if (attempt())
            return true;
        if (i + 1 < attempts)
            std::this_thread::sleep_for(attemptPause);
    }
    while (AskRetryFile(name)) {
        if (attempt())
            return true;
    }
    xDebug::Warning(0, kOpenError, format("%1% - open error!") % name);
    return false;
}

// Copies the content of the file at name, when there is one, to fd.
bool CopyContent(const string& name, int fd)
{
    int from = xPlatform::OpenFile(name, xPlatform::eFileRead);
    if (from == -1)
        return !xPlatform::PathExists(name);
    bool ok = true;
    std::unique_ptr<char[]> chunk(new char[0x10000]);
    for (;;) {
        int64_t n = xPlatform::ReadFile(from, chunk.get(), 0x10000);
        ok = n >= 0 && xPlatform::WriteFile(fd, chunk.get(), n);
        if (!ok || n == 0)
            break;
    }
    xPlatform::CloseFile(from);
    return ok;
}

// Creates the temporary of name afresh: whatever stands at its name (a file
// left by an interrupted save, a link) is replaced, never followed or
// reused. Unless the stream starts empty, it starts from the file's content.
int OpenTemporary(const string& name, bool withContent)
{
    string temporary = name + ".tmp";
    int fd = xPlatform::OpenFile(temporary, xPlatform::eFileReadWrite | xPlatform::eFileFresh);
    if (fd == -1 || !withContent || CopyContent(name, fd))
        return fd;
    xPlatform::CloseFile(fd);
    xPlatform::RemoveFile(temporary);
    return -1;
}

}  // namespace

eFileStream::~eFileStream()
{
    Close();
}

bool eFileStream::Open(const eName<eFileNameTag>& name, int mode, int bufferSize)
{
    Close();
    FreeBuffer();
    size_ = base_ = 0;
    writeFailed_ = false;
    mode_ = uint32_t(mode) & 0xFFFF;
    name_ = name;

    int flags = xPlatform::eFileRead;
    if (mode_ & eModeWrite) {
        flags = xPlatform::eFileReadWrite;
        if (mode_ & eModeCreate)
            flags |= xPlatform::eFileTruncate;
    }
    bool temporary = WritesThroughTemporary(mode_);
    auto attempt = [&] {
        fd_ = temporary ? OpenTemporary(name_, !(mode_ & eModeCreate)) : xPlatform::OpenFile(name_, flags);
        return fd_ != -1;
    };
    bool opened = (mode_ & eModeRetry) ? Persist(name_, attempt) : attempt();
    int64_t length = opened ? xPlatform::FileLength(fd_) : -1;
    if (length < 0 || length > INT_MAX) {
        if (fd_ != -1) {
            xPlatform::CloseFile(fd_);
            if (temporary)
                xPlatform::RemoveFile(name_ + ".tmp");
        }
        fd_ = -1;
        mode_ |= eStateNotOpen;
        return false;
    }
    if (bufferSize <= 0)
        bufferSize = defaultBufferSize;
    if (!(mode_ & eModeWrite))
        bufferSize = int(std::min<int64_t>(bufferSize, length));
    size_ = int32_t(length);
    CreateBuffer(bufferSize);
    Fresh();
    return true;
}

void eFileStream::Fresh()
{
    if (fd_ == -1)
        return;
    int want = std::clamp(size_ - Position(), 0, BufferSize());
    int64_t got = 0;
    if (want > 0) {
        got = xPlatform::ReadFileAt(fd_, begin_, want, base_);
        if (got < want)
            Fail("the file could not be read");
        got = std::max<int64_t>(got, 0);
    }
    // A window that will be written never carries stale bytes to the file.
    if (mode_ & eModeWrite)
        std::memset(begin_ + got, 0, size_t(BufferSize() - got));
}

void eFileStream::Overflow()
{
    if (mode_ & eStateDirty)
        Flush();
    PlaceBuffer();
    // A written window is filled from the file too, so that bytes written
    // after a seek land among the file's own bytes.
    if (mode_ & (eModeRead | eModeWrite))
        Fresh();
}

void eFileStream::Flush()
{
    // Only a window that was written goes out: one merely read, or moved
    // past the end by a seek, leaves the file as it is.
    if (fd_ != -1 && cur_ != begin_ && (mode_ & eModeWrite) && (mode_ & eStateDirty)) {
        if (!xPlatform::SeekFile(fd_, base_) || !xPlatform::WriteFile(fd_, begin_, cur_ - begin_)) {
            writeFailed_ = true;
            mode_ |= eStateFailed;
        }
    }
    mode_ &= ~uint32_t(eStateDirty);
}

void eFileStream::Trunc()
{
    size_ = Position();
    Flush();
    if (fd_ != -1 && (mode_ & eModeWrite) && !xPlatform::TruncateFile(fd_, size_)) {
        writeFailed_ = true;
        mode_ |= eStateFailed;
    }
}

void eFileStream::Close()
{
    if (fd_ == -1)
        return;
    bool writes = Writes(int(mode_));
    if (mode_ & (eStateDirty | eModeWrite))
        Flush();
    if (writes && (mode_ & eModeWrite) && !xPlatform::SyncFile(fd_))
        writeFailed_ = true;
    if (!xPlatform::CloseFile(fd_) && writes)
        writeFailed_ = true;
    fd_ = -1;
    if (!writes)
        return;
    string temporary = name_ + ".tmp";
    if (writeFailed_) {
        mode_ |= eStateFailed;
        if (WritesThroughTemporary(mode_))
            xPlatform::RemoveFile(temporary);
        xDebug::Warning(0, {kFile, __LINE__}, format("%1% - write error!") % name_);
        return;
    }
    if (WritesThroughTemporary(mode_)) {
        eName<eFileNameTag> from(temporary), to(name_);
        if (!Persist(name_, [&] { return xSystem::Move(from, to); }))
            mode_ |= eStateFailed;
    }
}

}  // namespace xIo
