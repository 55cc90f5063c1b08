// Sprites' view of bitmaps: one picture per bitmap, its surface.
#include "render/bitmap/bitmap.h"
#include "render/sprite/internal/sprite_bitmap.h"
#include "render/surface/surface.h"

namespace xRender::xSprite::xInternal {

xBitmap::eBitmap* BitmapByName(const string& name)
{
    string expanded = name;
    xBitmap::ExpandName(&expanded);
    const xIo::eResourceName* found = xBitmap::Find(expanded);
    return new xBitmap::eBitmap(found ? *found : xIo::eResourceName(expanded));
}

int FrameCount(const xBitmap::eBitmap&) { return 1; }

void Frame(const xBitmap::eBitmap& bitmap, int, eRect& frame, ePoint2Generic<int>& axis)
{
    const eSurface* surface = bitmap.Surface();
    frame = surface ? eRect{0, 0, surface->Size().x, surface->Size().y} : eRect{};
    axis = {0, 0};
}

eBitmapAnimation Animation(const xBitmap::eBitmap&) { return {}; }

uint16_t BlendMode(const xBitmap::eBitmap&) { return 0; }

int FrameIndexByTau(const xBitmap::eBitmap& bitmap, float tau)
{
    const int count = FrameCount(bitmap);
    const int index = static_cast<int>(tau * static_cast<float>(count));
    return index < 0 ? 0 : (index >= count ? count - 1 : index);
}

}  // namespace xRender::xSprite::xInternal
