#pragma once
// The operation flags: named bits of an operation description's flag word
// (a flexible flag set). The render library registers ten at load, so they
// hold bits 0 to 9; other libraries may add more after them.
//
//     description.flags.Flag(xRender::OPF_2D, true);
//     if (layer->IR_Info().flags.Flag(xRender::OPF_LIGHTING)) ...
#include <cstdint>

#include "base/flexible_flags.h"
#include "render/render_api.h"

namespace xRender {

// The family's tag.
struct FF_OPERATIONFLAGS;
using eOperationFlags = xFlexibleFlags::eFlexibleFlags<FF_OPERATIONFLAGS, xFlexibleFlags::eSolidStorage<uint32_t, int>>;

}  // namespace xRender

FLEXIBLE_FLAGS_DECLARE(RENDER_API, xRender::eOperationFlags);

namespace xRender {

// "shadow": the layer's primitives cast shadows.
RENDER_API extern const eOperationFlags::eId2 OPF_SHADOW;
// "shadow_receiver": they receive shadows.
RENDER_API extern const eOperationFlags::eId2 OPF_SHADOW_RECEIVER;
// "water_reflection": they appear in water reflections.
RENDER_API extern const eOperationFlags::eId2 OPF_WATER_REFLECTION;
// "fog_simple": fog of war per object.
RENDER_API extern const eOperationFlags::eId2 OPF_FOG_SIMPLE;
// "fog_using_map": fog of war through the fog map.
RENDER_API extern const eOperationFlags::eId2 OPF_FOG_USING_MAP;
// "lighting": they are lit.
RENDER_API extern const eOperationFlags::eId2 OPF_LIGHTING;
// "haze_off": no haze on them.
RENDER_API extern const eOperationFlags::eId2 OPF_HAZE_OFF;
// "2d": a screen-space layer.
RENDER_API extern const eOperationFlags::eId2 OPF_2D;
// "can't_disable": the operation may not be disabled.
RENDER_API extern const eOperationFlags::eId2 OPF_CANT_DISABLE;

}  // namespace xRender
