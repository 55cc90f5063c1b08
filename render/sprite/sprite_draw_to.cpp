// Drawing a sprite into another: rendered into a render target, or its
// pixels copied onto the other's surface; and clearing a sprite's frame.
#include <algorithm>

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/sprite/internal/sprite_visible.h"
#include "render/sprite/sprite.h"
#include "render/sprite/target.h"
#include "render/surface/surface.h"

namespace xRender::xSprite {

namespace {

// The placement registers c13-c15 and all four colour channels written.
constexpr uint32_t kPlacementRegister = 13;
constexpr uint32_t kAllChannels = 15;
constexpr uint32_t kStride = sizeof(eVertex);

// Surfaces that can be drawn into, and surfaces that can be drawn from.
bool RenderTargetType(const eSurface* s) { return s && (s->Type() == 4 || s->Type() == 8); }
bool TextureType(const eSurface* s) { return s && (s->Type() == 1 || s->Type() == 2 || s->Type() == 4); }

}  // namespace

void eSprite::Clear(const eRGBAColor& color)
{
    if (eSurface* surface = Surface())
        surface->ClearRect(frame_, color);
}

void eSprite::DrawTo(eSprite* target, const ePoint2Generic<int>& point)
{
    if (!target)
        return;
    // Only a target object can bind its surface for drawing; any other
    // sprite gets the pixels.
    auto* renderTarget = dynamic_cast<eTarget*>(target);
    if (renderTarget && RenderTargetType(target->Surface()) && TextureType(Surface()))
        RenderTo(renderTarget, point);
    else
        CopyTo(target, point);
}

void eSprite::RenderTo(eTarget* target, const ePoint2Generic<int>& point)
{
    if (!target || !material_)
        return;
    UpdateFrameIndex();
    target->SetRenderTarget(point);
    const float identity[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
    dev->SetVertexShaderConstant(kPlacementRegister, identity, 3);
    if (const eSurface* surface = Surface())
        dev->SetTexture(0, surface->Texture());
    dev->SetRenderState(D3DRS_COLORWRITEENABLE, kAllChannels);
    ePrimitive primitive;
    primitive.vertexFormat = kVertexFormat;
    material_->SetupPrimitive(primitive);
    eVertex vertices[4];
    UpdateVertices(vertices, nullptr);
    dev->BeginScene();
    material_->RenderBegin(primitive.params);
    for (int pass = 0; pass < primitive.passCount; ++pass) {
        material_->PassBegin(pass, primitive);
        dev->SetVertexFormat(kVertexFormat);
        dev->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, vertices, kStride);
        material_->PassEnd(pass, primitive);
    }
    material_->RenderEnd(primitive.params);
    dev->EndScene();
}

void eSprite::CopyTo(eSprite* target, const ePoint2Generic<int>& point)
{
    UpdateFrameIndex();
    eSurface* from = Surface();
    eSurface* to = target ? target->Surface() : nullptr;
    if (!from || !to)
        return;
    eRect source = xInternal::Visible(*this);
    // The sprite's axis lands on the target's axis moved by the point.
    const eRect& into = target->Frame();
    int x = into.left + target->Axis().x + point.x - (frame_.left + axis_.x - source.left);
    int y = into.top + target->Axis().y + point.y - (frame_.top + axis_.y - source.top);
    // Cut to the target's frame and to the surface's origin; the source
    // moves with the destination.
    const int left = std::max(0, into.left), top = std::max(0, into.top);
    if (x < left) {
        source.left += left - x;
        x = left;
    }
    if (y < top) {
        source.top += top - y;
        y = top;
    }
    source.right = std::min(source.right, source.left + (into.right - x));
    source.bottom = std::min(source.bottom, source.top + (into.bottom - y));
    if (source.Width() <= 0 || source.Height() <= 0)
        return;
    from->CopyTo(to, source, {x, y});
}

}  // namespace xRender::xSprite
