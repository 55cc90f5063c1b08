#pragma once
// The lights of a primitive in passes: the global light has pass 0 to
// itself when it is drawn, then the local lights follow in list order,
// consecutive lights of one type sharing a pass of at most so many lights.
// Each light of a pass takes four pixel registers from c14 on.
//
//     const int passes = xRender::GetPassCount(p->EffectiveLights(), 2, true);
//     for (int pass = 0; pass < passes; ++pass) {
//         xRender::SetupShaderLights(pass, *p, xRender::SL_GLOBAL_LIGHT, 2, nullptr);
//         ...                                       // draw the pass
//     }
#include <cstdint>

#include "render/render_api.h"

namespace xRender {

class ePrimitive;
namespace xLight {
class eEffectives;
}

// Flags of SetupShaderLights.
enum : uint32_t {
    // Pass 0 draws the global light.
    SL_GLOBAL_LIGHT = 0x1,
    // The global light's direction is taken into the primitive's space.
    SL_LIGHT_IN_OBJECT_SPACE = 0x2,
};

// How many passes the lights need; null counts as none.
RENDER_API int GetPassCount(const xLight::eEffectives* lights, int lightsPerPass, bool globalLight);

// Loads the lights of the pass (pixel c1 their summed ambient, c14 on four
// registers each) and counts them into count when given; the type of the
// pass's first light, -1 for none. With the shadow mode set nothing is
// loaded.
RENDER_API int32_t SetupShaderLights(int pass, const ePrimitive& primitive, uint32_t flags, int lightsPerPass,
                                     int* count);

}  // namespace xRender
