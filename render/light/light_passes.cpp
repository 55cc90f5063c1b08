// The walk of the local lights into passes and the registers of a light.
#include "render/light/internal/light_passes.h"

#include <algorithm>
#include <cmath>

#include "render/light/light_local.h"

namespace xRender::xInternal {

namespace {

// The width of a ramp that ends at `end`: equal bounds (or crossed ones)
// make it a step there, as steep as the numbers allow, never a division by
// zero that would fill the registers with infinities.
float RampWidth(float width, float end)
{
    const float narrowest = std::max(std::fabs(end), 1.0f) * 1e-6f;
    return width > narrowest ? width : narrowest;
}

}  // namespace

const xLight::eDesc& DescribedLight(uint16_t id)
{
    if (id < xLight::visibles.size() && xLight::visibles[id] != nullptr)
        return xLight::visibles[id]->desc;
    return xLight::NullDesc();
}

ePassRange LocalPass(const std::vector<uint16_t>& ids, int perPass, int wanted, int* passes)
{
    ePassRange found;
    int index = 0, first = 0, run = 0;
    int32_t type = -1;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i) {
        const int32_t t = DescribedLight(ids[i]).type;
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

}  // namespace xRender::xInternal
