// Choosing a decoder by file type.
#include "platform/sound_decoder.h"

#include <strings.h>

#include "platform/internal/sound_codecs.h"

namespace xPlatform {

namespace {

// A null type matches nothing and never reaches strcasecmp.
bool IsType(const char* type, const char* wanted) { return type && strcasecmp(type, wanted) == 0; }

}  // namespace

eByteSource::~eByteSource() = default;
eSoundDecoder::~eSoundDecoder() = default;
eFeedDecoder::~eFeedDecoder() = default;

std::unique_ptr<eSoundDecoder> eSoundDecoder::Open(const char* type, std::unique_ptr<eByteSource> source)
{
    // Checked before the type, so the openers below always receive a source.
    if (!source)
        return nullptr;
    // The source moves into the one opener that matches. It was passed by value, so with an
    // unknown type it is destroyed on return and the caller cannot reuse it.
    if (IsType(type, ".wav"))
        return xInternal::OpenWaveDecoder(std::move(source));
    if (IsType(type, ".ogg"))
        return xInternal::OpenVorbisDecoder(std::move(source));
    if (IsType(type, ".mp3"))
        return xInternal::OpenMp3Decoder(std::move(source));
    return nullptr;
}

std::unique_ptr<eFeedDecoder> eFeedDecoder::Open(const char* type)
{
    return IsType(type, ".mp3") ? xInternal::OpenMp3FeedDecoder() : nullptr;
}

}  // namespace xPlatform
