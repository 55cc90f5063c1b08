#pragma once
// The cache's checker bitmap, made on first use: what a bitmap whose
// pictures were refused shows instead.
#include "render/render_api.h"

namespace xRender::xBitmap {

class eBitmap;

RENDER_LOCAL eBitmap* CheckerBitmap();

}  // namespace xRender::xBitmap
