// Render targets: their surfaces, clearing and binding for drawing.
#include "render/sprite/target.h"

#include <algorithm>

#include "geometry/matrix44.h"
#include "render/device/render_device.h"
#include "render/internal/shader_constants.h"
#include "render/material/material.h"
#include "render/surface/surface.h"
#include "render/surface/texture.h"

namespace xRender {

namespace {

// The registers of the pixel-to-viewport transform.
constexpr uint32_t kTransformRegister = 9;

// Null passes through as null, so a target without a depth surface can hand over depth_ unchecked.
IDirect3DSurface9* DeviceSurface(const eSurface* surface) { return surface ? surface->Surface() : nullptr; }

// The frame cut by the clip rectangle.
eRect Visible(const xSprite::eSprite& sprite)
{
    const eRect& f = sprite.Frame();
    const eRect& c = sprite.ClipRect();
    return eRect{std::max(f.left, c.left), std::max(f.top, c.top), std::min(f.right, c.right),
                 std::min(f.bottom, c.bottom)};
}

// Alpha goes in the top byte, then red, green and blue: red 255, green 128, blue 0 with alpha 255
// gives 0xFFFF8000. Alpha is widened to unsigned before its shift, so its top bit never lands in
// the sign of an int.
D3DCOLOR DeviceColor(const eRGBAColor& c)
{
    return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

}  // namespace

eTarget::eTarget() { Listen(); }

// depth_ starts as null through its initialiser, so the release inside CopyTarget finds nothing to
// let go of here.
eTarget::eTarget(const eTarget& other) : eSprite(other), eEventable(other)
{
    CopyTarget(other);
    Listen();
}

// The eEventable part is not assigned: this object has had its handlers set since its constructor
// ran.
eTarget& eTarget::operator=(const eTarget& other)
{
    if (this != &other) {
        eSprite::operator=(other);
        CopyTarget(other);
    }
    return *this;
}

// Drops the depth reference alone; the colour surface is held on the sprite's side, through its
// material.
eTarget::~eTarget() { ReleaseDepth(); }

void eTarget::CopyTarget(const eTarget& other)
{
    // The copy holds the depth surface too, so that either may go first.
    if (other.depth_)
        other.depth_->Capture();
    // The new reference is taken before the old one is dropped. When both targets already share a
    // surface, its count goes up by one and down by one and ends where it was.
    ReleaseDepth();
    depth_ = other.depth_;
    flags_ = other.flags_;
    extra = other.extra;
}

// Setting depth_ to null makes a second call harmless, and it is what HandleEvent looks at to see
// that the depth surface has to be made again.
void eTarget::ReleaseDepth()
{
    if (depth_)
        depth_->Release();
    depth_ = nullptr;
}

// Colour comes before depth because the depth surface takes its size from the colour surface. The
// flags are stored first, and HandleEvent passes them in again after a reset.
void eTarget::Create(ePoint2Generic<int> size, uint32_t flags)
{
    flags_ = flags;
    if (flags & T_COLOR) {
        IDirect3DTexture9* texture = nullptr;
        const ePoint2Generic<int> rounded{RoundSurfaceSide(size.x), RoundSurfaceSide(size.y)};
        if ((flags & T_FLOAT) && dev->CreateTexture(uint32_t(rounded.x), uint32_t(rounded.y), 1, D3DUSAGE_RENDERTARGET,
                                                    D3DFMT_R32F, D3DPOOL_DEFAULT, &texture, true)) {
            CreateWithFlags(eSprite::F_BLENDED);
            eSurface* surface = eSurface::FromDXTexture(texture, rounded, true);
            Material()->Texture(eTexture(surface), 0);
            // Drops the reference held by this function, now that the material's texture holds the
            // surface.
            surface->Release();
            // The frame follows the new surface even when the index stays.
            if (FrameIndex() == 0)
                OnFrameIndex();
            else
                FrameIndex(0);
        } else {
            const uint8_t type = (flags & T_RENDER_SURFACE) ? ST_RENDER_TARGET : ST_TARGET_TEXTURE;
            eSprite::Create(size, xSprite::eFormat{{type, SF_ONE_BIT_ALPHA},
                                                   uint16_t((flags & T_BLENDED) ? eSprite::F_BLENDED : 0)});
        }
    }
    if (flags & T_DEPTH) {
        const eSurface* color = Surface();
        // SF_ALPHA on a depth surface marks a stencil; Clear tests the same bit before it asks for
        // the stencil to be cleared.
        const uint16_t format =
            uint16_t(((flags & T_STENCIL) ? SF_ALPHA : SF_ONE_BIT_ALPHA) | ((flags & T_DEPTH_SCREEN) ? SF_SCREEN : 0));
        ReleaseDepth();
        // Direct3D 9 needs a depth surface at least as large as the render target, so the colour
        // surface's device size is used when there is one, and not the size asked for.
        depth_ = new eSurface(color ? color->DXSize() : size, {ST_DEPTH_STENCIL, format});
    }
    Filtering((flags & T_FILTERING) != 0);
    Enable(eSprite::F_HALF_PIXEL);
}

// Leaves the target bound. Only the frame's rectangle is cleared, not the whole surface.
void eTarget::Clear(const eRGBAColor& color, float z, uint32_t stencil)
{
    dev->SetRenderTarget(DeviceSurface(Surface()), DeviceSurface(depth_));
    // Direct3D 9 fails a clear that names a depth or stencil buffer that is not there, so each bit
    // is added only when its buffer exists.
    uint32_t what = D3DCLEAR_TARGET;
    if (depth_) {
        what |= D3DCLEAR_ZBUFFER;
        if (depth_->Flags() & SF_ALPHA)
            what |= D3DCLEAR_STENCIL;
    }
    const eRect& f = Frame();
    const D3DRECT rect{f.left, f.top, f.right, f.bottom};
    dev->Clear(1, &rect, what, DeviceColor(color), z, stencil);
}

void eTarget::SetRenderTarget(const ePoint2Generic<int>& point)
{
    const eRect visible = Visible(*this);
    const float width = float(visible.Width());
    const float height = float(visible.Height());
    dev->SetRenderTarget(DeviceSurface(Surface()), DeviceSurface(depth_));
    D3DVIEWPORT9 viewport{};
    viewport.X = uint32_t(visible.left);
    viewport.Y = uint32_t(visible.top);
    viewport.Width = uint32_t(visible.Width());
    viewport.Height = uint32_t(visible.Height());
    viewport.MinZ = 0;
    viewport.MaxZ = 1;
    // Must follow SetRenderTarget: binding a render target in Direct3D 9 sets the viewport back to
    // the whole surface.
    dev->SetViewport(&viewport);
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    // Pixels around the axis, moved by the point, onto -1..1 with y down.
    Matrix44 m(xMath::xMatrix::ID);
    // For a visible part of 256 x 128 at 0, 0 with axis and point at 0, x is moved by -128 and
    // scaled by 2 / 256, so 0 goes to -1 and 256 to 1. y is moved by -64 and scaled by -2 / 128,
    // so 0 goes to 1 and 128 to -1. The 0.5 puts flat sprites in the middle of the depth range.
    m.SetTranslation(Vec3(float(Axis().x + point.x - visible.left) - width / 2,
                          float(Axis().y + point.y - visible.top) - height / 2, 0.5f));
    m.Scale(Vec3(width > 0 ? 2 / width : 0, height > 0 ? -2 / height : 0, 1));
    xInternal::TransposedRows(kTransformRegister, m, 4);
}

}  // namespace xRender
