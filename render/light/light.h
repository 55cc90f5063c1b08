#pragma once
// The scene's global lights: the main light (the sun) and two highlight
// copies of it that differ only in their ambient colour.
//
//     xRender::xLight::SetDefaults();
//     xRender::xLight::Direction(Vec3(-1, 0, -1));
//     const xRender::xLight::eDesc* sun = xRender::xLight::Get(xRender::xLight::LIGHT_MAIN);
#include "base/color.h"
#include "geometry/vec3.h"
#include "render/render_api.h"

namespace xRender::xLight {

enum eType : int32_t { LT_DIRECTIONAL = 0, LT_POINT = 1, LT_SPOT = 2 };

// Indexes of the global light table.
enum eId : int32_t { LIGHT_HIGHLIGHT = 0, LIGHT_HIGHLIGHT_RED = 1, LIGHT_MAIN = 2 };

// A light; colours are R, G, B, A in 0..1.
struct eDesc {
    int32_t type = LT_DIRECTIONAL;
    float diffuse[4] = {};
    float ambient[4] = {};
    float specular[4] = {};
    Vec3 position{ZERO_VALUE};
    Vec3 direction{ZERO_VALUE};  // unit, the way the light shines
    float radius0 = 0;
    float radius = 0;
    float intensity = 0;
    float angle0 = 0;
    float angle = 0;
};

// The table entry; no range test is made.
RENDER_API eDesc* Get(eId id);

// The main light's direction; setting it stores the unit vector (or
// (0, 0, 1) for one too short) in all three entries.
RENDER_API const Vec3& Direction();
RENDER_API void Direction(const Vec3& direction);
RENDER_API float Intensity();
// All three entries.
RENDER_API void Intensity(float intensity);
// All three entries: R, G, B as bytes / 255 and alpha 1.
RENDER_API void Diffuse(const eRGBAColor& color);
// All three entries: R, G, B, A as bytes / 255.
RENDER_API void Specular(const eRGBAColor& color);
// All three entries, then the highlight entries are rebuilt.
RENDER_API void Ambient(const eRGBAColor& color);
// The main light's colours as bytes (multiplied by 255, clamped,
// truncated); alpha 255.
RENDER_API eRGBAColor Diffuse();
RENDER_API eRGBAColor Specular();
RENDER_API eRGBAColor Ambient();
// The scene's defaults, set when a scene is created.
RENDER_API void SetDefaults();
// The library's defaults, set when the device starts.
RENDER_API void Reset();
// Entries 0 and 1 become copies of the main light with the ambient colour
// scaled by "r_highlightAmount" (entry 1: red by it, green and blue by half).
RENDER_API void UpdateHighlights();

// The description of no light: all zero (directional, black, intensity 0)
// but the direction (0, 0, -1).
RENDER_API const eDesc& NullDesc();
// A colour channel as a byte: times 255, clamped to 0..255, truncated.
RENDER_API uint8_t ChannelToByte(float v);

// Day or night, as the scene's environment says; read by views and
// features.
RENDER_API extern bool dayLight;

}  // namespace xRender::xLight
