// The registry answers of the library's view classes, and the render
// override's default.
#include "scene/view/internal/view_kinds.h"
#include "scene/view/view_decal.h"
#include "scene/view/view_halo.h"
#include "scene/view/view_light.h"
#include "scene/view/view_poly.h"
#include "scene/view/view_render_info.h"

using xView::xInternal::decalInfo;
using xView::xInternal::haloInfo;
using xView::xInternal::lightInfo;
using xView::xInternal::polyInfo;
using xView::xInternal::spriteInfo;

// Each pair below reads one registration record, so a class's id is always the key it is
// registered with.
const eViewRegInfo* eDecalView::IR_Info() const { return &decalInfo; }
const char* eDecalView::IR_Id() const { return decalInfo.key; }
const eViewRegInfo* eLightView::IR_Info() const { return &lightInfo; }
const char* eLightView::IR_Id() const { return lightInfo.key; }
const eViewRegInfo* eSpriteView::IR_Info() const { return &spriteInfo; }
const char* eSpriteView::IR_Id() const { return spriteInfo.key; }
const eViewRegInfo* ePolyView::IR_Info() const { return &polyInfo; }
const char* ePolyView::IR_Id() const { return polyInfo.key; }
// Halos override the sprite view's pair, so a halo held through a sprite view pointer still
// answers with its own record.
const eViewRegInfo* eHaloView::IR_Info() const { return &haloInfo; }
const char* eHaloView::IR_Id() const { return haloInfo.key; }

// Full white with alpha 255 and no layer: the decal view compares this alpha with the last one it
// saw.
xView::eRenderInfo::eRenderInfo() : layer(xRender::L_NONE), color(255, 255, 255, 255) {}
