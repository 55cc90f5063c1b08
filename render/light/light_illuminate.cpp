// Lighting a colour on the CPU.
#include <algorithm>

#include "render/light/light_local.h"

namespace xRender::xLight {

namespace {

// Sums the diffuse light reaching a point, from the local lights in visibles if asked and then
// from the main light, and multiplies the caller's colour by it in place, leaving alpha alone.
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

eRGBAColor& Illuminate(eRGBAColor& color, const Vec3& position, const Vec3& normal, bool groundOnly, bool withLocal)
{
    float sum[3] = {0, 0, 0};
    const auto add = [&sum](const eDesc& light, float w) {
        for (int i = 0; i < 3; ++i)
            sum[i] += w * light.diffuse[i];
    };
    if (withLocal) {
        for (auto it = visibles.rbegin(); it != visibles.rend(); ++it) {
            const eLight& light = **it;
            if (groundOnly && !light.ground)
                continue;
            // Points from the surface to the light, so a facing normal gives a positive dot; the
            // main light's direction runs the other way and is negated.
            Vec3 u = light.desc.position - position;
            u.Unify();
            add(light.desc, light.Attenuation(position) * std::clamp(Dot(normal, u), 0.0f, 1.0f));
        }
    }
    const eDesc& main = *Get(LIGHT_MAIN);
    add(main, std::clamp(-Dot(main.direction, normal), 0.0f, 1.0f));
    // The sum may exceed 1: 2 on a byte of 200 makes 400, clamped to 255.
    color.r = ChannelToByte(sum[0] * color.r / 255.f);
    color.g = ChannelToByte(sum[1] * color.g / 255.f);
    color.b = ChannelToByte(sum[2] * color.b / 255.f);
    return color;
}

}  // namespace xRender::xLight
