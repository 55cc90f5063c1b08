#pragma once
// The file the MPEG-4 codec is loaded from, by name only through the
// system loader. Tests point it at a file that does not exist to see a
// player without its codec; nothing else changes it.
#include "video/video_api.h"

namespace xVideo::xInternal {

// The codec's file name; "libxvidcore.so.4" unless a test changed it.
VIDEO_API const char* CodecFile();
// Sets the codec's file name (copied); null restores the default.
VIDEO_API void SetCodecFile(const char* file);

}  // namespace xVideo::xInternal
