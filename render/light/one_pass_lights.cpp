// The local lights in the global light's pass.
#include "render/light/internal/one_pass_lights.h"

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/light/internal/light_passes.h"
#include "render/light/light_local.h"
#include "render/light/shadow.h"
#include "render/material/internal/shader_cache.h"

namespace xRender::xInternal {

namespace {

// Packs a primitive's local lights into vertex shader constants so that they can be drawn along
// with the global light. LightsFitOnePass decides whether the whole list qualifies, and
// SetupOnePassLights then writes one register with the count and four for each light. A result of
// 0 means that nothing was loaded.
constexpr int kRegistersPerLight = 4;

}  // namespace

bool LightsFitOnePass(const xLight::eEffectives* lights)
{
    if (lights == nullptr || lights->indices.empty() || !xShaderCache::PixelReadsVertexConstants())
        return false;
    if (lights->indices.size() > size_t{kOnePassLights})
        return false;
    // A directional local light draws as no light in a pass of its own;
    // the one pass lights only by distance.
    for (const uint16_t id : lights->indices) {
        const int32_t type = DescribedLight(id).type;
        if (type != xLight::LT_POINT && type != xLight::LT_SPOT)
            return false;
    }
    return true;
}

int SetupOnePassLights(const ePrimitive& primitive, int lightsPerPass)
{
    const xLight::eEffectives* lights = primitive.EffectiveLights();
    // LightsFitOnePass refuses a null or empty list and more than kOnePassLights lights, so the
    // code below may dereference lights and stay inside registers.
    if (xShadow::mode != 0 || !LightsFitOnePass(lights))
        return 0;
    const auto count = static_cast<int>(lights->indices.size());
    float registers[1 + kOnePassLights * kRegistersPerLight][4] = {};
    registers[0][0] = static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const xLight::eDesc& light = DescribedLight(lights->indices[static_cast<size_t>(i)]);
        float* r = registers[1 + i * kRegistersPerLight];
        LightRegisters(light, light.direction, r);
        // The 1 that LightRegisters left here is cleared, as this slot now marks the first light
        // of a pass.
        r[7] = 0;
        if (light.type == xLight::LT_POINT) {
            // A cone ramp of 0 * x + 1 is 1 at every angle, so a point light goes through the spot
            // formula without fading.
            r[10] = 0;
            r[11] = 1;
        }
    }
    int passes = 0;
    LocalPass(lights->indices, lightsPerPass, -1, &passes);
    for (int pass = 0; pass < passes; ++pass) {
        int unused = 0;
        const ePassRange range = LocalPass(lights->indices, lightsPerPass, pass, &unused);
        // Marks where each separate pass would begin. With two lights per pass, three points and a
        // spot give runs starting at lights 0, 2 and 3, so rows 2, 10 and 14 get the 1.
        registers[1 + range.first * kRegistersPerLight + 1][3] = 1;
    }
    dev->SetVertexShaderConstant(kOnePassCountRegister, registers,
                                 static_cast<uint32_t>(1 + count * kRegistersPerLight));
    return count;
}

}  // namespace xRender::xInternal
