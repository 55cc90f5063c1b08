// The global light table and its setters.
#include "render/light/light.h"

#include <cmath>

#include "base/set.h"
#include "render/internal/render_settings.h"
#include "render/light/internal/shadow_map.h"

namespace xRender::xLight {

namespace {

// Holds the global lights and keeps them in step. Each colour, direction or intensity setter
// writes all three entries, while the getters read LIGHT_MAIN alone, so the highlight entries
// differ from it only in ambient colour. UpdateHighlights derives that difference and has to run
// after the main ambient or highlightAmount changes. Direction also turns the shadow map's camera;
// a write through Get reaches one entry and does neither.
eDesc table[3];

using xInternal::highlightAmount;

void SetColor(float (eDesc::*channel)[4], const eRGBAColor& c, bool opaque)
{
    for (eDesc& light : table) {
        float* v = light.*channel;
        v[0] = c.r / 255.f;
        v[1] = c.g / 255.f;
        v[2] = c.b / 255.f;
        v[3] = opaque ? 1.f : c.a / 255.f;
    }
}

eRGBAColor ColorOf(const float* v) { return {ChannelToByte(v[0]), ChannelToByte(v[1]), ChannelToByte(v[2]), 255}; }

}  // namespace

bool dayLight = true;

uint8_t ChannelToByte(float v)
{
    // Truncation, not rounding: 0.5 gives 127.5 and so 127. The clamp comes before the cast
    // because a float outside the byte's range has no defined conversion.
    const float scaled = v * 255.f;
    return static_cast<uint8_t>(scaled < 0 ? 0 : scaled > 255 ? 255 : scaled);
}

const eDesc& NullDesc()
{
    static const eDesc none = [] {
        eDesc d;
        d.direction = Vec3(0, 0, -1);
        return d;
    }();
    return none;
}

eDesc* Get(eId id) { return &table[id]; }

const Vec3& Direction() { return table[LIGHT_MAIN].direction; }

void Direction(const Vec3& direction)
{
    Vec3 n = direction;
    // Norm2 is the squared length, so vectors up to about 1e-5 long take the fallback instead of a
    // division near zero.
    if (n.Norm2() > 1e-10f)
        n /= n.Norm();
    else
        n = Vec3::K;
    for (eDesc& light : table)
        light.direction = n;
    // The shadow camera looks along the light.
    eCamera& shadow = xInternal::ShadowMap().camera;
    // Zero for a level light, a quarter turn (+1.5707964) for one shining straight down, where n.z
    // is -1.
    shadow.ViewAngle(std::acos(n.z / n.Norm()) - 1.5707964f);
    shadow.YawAngle(-(std::atan2(n.y, n.x) + 1.5707964f));
}

float Intensity() { return table[LIGHT_MAIN].intensity; }

void Intensity(float intensity)
{
    for (eDesc& light : table)
        light.intensity = intensity;
}

void Diffuse(const eRGBAColor& color) { SetColor(&eDesc::diffuse, color, true); }

void Specular(const eRGBAColor& color) { SetColor(&eDesc::specular, color, false); }

void Ambient(const eRGBAColor& color)
{
    SetColor(&eDesc::ambient, color, false);
    // SetColor has just overwritten the scaled highlight ambients with the plain colour.
    UpdateHighlights();
}

eRGBAColor Diffuse() { return ColorOf(table[LIGHT_MAIN].diffuse); }
eRGBAColor Specular() { return ColorOf(table[LIGHT_MAIN].specular); }
eRGBAColor Ambient() { return ColorOf(table[LIGHT_MAIN].ambient); }

void UpdateHighlights()
{
    const float k = highlightAmount;
    // Copying afresh before scaling keeps repeated calls from compounding the factor. With ambient
    // 0.4 and k 2, this entry gets 0.8 and the red one 0.8, 0.4, 0.4.
    table[LIGHT_HIGHLIGHT] = table[LIGHT_MAIN];
    for (float& v : table[LIGHT_HIGHLIGHT].ambient)
        v *= k;
    table[LIGHT_HIGHLIGHT_RED] = table[LIGHT_MAIN];
    float* red = table[LIGHT_HIGHLIGHT_RED].ambient;
    red[0] *= k;
    red[1] *= k * 0.5f;
    red[2] *= k * 0.5f;
}

void Reset()
{
    for (eDesc& light : table)
        light = eDesc();
    eDesc& sun = table[LIGHT_MAIN];
    sun.type = LT_DIRECTIONAL;
    const float diffuse[4] = {0.5f, 0.5f, 0.5f, 1}, ambient[4] = {0.29f, 0.29f, 0.29f, 1}, specular[4] = {1, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        sun.diffuse[i] = diffuse[i];
        sun.ambient[i] = ambient[i];
        sun.specular[i] = specular[i];
    }
    // 1 + 1 + 2.25 = 4.25, so the division makes the vector unit length.
    sun.direction = Vec3(-1, -1, -1.5f) / std::sqrt(4.25f);
    sun.intensity = 1;
    UpdateHighlights();
}

void SetDefaults()
{
    Direction(Vec3(-0.780869f, 0, -0.624695f));
    Diffuse(eRGBAColor(255, 255, 255, 255));
    Ambient(eRGBAColor(148, 148, 148, 255));
    Specular(eRGBAColor(255, 255, 255, 255));
    Intensity(1);
}

}  // namespace xRender::xLight
