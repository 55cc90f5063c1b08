#pragma once
// Where a video picture lands in a target and the quad that draws it.
#include <cstdint>

namespace av::internal {

struct Rect {
    float x, y, width, height;
};

// A frame of frameWidth x frameHeight fitted into a target, keeping its
// aspect ratio and centred: bars left and right when the target is wider,
// above and below when it is taller.
Rect fitFrame(uint32_t frameWidth, uint32_t frameHeight, uint32_t targetWidth, uint32_t targetHeight);

// The rectangle a draw asks for: all four -1 fit the frame into the
// target, anything else is taken as given.
Rect drawRect(int32_t x, int32_t y, int32_t width, int32_t height, uint32_t frameWidth, uint32_t frameHeight,
              uint32_t targetWidth, uint32_t targetHeight);

// One corner: the pixel position (plus half a pixel), depth 0.5, and its
// texture coordinates.
struct QuadVertex {
    float x, y, z;
    float u, v;
};
// The vertex format of QuadVertex: a position and one coordinate pair.
inline constexpr uint32_t quadVertexFormat = 0x11;

// The four corners of a strip of two triangles over rect, its texture
// running to (maxU, maxV).
void makeQuad(const Rect& rect, float maxU, float maxV, QuadVertex (&corners)[4]);

// The least power of two at least value (1 for 0).
uint32_t nextPowerOfTwo(uint32_t value);

} // namespace av::internal
