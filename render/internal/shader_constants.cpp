// Matrices into shader registers.
#include "render/internal/shader_constants.h"

#include "render/device/render_device.h"

namespace xRender::xInternal {

void TransposedRows(uint32_t startRegister, const Matrix44& m, int rows)
{
    float values[16];
    // Keeps the rows inside the 16 floats: 6 becomes 4, and -1 becomes 0 instead of wrapping in
    // the unsigned cast.
    const int count = rows < 0 ? 0 : rows > 4 ? 4 : rows;
    TransposeRows(m, count, values);
    dev->SetVertexShaderConstant(startRegister, values, static_cast<uint32_t>(count));
}

void TransposedRows(uint32_t startRegister, const Matrix34& m)
{
    float values[12];
    TransposeRows(m, values);
    // Three registers take all 12 floats; dev starts out null, so a device must exist before
    // either overload runs.
    dev->SetVertexShaderConstant(startRegister, values, 3);
}

}  // namespace xRender::xInternal
