#pragma once
// A decoder's bytes read from a repository stream, on the main thread.
#include <memory>

#include "base/string.h"
#include "platform/sound_decoder.h"

namespace xAudio::xOpenAL {

// The resource opened for reading with the stream read chunk of
// snd_readChunkSizeStreamKb; null when the repository has no such
// resource.
std::unique_ptr<xPlatform::eByteSource> OpenResource(const string& name);

}  // namespace xAudio::xOpenAL
