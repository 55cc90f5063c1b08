// A picture's sprite views and their painting.
#include "render/context/operation_id.h"
#include "render/sprite/sprite.h"
#include "ui/controls.h"

namespace xUi {

ePicture::~ePicture()
{
    // A slot is null when a higher index was set before it or when a null sprite was put there, so
    // each is tested.
    for (xRender::xSprite::eSprite*& view : views_)
        if (view != nullptr)
            ReleaseReference(view);
}

// The picture holds one reference for each filled slot, taken here and given back when the slot is
// replaced or the picture goes.
void ePicture::AddView(int index, xRender::xSprite::eSprite* sprite)
{
    if (index < 0)
        return;
    // Index 3 on an empty list makes four slots, with 0 to 2 null; View returns null for those and
    // PaintView draws nothing.
    if (index >= int(views_.size()))
        views_.resize(size_t(index) + 1, nullptr);
    // The new reference is taken before the old one is released: with the same sprite set again,
    // releasing first could drop its last reference.
    if (sprite != nullptr)
        sprite->AddReference();
    if (views_[index] != nullptr)
        ReleaseReference(views_[index]);
    views_[index] = sprite;
}

xRender::xSprite::eSprite* ePicture::View(int index) const
{
    return index >= 0 && index < int(views_.size()) ? views_[index] : nullptr;
}

void ePicture::PaintView(int x, int y, int width, int height, int view, const eRGBAColor& colour) const
{
    if (xRender::xSprite::eSprite* sprite = View(view))
        PaintStretched(*sprite, xRender::L_DIALOG, Left() + x, Top() + y, width, height, colour);
}

void ePicture::OnPaint() { PaintView(0, 0, Width(), Height(), currentView_, xColors::WHITE); }

void PaintStretched(xRender::xSprite::eSprite& sprite, const xRender::eLayerId& layer, int x, int y, int width,
                    int height, const eRGBAColor& colour)
{
    // The one pixel again, then stretched: scaling works on what is stored.
    sprite.InitVertices(eTick{0}, 0, sprite.Vertices(), nullptr);
    sprite.BlockParam(xRender::xSprite::FX_SCALEX, float(width));
    sprite.BlockParam(xRender::xSprite::FX_SCALEY, float(height));
    sprite.Highlight(colour);
    sprite.Visibility(colour.a);
    sprite.Draw(layer, Vec3(float(x), float(y), 0.0f));
}

}  // namespace xUi
