#pragma once
// The fog map's file form: an uncompressed TGA, written as 8-bit grey with
// its first row at the bottom; read from 8-bit grey or 24/32-bit colour
// (the first channel), either row order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/effect/fog.h"

namespace xRender::xFog::xInternal {

// The image of the map.
RENDER_LOCAL std::vector<uint8_t> EncodeTga(const eFogmap& map);
// The map the bytes hold; false, leaving map alone, for anything else. The
// sizes are checked against the bytes before the map is sized.
RENDER_LOCAL bool DecodeTga(const uint8_t* data, size_t size, eFogmap& map);

}  // namespace xRender::xFog::xInternal
