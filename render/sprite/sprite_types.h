#pragma once
// The small records of sprites: the sprite vertex, the creation format
// and the rectangle a sprite draws.
//
//     xRender::xSprite::eFormat format{{xRender::ST_MANAGED_TEXTURE, 0x141}, 0x14};
//     eRect frame{0, 0, 32, 32};   // frame.Width() == 32
#include <cstdint>

#include "base/color.h"
#include "geometry/vec3.h"
#include "loombase/rect_allocator.h"
#include "render/surface/surface_format.h"

namespace xRender::xSprite {

// Frames and clip rectangles are the engine's pixel rectangles.
using ::eRect;

// A sprite vertex: 36 bytes of vertex format 23 (position, normal,
// colour, one pair of texture coordinates).
struct eVertex {
    Vec3 position{ZERO_VALUE};
    Vec3 normal{0, 0, 1};
    eRGBAColor color = xColors::WHITE;
    float s = 0;
    float t = 0;
};
static_assert(sizeof(eVertex) == 36);

// The vertex format of sprite vertices.
constexpr uint32_t kVertexFormat = 23;

// How a sprite is created: the surface format and the sprite flags.
struct eFormat {
    eSurfaceFormat surface;
    uint16_t flags = 0;
};

// The rectangle a sprite draws, in sprite space, with its texture
// coordinates and colour.
struct eRenderInfo {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
    eRGBAColor color = xColors::WHITE;
};

}  // namespace xRender::xSprite
