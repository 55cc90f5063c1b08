// MP3 through libmpg123: files read through the byte source on the caller's
// thread, and fed streams whose bytes are pushed in.
#include <mpg123.h>

#include <cstdio>

#include "platform/internal/sound_codecs.h"

namespace xPlatform::xInternal {

namespace {

// Read callback for mpg123: source is the pointer Open gave to mpg123_open_handle, and a count of
// 0 tells the library that the stream has ended.
mpg123_ssize_t ReadBytes(void* source, void* to, size_t count)
{
    return static_cast<mpg123_ssize_t>(static_cast<eByteSource*>(source)->Read(to, count));
}

// Follows lseek: the result is the new position from the start, or -1. With SEEK_END and offset
// -128 on a 1000-byte source it seeks to 872 and returns 872.
off_t SeekSource(void* source, off_t offset, int whence)
{
    auto* s = static_cast<eByteSource*>(source);
    const int64_t base = whence == SEEK_CUR ? s->Tell() : whence == SEEK_END ? s->Size() : 0;
    return s->Seek(base + offset) ? static_cast<off_t>(s->Tell()) : -1;
}

// A handle that says nothing on stderr and gives 16-bit samples only.
mpg123_handle* NewHandle()
{
    mpg123_handle* handle = mpg123_new(nullptr, nullptr);
    if (!handle)
        return nullptr;
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Clears the accepted formats first, so the loop below names the whole set; other encodings
    // would not fit the int16_t buffers.
    mpg123_format_none(handle);
    for (const long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(handle, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    return handle;
}

// The format the stream told; false for none we take.
bool TakeFormat(mpg123_handle* handle, ePcmFormat* format)
{
    long rate = 0;
    int channels = 0, encoding = 0;
    // Asking for the format also clears mpg123's new-format flag. Left set, the first mpg123_read
    // would return MPG123_NEW_FORMAT and Decode would stop at once. On failure *format stays
    // untouched.
    if (mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels < 1 ||
        channels > 2)
        return false;
    *format = {channels, 16, static_cast<int>(rate)};
    return true;
}

// Decodes into the frames until count or the decoder wants more; a format
// change midway ends the read.
size_t Decode(mpg123_handle* handle, const ePcmFormat& format, int16_t* frames, size_t count)
{
    const size_t frameBytes = size_t(format.FrameBytes());
    size_t done = 0;
    while (done < count) {
        size_t got = 0;
        // The pointer moves in samples, the size is in bytes: with 300 stereo frames done of 1000,
        // it writes at frames + 600 and asks for 2800 bytes.
        const int result = mpg123_read(handle, frames + done * size_t(format.channels), (count - done) * frameBytes,
                                       &got);
        // Counted before the result is looked at, since mpg123 can hand out its last bytes
        // together with a code other than MPG123_OK.
        done += got / frameBytes;
        if (result != MPG123_OK || got == 0)
            break;
    }
    return done;
}

// mpg123 keeps a bare pointer to the source while this object owns it. The destructor deletes the
// handle in its body, before source_ is destroyed.
class eMp3Decoder final : public eSoundDecoder {
public:
    explicit eMp3Decoder(std::unique_ptr<eByteSource> source) : source_(std::move(source)) {}
    ~eMp3Decoder() override
    {
        if (handle_)
            mpg123_delete(handle_);
    }

    bool Open()
    {
        handle_ = NewHandle();
        // The callbacks must be in place before the handle is opened, as opening uses them. The
        // null cleanup callback leaves the source's ownership with source_.
        if (!handle_ || mpg123_replace_reader_handle(handle_, &ReadBytes, &SeekSource, nullptr) != MPG123_OK ||
            mpg123_open_handle(handle_, source_.get()) != MPG123_OK)
            return false;
        size_ = source_->Size();
        return TakeFormat(handle_, &format_);
    }

    size_t Read(int16_t* frames, size_t count) override { return Decode(handle_, format_, frames, count); }

    bool Rewind() override { return mpg123_seek(handle_, 0, SEEK_SET) >= 0; }

    bool SeekBytes(int64_t offset) override
    {
        // With no known size there is no proportion to work out, so the stream starts over.
        if (offset <= 0 || size_ <= 0)
            return Rewind();
        // The nearest frame by proportion: MP3 keeps no byte index.
        const off_t length = mpg123_length(handle_);
        if (length <= 0)
            return false;
        // Byte 250000 of 1000000 in a stream of 4000000 PCM frames seeks to frame 1000000. Tags
        // and a varying bit rate make this an estimate.
        const double part = double(offset) / double(size_);
        return mpg123_seek(handle_, static_cast<off_t>(part * double(length)), SEEK_SET) >= 0;
    }

    int64_t ByteOffset() override { return mpg123_tell_stream(handle_); }

private:
    std::unique_ptr<eByteSource> source_;
    mpg123_handle* handle_ = nullptr;
    int64_t size_ = 0;
};

// Feed queues bytes and Read decodes what has been queued. A short or zero count from Read may
// only mean that more bytes are needed.
class eMp3FeedDecoder final : public eFeedDecoder {
public:
    ~eMp3FeedDecoder() override
    {
        if (handle_)
            mpg123_delete(handle_);
    }

    bool Open()
    {
        handle_ = NewHandle();
        return handle_ && mpg123_open_feed(handle_) == MPG123_OK;
    }

    bool Feed(const void* bytes, size_t count) override
    {
        return mpg123_feed(handle_, static_cast<const unsigned char*>(bytes), count) == MPG123_OK;
    }

    size_t Read(int16_t* frames, size_t count) override
    {
        // Zero channels marks the format as not yet known; it is looked for on each Read until
        // found.
        if (format_.channels == 0) {
            // The format shows once enough bytes came in.
            size_t got = 0;
            // A read of no bytes makes mpg123 parse up to the first header without giving out
            // samples. MPG123_NEED_MORE ends in 0 here, and a later Read tries again.
            const int result = mpg123_read(handle_, nullptr, 0, &got);
            if (result != MPG123_NEW_FORMAT && result != MPG123_OK)
                return 0;
            if (!TakeFormat(handle_, &format_))
                return 0;
        }
        return Decode(handle_, format_, frames, count);
    }

private:
    mpg123_handle* handle_ = nullptr;
};

}  // namespace

std::unique_ptr<eSoundDecoder> OpenMp3Decoder(std::unique_ptr<eByteSource> source)
{
    // The source moves in before the opening, so a refused file destroys it along with the
    // decoder.
    auto decoder = std::make_unique<eMp3Decoder>(std::move(source));
    if (!decoder->Open())
        return nullptr;
    return decoder;
}

std::unique_ptr<eFeedDecoder> OpenMp3FeedDecoder()
{
    auto decoder = std::make_unique<eMp3FeedDecoder>();
    if (!decoder->Open())
        return nullptr;
    return decoder;
}

}  // namespace xPlatform::xInternal
