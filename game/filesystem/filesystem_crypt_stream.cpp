#include "game/filesystem/filesystem_crypt_stream.h"

#include <algorithm>
#include <cstring>

#include "game/filesystem/filesystem_crypt_keys.h"
#include "game/filesystem/filesystem_crypt_rijndael.h"
#include "game/stdlib/stdlib_file_utils.h"
#include "platform/file_descriptor.h"

namespace FileSystem::Crypt {
namespace {

constexpr int kBlock = 16;

} // namespace

FileCryptStreamPool::~FileCryptStreamPool() = default;

FileSequentiallyCryptStream::~FileSequentiallyCryptStream()
{
    // Closed here, while the flush that enciphers is still this class's.
    Close();
}

void FileSequentiallyCryptStream::Overflow()
{
    if (mode_ & xIo::eStateDirty)
        Flush();
    PlaceBuffer();
    if (mode_ & (xIo::eModeRead | xIo::eModeWrite))
        Refill();
}

void FileSequentiallyCryptStream::Refill()
{
    if (!(mode_ & xIo::eModeRead)) {
        Fresh();
        return;
    }
    // The window starts on a block boundary, the position stays.
    const int r = base_ % kBlock;
    base_ -= r;
    Fresh();
    const int got = std::clamp(size_ - base_, 0, BufferSize());
    for (auto cipher = ciphers_.rbegin(); cipher != ciphers_.rend(); ++cipher)
        (*cipher)->Decrypt(begin_, begin_, uint32_t(got));
    cur_ = begin_ + r;
}

int FileSequentiallyCryptStream::ReadThrough(uint8_t* destination, int count)
{
    const int window = BufferSize();
    const int at = Position();
    if ((mode_ & (xIo::eModeRead | xIo::eModeWrite)) != xIo::eModeRead || fd_ == -1 || window % kBlock != 0 ||
        at % kBlock != 0)
        return 0;
    // Whole blocks, but for the file's last part, which is stored as it is.
    if (at + count < size_)
        count -= count % kBlock;
    if (count < window || xPlatform::ReadFileAt(fd_, destination, count, at) != count)
        return 0;
    for (auto cipher = ciphers_.rbegin(); cipher != ciphers_.rend(); ++cipher)
        (*cipher)->Decrypt(destination, destination, uint32_t(count));
    // The window ends where the read ended, as after reading through it.
    std::memcpy(begin_, destination + count - window, size_t(window));
    base_ = at + count - window;
    cur_ = end_;
    return count;
}

void FileSequentiallyCryptStream::FlushBlocks()
{
    const uint32_t count = uint32_t(cur_ - begin_);
    for (auto& cipher : ciphers_)
        cipher->Encrypt(begin_, begin_, count);
    xIo::eFileStream::Flush();
    // The window keeps the plain bytes for whatever reads it next.
    for (auto cipher = ciphers_.rbegin(); cipher != ciphers_.rend(); ++cipher)
        (*cipher)->Decrypt(begin_, begin_, count);
}

void FileSequentiallyCryptStream::Flush()
{
    if ((mode_ & xIo::eModeWrite) && IsReadyToUse() && cur_ != begin_ && (mode_ & xIo::eStateDirty))
        FlushBlocks();
    else
        xIo::eFileStream::Flush();
}

FileRijndaelStream::FileRijndaelStream(const char* name, ISetKeyCrypters* setter, int mode, int bufferSize)
{
    const string path = name ? name : "";
    if (!xIo::eFileStream::Open(xIo::eName<xIo::eFileNameTag>(path), mode, bufferSize))
        return;
    // The first word as stored; a file too short to hold one is no archive.
    const bool hasWord = size_ >= 2;
    const uint16_t fileWord = hasWord ? LookWord() : 0;
    ciphers_.push_back(std::make_unique<Rijndael>());
    const uint16_t check =
        setter ? setter->SetKeys(FileUtils::ExtractFileName(path, false, true), uint32_t(size_), ciphers_[0].get())
               : 0;
    if (!ciphers_[0]->HasKey()) {
        Close();
        return;
    }
    if (hasWord && fileWord == check)
        ciphers_.clear();
    Overflow();
}

FileRijndaelStream::~FileRijndaelStream() = default;

} // namespace FileSystem::Crypt
