#pragma once
// Texts kept rasterised in shared 1024 x 512 textures: a caller names its
// text by an owner and a tag, sets it each frame (it is drawn again only
// when it changed) and draws it at a point; texts not drawn in a frame go
// at the next Purge. Dialogs take their off-screen view areas from a
// second pool of such textures.
//
//     if (xRender::xText::TextPrepare(this, 0) || changed)
//         xRender::xText::TextSet(name);
//     xRender::xText::TextRender(position, xRender::L_INFO, 17);   // centred
#include <cstdint>

#include "base/point2.h"
#include "base/string.h"
#include "geometry/vec3.h"
#include "loombase/rect_allocator.h"
#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender::xSprite {
class eSprite;
}

namespace xRender::xText {

// Makes the text of (owner, tag) current, creating it when absent; true
// when it has no area yet (its text must be set).
RENDER_API bool TextPrepare(const void* owner, uint32_t tag);
// The current text: parsed and drawn into a buffer when it differs from
// the one stored. A text larger than a buffer is cut to it, with a warning.
RENDER_API void TextSet(const string& text);
// Draws the current text's area at the screen point of the world position
// on the layer, aligned by the flags (1 x -= w / 2, 2 x -= w; 16 y -= h / 2,
// 32 y -= h), then forgets which text is current. Nothing happens without
// a current text with an area.
RENDER_API void TextRender(const Vec3& position, const eLayerId& layer, int align);
// The buffer sprite showing the current text's area, the point aligned in
// place for the caller to draw it; then forgets the current text. Null
// without a current text with an area.
RENDER_API xSprite::eSprite* TextSprite(ePoint2Generic<int>* position, int align);
// Once a frame, after presenting: drops the texts the frame did not draw.
RENDER_API void Purge();
// A new sprite (the caller's) showing an area of the rectangle's size in
// the view pool, reserved for the owner; an area the owner still held is
// given back first.
RENDER_API xSprite::eSprite* AllocBuffer(const void* owner, const eRect& rect, uint32_t flags);
// Gives the owner's view area back; nothing for an owner without one.
RENDER_API void FreeBuffer(const void* owner);
// The text pool's use: for each buffer holding a text, in address order,
// the share of it the texts cover in percent (two decimals) and the count
// of its free rectangles, as "12.5%/3", joined by ", ".
RENDER_API string DebugInfo();

}  // namespace xRender::xText
