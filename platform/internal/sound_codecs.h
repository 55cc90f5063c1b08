#pragma once
// The decoders behind eSoundDecoder and eFeedDecoder, one per file type.
#include <memory>

#include "platform/sound_decoder.h"

namespace xPlatform::xInternal {

PLATFORM_LOCAL std::unique_ptr<eSoundDecoder> OpenWaveDecoder(std::unique_ptr<eByteSource> source);
PLATFORM_LOCAL std::unique_ptr<eSoundDecoder> OpenVorbisDecoder(std::unique_ptr<eByteSource> source);
PLATFORM_LOCAL std::unique_ptr<eSoundDecoder> OpenMp3Decoder(std::unique_ptr<eByteSource> source);
PLATFORM_LOCAL std::unique_ptr<eFeedDecoder> OpenMp3FeedDecoder();

}  // namespace xPlatform::xInternal
