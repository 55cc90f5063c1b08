// Light passes and their shader registers.
#include "render/light/shader_lights.h"

#include <vector>

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/light/light_local.h"
#include "render/light/internal/light_passes.h"
#include "render/light/shadow.h"

namespace xRender {

namespace {

using xInternal::DescribedLight;
using xInternal::LightRegisters;
using xInternal::LocalPass;
using xInternal::ePassRange;

// Splits a primitive's lights into passes and loads the pixel registers of one pass. GetPassCount
// and SetupShaderLights both rely on LocalPass for the split, so they must be given the same
// lightsPerPass and the same choice about the global light. SetupShaderLights first gathers
// pointers to the lights of the pass, summing their ambient colours on the way, and then writes
// the registers in one go.
constexpr uint32_t kAmbientRegister = 1;
constexpr uint32_t kFirstLightRegister = 14;
constexpr uint32_t kRegistersPerLight = 4;
// Four lights fill the pixel registers from c14 to c29; more would run
// past the register file.
constexpr int kMostLights = 4;

void AddAmbient(const xLight::eDesc& light, float* sum)
{
    // Ambient is scaled by the intensity here, since the shader gets only the sum and not each
    // light's share.
    for (int c = 0; c < 4; ++c)
        sum[c] += light.ambient[c] * light.intensity;
}

}  // namespace

int GetPassCount(const xLight::eEffectives* lights, int lightsPerPass, bool globalLight)
{
    const int global = globalLight ? 1 : 0;
    if (lights == nullptr || lights->indices.empty())
        return global;
    int passes = 0;
    // No pass has the number -1, so this call only counts. Three point lights and a spot at two
    // per pass make 2 + 1 passes, or 4 with the global light.
    LocalPass(lights->indices, lightsPerPass, -1, &passes);
    return passes + global;
}

int32_t SetupShaderLights(int pass, const ePrimitive& primitive, uint32_t flags, int lightsPerPass, int* count)
{
    // Cleared before the early return, so the caller reads 0 in shadow mode too.
    if (count != nullptr)
        *count = 0;
    if (xShadow::mode != 0)
        return -1;
    // Pointers to the lights, not copies: a list of descriptions would be
    // cleared and filled at every call. A turned light differs only in its
    // direction.
    const xLight::eDesc* list[kMostLights];
    const Vec3* directions[kMostLights];
    int listed = 0;
    float ambient[4] = {0, 0, 0, 0};
    const bool global = (flags & SL_GLOBAL_LIGHT) != 0;
    Vec3 turned;
    if (pass == 0 && global) {
        const xLight::eDesc& light = *xLight::Get(static_cast<xLight::eId>(primitive.globalLight));
        const Vec3* direction = &light.direction;
        if ((flags & SL_LIGHT_IN_OBJECT_SPACE) != 0) {
            turned.SetXform(primitive.transform.Rotation(), light.direction);
            // A direction of almost no length cannot be normalized, so K takes its place.
            if (turned.Norm2() <= 1e-10f)
                turned = Vec3::K;
            turned.Unify();
            // The list keeps this pointer until the registers are written, which is why turned is
            // declared outside the branch.
            direction = &turned;
        }
        AddAmbient(light, ambient);
        directions[listed] = direction;
        list[listed++] = &light;
    } else if (const xLight::eEffectives* lights = primitive.EffectiveLights()) {
        int passes = 0;
        // With a global light, pass 1 is the first local one, so the index is shifted down by one.
        const ePassRange range = LocalPass(lights->indices, lightsPerPass, global ? pass - 1 : pass, &passes);
        // Lights of a pass beyond the fourth are left out, so lightsPerPass should not exceed
        // kMostLights.
        for (int i = range.first; i < range.first + range.count && listed < kMostLights; ++i) {
            const xLight::eDesc& light = DescribedLight(lights->indices[static_cast<size_t>(i)]);
            AddAmbient(light, ambient);
            directions[listed] = &light.direction;
            list[listed++] = &light;
        }
    }
    // Written even when no light is listed, so the ambient of an earlier draw does not linger in
    // c1.
    dev->SetPixelShaderConstant(kAmbientRegister, ambient, 1);
    float registers[kMostLights * 16];
    for (int i = 0; i < listed; ++i)
        LightRegisters(*list[i], *directions[i], registers + i * 16);
    if (listed > 0)
        dev->SetPixelShaderConstant(kFirstLightRegister, registers, kRegistersPerLight * static_cast<uint32_t>(listed));
    if (count != nullptr)
        *count = listed;
    return listed > 0 ? list[0]->type : -1;
}

}  // namespace xRender
