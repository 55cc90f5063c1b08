// Matrices into shader registers.
#include "render/internal/shader_constants.h"

#include "render/device/render_device.h"

namespace xRender::xInternal {

void TransposedRows(uint32_t startRegister, const Matrix44& m, int rows)
{
    float values[16];
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c)
            values[r * 4 + c] = m.e[c * 4 + r];
    dev->SetVertexShaderConstant(startRegister, values, static_cast<uint32_t>(rows));
}

}  // namespace xRender::xInternal
