#pragma once
// The MPEG-4 codec, loaded from its file when a video opens and unloaded
// when it closes, with one decoder.
#include <xvid.h>

#include <cstdint>

#include "video/video_api.h"

namespace xVideo::xInternal {

class VIDEO_LOCAL eXvidCodec {
public:
    eXvidCodec() = default;
    // Destroys the decoder and unloads the library.
    ~eXvidCodec();
    eXvidCodec(const eXvidCodec&) = delete;
    eXvidCodec& operator=(const eXvidCodec&) = delete;

    // Loads the library, initialises it and creates the decoder; false when
    // the file or one of its entries is missing or the decoder is refused.
    bool Load(const char* file);
    // Decodes from the bits (null and -1 flush the pictures the decoder
    // holds) into the pixels (null: no picture is written); the decoder's
    // result: bytes used, negative on error.
    int Decode(const void* bits, int length, void* pixels, int pitch, xvid_dec_stats_t& stats);

private:
    using eEntry = int (*)(void* handle, int operation, void* first, void* second);

    void* library_ = nullptr;
    eEntry global_ = nullptr;
    eEntry decore_ = nullptr;
    void* decoder_ = nullptr;
};

}  // namespace xVideo::xInternal
