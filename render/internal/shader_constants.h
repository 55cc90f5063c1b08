#pragma once
// How values become four-float shader registers, for every file that
// loads them.
#include <cstdint>

#include "base/color.h"
#include "geometry/matrix44.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// The first rows of the transposed matrix, as vertex-shader constants from
// the register on.
RENDER_LOCAL void TransposedRows(uint32_t startRegister, const Matrix44& m, int rows);

// A colour as four floats red, green, blue, alpha, each byte / 255.
inline void ColorFloats(const eRGBAColor& c, float* out)
{
    out[0] = c.r / 255.0f;
    out[1] = c.g / 255.0f;
    out[2] = c.b / 255.0f;
    out[3] = c.a / 255.0f;
}

}  // namespace xRender::xInternal
