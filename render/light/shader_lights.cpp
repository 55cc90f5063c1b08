// Light passes and their shader registers.
#include "render/light/shader_lights.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/light/light_local.h"
#include "render/light/shadow.h"

namespace xRender {

namespace {

constexpr uint32_t kAmbientRegister = 1;
constexpr uint32_t kFirstLightRegister = 14;
constexpr uint32_t kRegistersPerLight = 4;
// Four lights fill the pixel registers from c14 to c29; more would run
// past the register file.
constexpr int kMostLights = 4;

// The description of a light id: the light in visibles, or no light.
const xLight::eDesc& Described(uint16_t id)
{
    if (id < xLight::visibles.size() && xLight::visibles[id] != nullptr)
        return xLight::visibles[id]->desc;
    return xLight::NullDesc();
}

struct ePassRange {
    int first = 0;
    int count = 0;
};

// Walks the lights into passes: a change of type after some lights, or a
// full pass, starts the next one. The range of local pass `wanted` (count
// 0 beyond the last) and the number of local passes.
ePassRange LocalPass(const std::vector<uint16_t>& ids, int perPass, int wanted, int* passes)
{
    ePassRange found;
    int index = 0, first = 0, run = 0;
    int32_t type = -1;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
        const int32_t t = Described(ids[i]).type;
        if (run > 0 && (t != type || run == perPass)) {
            if (index == wanted)
                found = {first, run};
            ++index;
            first = i;
            run = 0;
        }
        type = t;
        ++run;
    }
    if (run > 0) {
        if (index == wanted)
            found = {first, run};
        ++index;
    }
    *passes = index;
    return found;
}

void AddAmbient(const xLight::eDesc& light, float* sum)
{
    for (int c = 0; c < 4; ++c)
        sum[c] += light.ambient[c] * light.intensity;
}

// The width of a ramp that ends at `end`: equal bounds (or crossed ones)
// make it a step there, as steep as the numbers allow, never a division by
// zero that would fill the registers with infinities.
float RampWidth(float width, float end)
{
    const float narrowest = std::max(std::fabs(end), 1.0f) * 1e-6f;
    return width > narrowest ? width : narrowest;
}

// The four registers of one light shining along direction.
void LightRegisters(const xLight::eDesc& light, const Vec3& direction, float* r)
{
    const float first[4] = {light.diffuse[0], light.diffuse[1], light.diffuse[2], light.intensity};
    const float second[4] = {light.position.x, light.position.y, light.position.z, 1};
    float third[4] = {0, 0, 0, 0};
    if (light.type == xLight::LT_POINT || light.type == xLight::LT_SPOT) {
        // Distance attenuation x * d + y: 1 at the inner radius, 0 at the outer.
        third[0] = -1 / RampWidth(light.radius - light.radius0, light.radius);
        third[1] = -third[0] * light.radius;
        if (light.type == xLight::LT_SPOT) {
            const float outer = std::cos(light.angle / 2);
            third[2] = 1 / RampWidth(std::cos(light.angle0 / 2) - outer, 1);
            third[3] = -third[2] * outer;
        }
    }
    const float fourth[4] = {direction.x, direction.y, direction.z, 1};
    for (int c = 0; c < 4; ++c) {
        r[c] = first[c];
        r[4 + c] = second[c];
        r[8 + c] = third[c];
        r[12 + c] = fourth[c];
    }
}

}  // namespace

int GetPassCount(const xLight::eEffectives* lights, int lightsPerPass, bool globalLight)
{
    const int global = globalLight ? 1 : 0;
    if (lights == nullptr || lights->indices.empty())
        return global;
    int passes = 0;
    LocalPass(lights->indices, lightsPerPass, -1, &passes);
    return passes + global;
}

int32_t SetupShaderLights(int pass, const ePrimitive& primitive, uint32_t flags, int lightsPerPass, int* count)
{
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
            if (turned.Norm2() <= 1e-10f)
                turned = Vec3::K;
            turned.Unify();
            direction = &turned;
        }
        AddAmbient(light, ambient);
        directions[listed] = direction;
        list[listed++] = &light;
    } else if (const xLight::eEffectives* lights = primitive.EffectiveLights()) {
        int passes = 0;
        const ePassRange range = LocalPass(lights->indices, lightsPerPass, global ? pass - 1 : pass, &passes);
        for (int i = range.first; i < range.first + range.count && listed < kMostLights; ++i) {
            const xLight::eDesc& light = Described(lights->indices[static_cast<size_t>(i)]);
            AddAmbient(light, ambient);
            directions[listed] = &light.direction;
            list[listed++] = &light;
        }
    }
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
