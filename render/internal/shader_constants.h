#pragma once
// How values become four-float shader registers, for every file that
// loads them.
#include <cstdint>

#include "base/color.h"
#include "geometry/matrix34.h"
#include "geometry/matrix44.h"
#include "render/render_api.h"

namespace xRender::xInternal {

// The first rows (at most 4) of the transposed matrix, four floats each:
// row r is column r of the matrix.
inline void TransposeRows(const Matrix44& m, int rows, float* out)
{
    for (int r = 0; r < rows; ++r, out += 4) {
        out[0] = m.e[r];
        out[1] = m.e[4 + r];
        out[2] = m.e[8 + r];
        out[3] = m.e[12 + r];
    }
}
// The three rows of the transposed placement, as TransposeRows gives them
// for its 4 x 4 form: column r of the rotation over the position.
inline void TransposeRows(const Matrix34& m, float* out)
{
    for (int r = 0; r < 3; ++r, out += 4) {
        out[0] = m.e[r];
        out[1] = m.e[3 + r];
        out[2] = m.e[6 + r];
        out[3] = m.e[9 + r];
    }
}

// The first rows of the transposed matrix, as vertex-shader constants from
// the register on.
RENDER_LOCAL void TransposedRows(uint32_t startRegister, const Matrix44& m, int rows);
// The three rows of the transposed placement (as TransposedRows of its
// 4 x 4 form), without building that form.
RENDER_LOCAL void TransposedRows(uint32_t startRegister, const Matrix34& m);

// A colour as four floats red, green, blue, alpha, each byte / 255.
inline void ColorFloats(const eRGBAColor& c, float* out)
{
    out[0] = c.r / 255.0f;
    out[1] = c.g / 255.0f;
    out[2] = c.b / 255.0f;
    out[3] = c.a / 255.0f;
}

}  // namespace xRender::xInternal
