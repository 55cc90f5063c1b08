#pragma once
// MPEG-4 pictures encoded at test time: one flat colour per frame, the
// first with its stream header, in the order the encoder writes them.
#include <cstdint>
#include <string>
#include <vector>

namespace xVideoTest {

// A 32-bit BGRA colour as its blue, green and red bytes.
struct eColour {
    uint8_t b, g, r;
};

// The encoded frames of a picture of each colour; B-frames, when asked
// for, make the decoder hold pictures back until the end.
std::vector<std::string> EncodeFlat(int width, int height, const std::vector<eColour>& colours, int bframes);
// The encoded frames of pictures of noise, which compress little: a few
// kilobytes a frame at 64 x 48.
std::vector<std::string> EncodeNoise(int width, int height, int count);
// The encoded frames of diagonal colour bands that move a few pixels a
// frame, which a decoder works at as at a film.
std::vector<std::string> EncodeMoving(int width, int height, int count);

}  // namespace xVideoTest
