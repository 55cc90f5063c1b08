#pragma once
// One decoded picture as the decoder hands it out: a full-size luma plane
// and two chroma planes of half its size, each with its own row stride.
//
//     av::Planes planes{width, height, width, width / 2, height / 2, width / 2, y, u, v};
//     buffer->upload(planes);
#include <cstdint>

namespace av {

struct Planes {
    int32_t yWidth;
    int32_t yHeight;
    int32_t yStride;
    int32_t uvWidth;
    int32_t uvHeight;
    int32_t uvStride;
    const uint8_t* y;
    const uint8_t* u;
    const uint8_t* v;
};

} // namespace av
