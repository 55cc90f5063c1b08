#pragma once
// Text labels drawn at points of the world: a caller names its label by an
// owner and a tag, sets the text each frame and draws it on a layer.
//
//     if (xRender::xText::TextPrepare(this, 0) || changed)
//         xRender::xText::TextSet(name);
//     xRender::xText::TextRender(position, xRender::L_INFO, 17);   // centred
#include <cstdint>

#include "base/string.h"
#include "geometry/vec3.h"
#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender::xText {

// Makes the label of (owner, tag) current, creating it when absent; true
// when its text was never set.
RENDER_API bool TextPrepare(const void* owner, uint32_t tag);
// The current label's text.
RENDER_API void TextSet(const string& text);
// Draws the current label at the world position on the layer, aligned by
// the flags (1 centre, 2 right of x; 16 centre, 32 above y), then forgets
// which label is current. Nothing happens without a current label.
RENDER_API void TextRender(const Vec3& position, const eLayerId& layer, int align);
// Once a frame, after presenting: lets the text cache drop what the frame
// did not draw. Labels are not cached as surfaces yet, so nothing goes.
RENDER_API void Purge();

}  // namespace xRender::xText
