// Ogg Vorbis files through libvorbisfile, which reads through the byte
// source on the caller's thread.
#include <vorbis/vorbisfile.h>

#include <cstdio>

#include "platform/internal/sound_codecs.h"

namespace xPlatform::xInternal {

namespace {

// Follows fread: the result counts whole items, not bytes, so 10 bytes read for items of 4 give 2.
// The zero test guards the division.
size_t ReadBytes(void* to, size_t size, size_t count, void* source)
{
    if (size == 0)
        return 0;
    return static_cast<eByteSource*>(source)->Read(to, size * count) / size;
}

// Follows fseek, giving 0 or -1 rather than the new position that the MP3 callback returns.
int SeekSource(void* source, ogg_int64_t offset, int whence)
{
    auto* s = static_cast<eByteSource*>(source);
    const int64_t base = whence == SEEK_CUR ? s->Tell() : whence == SEEK_END ? s->Size() : 0;
    return s->Seek(base + offset) ? 0 : -1;
}

// libvorbisfile seeks to the end and asks this to learn the file's length.
long TellBytes(void* source) { return static_cast<long>(static_cast<eByteSource*>(source)->Tell()); }

class eVorbisDecoder final : public eSoundDecoder {
public:
    explicit eVorbisDecoder(std::unique_ptr<eByteSource> source) : source_(std::move(source)) {}
    ~eVorbisDecoder() override
    {
        // Only an opened file is cleared; when ov_open_callbacks fails, the library has already
        // cleaned up.
        if (open_)
            ov_clear(&file_);
    }

    bool Open()
    {
        // The null close callback keeps ov_clear from closing the source, which source_ owns and
        // frees afterwards.
        const ov_callbacks callbacks = {&ReadBytes, &SeekSource, nullptr, &TellBytes};
        if (ov_open_callbacks(source_.get(), &file_, nullptr, 0, callbacks) != 0)
            return false;
        // Set before the format is checked, so that a file opened but then refused is still
        // cleared.
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        if (!info || info->channels < 1 || info->channels > 2 || info->rate <= 0)
            return false;
        format_ = {info->channels, 16, static_cast<int>(info->rate)};
        return true;
    }

    size_t Read(int16_t* frames, size_t count) override
    {
        const size_t frameBytes = size_t(format_.FrameBytes());
        size_t done = 0;
        while (done < count) {
            int section = 0;
            const long want = static_cast<long>((count - done) * frameBytes);
            // The numbers ask for little-endian, 2-byte, signed samples. One call may give far
            // less than wanted, hence the loop: 4096 bytes of stereo are 1024 frames, and the next
            // call writes at frames + 2048.
            const long got = ov_read(&file_, reinterpret_cast<char*>(frames + done * size_t(format_.channels)), want,
                                     0, 2, 1, &section);
            if (got <= 0)
                break;  // the end, or damage: either way nothing more
            // A chained file whose later part changes the format is not
            // followed.
            const vorbis_info* info = ov_info(&file_, section);
            // Checked before done grows, so samples with another channel count are left out of the
            // result though already written to the buffer.
            if (!info || info->channels != format_.channels)
                break;
            done += size_t(got) / frameBytes;
        }
        return done;
    }

    bool Rewind() override { return ov_pcm_seek(&file_, 0) == 0; }

    // The offset counts bytes of the compressed file, the unit ByteOffset gives; an offset beyond
    // the end fails.
    bool SeekBytes(int64_t offset) override { return offset <= 0 ? Rewind() : ov_raw_seek(&file_, offset) == 0; }

    int64_t ByteOffset() override { return ov_raw_tell(&file_); }

private:
    std::unique_ptr<eByteSource> source_;
    OggVorbis_File file_{};
    bool open_ = false;
};

}  // namespace

std::unique_ptr<eSoundDecoder> OpenVorbisDecoder(std::unique_ptr<eByteSource> source)
{
    auto decoder = std::make_unique<eVorbisDecoder>(std::move(source));
    if (!decoder->Open())
        return nullptr;
    return decoder;
}

}  // namespace xPlatform::xInternal
