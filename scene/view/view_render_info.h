#pragma once
// The render override that whoever paints an entity sets around the paint
// (a highlight colour, a layer) and that every view's paint reads, and the
// level of detail in force for the entity being painted.
//
//     xView::ri_override.flags |= xView::RI_HIGHLIGHT;
//     xView::ri_override.color = eRGBAColor(255, 0, 0, 255);
//     ... paint the entity's skeleton ...
//     xView::ri_override = xView::eRenderInfo();
#include <cstdint>

#include "base/color.h"
#include "render/context/operation_id.h"
#include "scene/scene_api.h"

namespace xView {

namespace xLod {
struct eInfo;
}

// Flag values of the override that views read or add.
enum eRenderInfoFlags : uint32_t {
    RI_HIGHLIGHT = 0x4,         // draw with the override colour
    RI_CAST_SHADOWS = 0x10,     // added by poly views
    RI_RECEIVE_SHADOWS = 0x20,  // added by poly views
    RI_TRANSLUCENT = 0x40,      // added when the colour's alpha is below 255
    RI_SPRITE_PASS = 0x80,      // passed on to sprite drawing
    RI_MESH_LAYER = 0x100,      // mesh views take the override layer even with one of their own
    RI_SPRITE_LAYER = 0x200,    // sprite views draw on the override layer
};

struct SCENE_API eRenderInfo {
    eRenderInfo();

    // The override layer; L_NONE for none.
    xRender::eLayerId layer;
    // The highlight colour; its alpha is the visibility (255 opaque).
    eRGBAColor color;
    // Passed through to the mesh renderer.
    uint32_t mark = 0xFFFFFFFFu;
    uint32_t flags = 0;
};

// The override in force; the default when nobody paints.
SCENE_API extern eRenderInfo ri_override;
// The level of detail of the entity being painted; null when it has none.
SCENE_API extern const xLod::eInfo* currentLOD;

}  // namespace xView
