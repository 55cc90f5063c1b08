// Creating, wrapping and locking surfaces.
#include "render/surface/surface.h"

#include "base/debug.h"
#include "render/device/render_device.h"

namespace xRender {

namespace {

constexpr xDebug::eWhere kTooBig{"surface", 30};
constexpr xDebug::eWhere kInvalidSize{"surface", 75};
constexpr xDebug::eWhere kInvalidType{"surface", 110};
constexpr xDebug::eWhere kUnsupported{"surface", 120};

D3DFORMAT Checked(D3DFORMAT format)
{
    if (format == D3DFMT_UNKNOWN)
        xDebug::Error(kUnsupported, "Unsupported surface format");
    return format;
}

D3DFORMAT DepthFormatFromFlags(uint16_t flags)
{
    switch (flags & SF_KIND_MASK) {
    case SF_ONE_BIT_ALPHA:
        return D3DFMT_D24X8;  // the headless screen's automatic depth format
    case SF_ALPHA:
        return D3DFMT_D24S8;
    default:
        xDebug::Error(kUnsupported, "Unsupported surface format");
    }
}

uint8_t TypeOf(const D3DSURFACE_DESC& desc)
{
    uint8_t type = desc.Pool == D3DPOOL_DEFAULT   ? ST_DYNAMIC_TEXTURE
                   : desc.Pool == D3DPOOL_MANAGED ? ST_MANAGED_TEXTURE
                   : desc.Pool == D3DPOOL_SYSTEMMEM ? ST_IMAGE
                                                    : ST_NONE;
    if (desc.Usage & D3DUSAGE_RENDERTARGET)
        type = ST_TARGET_TEXTURE;
    if (desc.Usage & D3DUSAGE_DEPTHSTENCIL)
        type = ST_DEPTH_STENCIL;
    return type;
}

}  // namespace

int32_t max_surface_size = 4096;

int RoundSurfaceSide(int n)
{
    int e = 0;
    for (int m = n; m > 1; m >>= 1)
        ++e;
    if (n > 1 && (n & (n - 1)) != 0)
        ++e;
    if (e < 1)
        e = 1;
    const int side = 1 << e;
    if (side > max_surface_size)
        xDebug::Error(kTooBig, "Texture or surface size is too big");
    return side;
}

eSurface::eSurface() { maskState_ = MaskStateOf(mask_); }

eSurface::eSurface(ePoint2Generic<int> size, eSurfaceFormat format) : format_(format), size_(size)
{
    maskState_ = MaskStateOf(mask_);
    if (size.x <= 0 || size.y <= 0)
        xDebug::Error(kInvalidSize, "Invalid surface size");
    dxSize_ = size;
    const uint8_t type = format_.type;
    if ((type == ST_IMAGE || type == ST_SYSTEM_TEXTURE || type == ST_TARGET_TEXTURE || type == ST_RENDER_TARGET) &&
        !(format_.flags & SF_KEEP_KIND))
        format_.flags = static_cast<uint16_t>((format_.flags & 0xFFF4) | SF_OPAQUE);
    SetMasks(DXFormatFromFlags(format_.flags));
    switch (type) {
    case ST_IMAGE:
        dev->CreateImageSurface(dxSize_.x, dxSize_.y, Checked(DXFormatFromFlags(format_.flags)), &surface_);
        KeepOpen();
        break;
    case ST_MANAGED_TEXTURE:
    case ST_DYNAMIC_TEXTURE:
    case ST_TARGET_TEXTURE:
    case ST_SYSTEM_TEXTURE:
        CreateTexture(Checked(DXFormatFromFlags(format_.flags)));
        if (texture_ != nullptr)
            texture_->GetSurfaceLevel(0, &surface_);
        if (type == ST_SYSTEM_TEXTURE)
            KeepOpen();
        break;
    case ST_RENDER_TARGET:
        dev->CreateRenderTarget(dxSize_.x, dxSize_.y, Checked(DXFormatFromFlags(format_.flags)), D3DMULTISAMPLE_NONE,
                                false, &surface_);
        break;
    case ST_DEPTH_STENCIL:
        dev->CreateDepthStencilSurface(dxSize_.x, dxSize_.y, DepthFormatFromFlags(format_.flags), D3DMULTISAMPLE_NONE,
                                       &surface_);
        break;
    default:
        xDebug::Error(kInvalidType, "Invalid surface type");
    }
}

void eSurface::CreateTexture(D3DFORMAT format)
{
    dxSize_.y = RoundSurfaceSide(dxSize_.y);
    dxSize_.x = RoundSurfaceSide(dxSize_.x);
    const uint32_t levels = format_.flags & SF_MIPMAPS ? 0 : 1;
    if ((format_.flags & SF_TRY_TARGET) &&
        dev->CreateTexture(dxSize_.x, dxSize_.y, levels, D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT, &texture_,
                           true)) {
        format_.type = ST_TARGET_TEXTURE;
        return;
    }
    struct {
        D3DPOOL pool;
        uint32_t usage;
    } const byType[] = {{D3DPOOL_MANAGED, 0},
                        {D3DPOOL_MANAGED, 0},
                        {D3DPOOL_DEFAULT, D3DUSAGE_DYNAMIC},
                        {D3DPOOL_SYSTEMMEM, 0},
                        {D3DPOOL_DEFAULT, D3DUSAGE_RENDERTARGET}};
    const auto& chosen = byType[format_.type];
    dev->CreateTexture(dxSize_.x, dxSize_.y, levels, chosen.usage, format, chosen.pool, &texture_, false);
}

void eSurface::KeepOpen()
{
    BeginDraw();
    // The pointer stays valid in memory that never moves; the count of 1
    // keeps later BeginDraw calls from locking again.
    if (surface_ != nullptr)
        surface_->UnlockRect();
}

void eSurface::SetMasks(D3DFORMAT format)
{
    mask_ = MasksFromDXFormat(format);
    maskState_ = MaskStateOf(mask_);
}

eSurface* eSurface::FromDXSurface(IDirect3DSurface9* surface, int extraFlags)
{
    eSurface* wrapped = new eSurface();
    wrapped->surface_ = surface;
    D3DSURFACE_DESC desc;
    surface->GetDesc(&desc);
    wrapped->format_.type = TypeOf(desc);
    wrapped->format_.flags = static_cast<uint16_t>(FlagsFromDXFormat(desc.Format) | extraFlags);
    wrapped->size_ = {static_cast<int>(desc.Width), static_cast<int>(desc.Height)};
    wrapped->dxSize_ = wrapped->size_;
    wrapped->SetMasks(desc.Format);
    return wrapped;
}

eSurface* eSurface::FromDXTexture(IDirect3DTexture9* texture, ePoint2Generic<int> size, bool exact)
{
    eSurface* wrapped = new eSurface();
    wrapped->texture_ = texture;
    texture->GetSurfaceLevel(0, &wrapped->surface_);
    D3DSURFACE_DESC desc;
    wrapped->surface_->GetDesc(&desc);
    wrapped->format_.type = TypeOf(desc);
    wrapped->format_.flags = FlagsFromDXFormat(desc.Format);
    wrapped->size_ = size;
    wrapped->dxSize_ = exact ? size : ePoint2Generic<int>{RoundSurfaceSide(size.x), RoundSurfaceSide(size.y)};
    wrapped->SetMasks(desc.Format);
    return wrapped;
}

eSurface::~eSurface()
{
    if (surface_ != nullptr)
        surface_->Release();
    if (texture_ != nullptr)
        texture_->Release();
}

void eSurface::Release()
{
    if (--references_ == 0)
        delete this;
}

void eSurface::BeginDraw()
{
    if (lockedBits_ == nullptr && surface_ != nullptr) {
        D3DLOCKED_RECT locked;
        if (surface_->LockRect(&locked, nullptr, 0)) {
            lockedBits_ = locked.pBits;
            pitch_ = locked.Pitch;
        }
    }
    ++lockCount_;
}

void eSurface::EndDraw()
{
    if (lockCount_ == 0)
        return;
    if (--lockCount_ == 0) {
        if (surface_ != nullptr)
            surface_->UnlockRect();
        lockedBits_ = nullptr;
    }
}

}  // namespace xRender
