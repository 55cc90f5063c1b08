// The shared per-draw shader constants.
#include "render/context/shader_setup.h"

#include "render/context/camera.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/effect/wind.h"
#include "render/internal/shader_constants.h"
#include "render/light/shadow.h"

namespace xRender {

namespace {

// Each function computes one shared value and writes it to a fixed vertex shader register through
// the device, so callers decide when a value is stale and must be sent again. The register numbers
// must match what the vertex shaders read.
constexpr uint32_t kBoundaryRegister = 5;
constexpr uint32_t kEyeRegister = 6;
constexpr uint32_t kViewProjectionRegister = 9;
constexpr uint32_t kWindRegister = 16;

}  // namespace

void SetupShaderCamera(const ePrimitive*)
{
    // With a shadow mode set nothing is written, so c6 keeps the value it had.
    if (xShadow::mode != 0)
        return;
    const Vec3& eye = cameraPerspective->Origin();
    const float values[4] = {eye.x, eye.y, eye.z, 1};
    dev->SetVertexShaderConstant(kEyeRegister, values, 1);
}

void SetupShaderViewProjection(const eCamera& camera)
{
    // Four rows from register 9 fill c9 to c12.
    xInternal::TransposedRows(kViewProjectionRegister, camera.XFormMatrix(), 4);
}

void SetupShaderHazeBoundary() { dev->SetVertexShaderConstant(kBoundaryRegister, &haze.Boundary(), 1); }

void SetupShaderWind(const Matrix34& world, bool global)
{
    const Vec4 wind = CalculateWindParameters(world, global);
    dev->SetVertexShaderConstant(kWindRegister, &wind, 1);
}

}  // namespace xRender
