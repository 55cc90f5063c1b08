#pragma once
// What a sprite draws, for drawers that write its vertices themselves
// (batches): the rectangle around its axis with texture coordinates and
// colour, and its four corners in strip order.
//
//     xRender::xSprite::eRenderInfo info = xRender::xSprite::RenderInfo(*sprite, false);
//     xRender::xSprite::Corners(info, &placement, out);   // out[0..3]
#include "render/render_api.h"
#include "render/sprite/sprite_types.h"

struct Matrix34;

namespace xRender::xSprite {

class eSprite;

// The frame (whole) or the surface or the frame cut by the clip rectangle,
// around the axis.
RENDER_API eRenderInfo RenderInfo(const eSprite& sprite, bool wholeFrame);
// The corners, placed by the transform when one is given.
RENDER_API void Corners(const eRenderInfo& info, const Matrix34* transform, eVertex* out);

}  // namespace xRender::xSprite
