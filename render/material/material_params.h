#pragma once
// What a material shows to reflection: the groups of its parameters that a
// map or an editor may change, and the change tags through which reflection
// handlers tell their callers what a change touched (each handler ORs the
// tags of what it changed into one word; callers test it with AND).
//
//     material->ExternalParams().Flag(xRender::xMaterial::EP_LOCAL_LIGHT, true);
//     if (material->RIX_Handle() & xRender::EPC_GROUP_MESH.Value())
//         ...   // the grouped meshes hold the old value
#include <cstdint>

#include "base/extensible_enum.h"
#include "base/flexible_flags.h"
#include "render/render_api.h"

namespace xRender {
struct eEPChangeTag;
}  // namespace xRender

// The change tags count from 1; the render library takes the first.
EXTENSIBLE_ENUM_DECLARE(RENDER_API, xRender::eEPChangeTag, 1);

namespace xRender {

// A change of a render parameter that grouped meshes hold.
RENDER_API extern const eEnum<eEPChangeTag, 1> EPC_GROUP_MESH;

namespace xMaterial {

struct eExternalParamsTag;
using eExternalParams =
    xFlexibleFlags::eFlexibleFlags<eExternalParamsTag, xFlexibleFlags::eSolidStorage<uint32_t, int>>;

}  // namespace xMaterial
}  // namespace xRender

FLEXIBLE_FLAGS_DECLARE(RENDER_API, xRender::xMaterial::eExternalParams);

namespace xRender::xMaterial {

// The groups every material knows, in the order of their bits:
// "local_light", "depend_on_wind", "luminosity".
RENDER_API extern const eExternalParams::eId2 EP_LOCAL_LIGHT;
RENDER_API extern const eExternalParams::eId2 EP_DEPEND_ON_WIND;
RENDER_API extern const eExternalParams::eId2 EP_LUMINOSITY;

}  // namespace xRender::xMaterial
