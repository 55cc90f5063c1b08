#pragma once
// Where the drawing under way goes: the scene sets the targets for the
// entity it paints, and 0 outside painting.
//
//     xRender::paintTargets = xRender::PT_SCENE | xRender::PT_SHADOW;
#include <cstdint>

#include "render/render_api.h"

namespace xRender {

enum : uint32_t {
    PT_SHADOW = 0x1,
    PT_FOGMAP = 0x2,
    PT_SCENE = 0x4,
    PT_REFLECTION = 0x8,
    PT_FOGOFWAR = 0x40,
};

RENDER_API extern uint32_t paintTargets;

}  // namespace xRender
