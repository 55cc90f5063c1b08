// The sky material: its registration, its device state and constants.
#include "scene/env/env_sky_material.h"

#include <cmath>

#include "render/context/camera.h"
#include "render/light/light.h"
#include "render/material/material_registry.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "scene/land/land_queries.h"

namespace xRender {
namespace {

// Registers the material under the name "sky" and supplies its drawing state. OnSetupPrimitive
// marks the primitive, then OnPassBegin sets sampler 0, the constants and both shaders, reading
// camera, sun and water height afresh for each pass.
const xMaterial::eStaticInfo skyInfo("sky", []() -> xMaterial::eMaterial* { return new eMaterialSky; });

// The shader "sky": the device names a shader by the handle its creator
// gives it, here the address of the entry point's name.
constexpr char kVertexEntry[] = "sky.vs";
constexpr char kPixelEntry[] = "sky.ps";

}  // namespace

eMaterialSky::eMaterialSky() : eMaterial(skyInfo) {}

eResource* eMaterialSky::NewObject(unsigned long) const { return new eMaterialSky; }

uintptr_t eMaterialSky::VertexShader() { return reinterpret_cast<uintptr_t>(kVertexEntry); }

uintptr_t eMaterialSky::PixelShader() { return reinterpret_cast<uintptr_t>(kPixelEntry); }

void eMaterialSky::OnSetupPrimitive(ePrimitive& primitive)
{
    eMaterial::OnSetupPrimitive(primitive);
    // Or-ed in after the base's set-up, so the flags already in params stay.
    primitive.params |= P_UV_FROM_POSITION;
}

void eMaterialSky::OnPassBegin(int pass, const ePrimitive& primitive)
{
    eMaterial::OnPassBegin(pass, primitive);
    // Set after the base's pass, so that clamping has the last word on sampler 0.
    dev->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    dev->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    dev->SetSamplerState(0, D3DSAMP_ADDRESSW, D3DTADDRESS_CLAMP);

    const Vec3 origin = cameraPerspective ? cameraPerspective->Origin() : Vec3(ZERO_VALUE);
    const float height = space_ ? origin.z : xScene::WaterAltitude();
    const Vec3& sun = xLight::Direction();
    // The same formula as in SkyPlacement; the two must agree for the shader's turn to match the
    // dome's. A sun of (1, 0, 0) gives a turn of pi, hence cos -1 and sin 0.
    const float turn = std::atan2(sun.y, sun.x) + float(M_PI);
    const float vertex[3][4] = {
        {origin.x, origin.y, height, 1},
        {sun.x, sun.y, sun.z, 0},
        {std::cos(turn), std::sin(turn), 0, 0},
    };
    // One call fills registers 20 to 22, so the rows must stay in the order origin, sun, rotation.
    dev->SetVertexShaderConstant(kOriginRegister, vertex, 3);
    // Bytes become 0 to 1: a channel of 51 gives 0.2.
    const float color[4] = {color_.r / 255.0f, color_.g / 255.0f, color_.b / 255.0f, color_.a / 255.0f};
    dev->SetPixelShaderConstant(kColorRegister, color, 1);
    dev->SetVertexShader(VertexShader());
    dev->SetPixelShader(PixelShader());
}

}  // namespace xRender
