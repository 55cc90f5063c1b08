#pragma once
// Decoding sound files as they are played: WAV, Ogg Vorbis and MP3 into
// 16-bit PCM. A file decoder reads its bytes through a byte source on the
// caller's own thread, so the caller decides when file reads happen; a
// feed decoder takes compressed bytes pushed in and gives what they decode
// to.
//
//     auto decoder = xPlatform::eSoundDecoder::Open(".ogg", std::move(source));
//     if (decoder)
//         size_t got = decoder->Read(frames, 4096);   // 0: the end
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/platform_api.h"
#include "platform/sound_wave.h"

namespace xPlatform {

// The bytes of one file; called only from the decoder's caller.
class PLATFORM_API eByteSource {
public:
    virtual ~eByteSource();
    // Fewer than count at the end of the file.
    virtual size_t Read(void* to, size_t count) = 0;
    // To a byte offset from the start; false outside the file.
    virtual bool Seek(int64_t offset) = 0;
    virtual int64_t Tell() const = 0;
    virtual int64_t Size() const = 0;
};

class PLATFORM_API eSoundDecoder {
public:
    virtual ~eSoundDecoder();
    // A decoder for the file type (".wav", ".ogg" or ".mp3", case-blind)
    // over the source; null for another type or a file whose head it does
    // not understand.
    static std::unique_ptr<eSoundDecoder> Open(const char* type, std::unique_ptr<eByteSource> source);

    // The decoded form: 16 bits, the file's channels and rate.
    const ePcmFormat& Format() const { return format_; }
    // Decodes up to count frames; 0 at the end of the file or where it is
    // damaged.
    virtual size_t Read(int16_t* frames, size_t count) = 0;
    // Back to the first sample, exactly.
    virtual bool Rewind() = 0;
    // To the decoding point nearest a byte offset of the file.
    virtual bool SeekBytes(int64_t offset) = 0;
    // The byte offset of the file the decoding has reached.
    virtual int64_t ByteOffset() = 0;

protected:
    ePcmFormat format_;
};

// Compressed bytes pushed in, PCM out: the form of a fed stream.
class PLATFORM_API eFeedDecoder {
public:
    virtual ~eFeedDecoder();
    // A decoder for the type (".mp3", case-blind); null for another.
    static std::unique_ptr<eFeedDecoder> Open(const char* type);

    // Takes the bytes in; false when the decoder refuses them.
    virtual bool Feed(const void* bytes, size_t count) = 0;
    // Up to count frames of what the bytes fed so far decode to.
    virtual size_t Read(int16_t* frames, size_t count) = 0;
    // 16 bits; no channels until the bytes told the format.
    const ePcmFormat& Format() const { return format_; }

protected:
    ePcmFormat format_;
};

}  // namespace xPlatform
