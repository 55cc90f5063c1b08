// Creating, wrapping, sharing and locking surfaces.
#include "render/surface/surface.h"

#include "base/debug.h"
#include "base/format.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"

namespace xRender {

namespace {

// Builds surfaces from a size and format or around existing device objects, and manages their
// shared ownership and pixel lock. The constructor and the wrapping functions fill the same state:
// the device pointers, format, requested and device sizes, and channel masks. Each handle owns one
// reference to each device object it holds, and Replace gives these up when MakeCopy swaps them or
// the destructor runs. BeginDraw and EndDraw share a count and a cached pointer, which KeepOpen
// leaves set for image and system-texture surfaces.
constexpr xDebug::eWhere kTooBig{"surface", 30};
constexpr xDebug::eWhere kInvalidSize{"surface", 75};
constexpr xDebug::eWhere kLevelFailed{"surface", 95};
constexpr xDebug::eWhere kInvalidType{"surface", 110};
constexpr xDebug::eWhere kUnsupported{"surface", 120};

// Reports an unknown format but still returns it, so if the error handler returns, the device call
// goes ahead with D3DFMT_UNKNOWN.
D3DFORMAT Checked(D3DFORMAT format)
{
    if (format == D3DFMT_UNKNOWN)
        xDebug::Error(kUnsupported, "Unsupported surface format");
    return format;
}

D3DFORMAT DepthFormatFromFlags(uint16_t flags)
{
    switch (flags & SF_KIND_MASK) {
    case SF_ONE_BIT_ALPHA: {
        // Before the screen has a mode, the automatic format of a headless
        // screen.
        const D3DFORMAT automatic = screen.PresentParameters().AutoDepthStencilFormat;
        return automatic == D3DFMT_UNKNOWN ? D3DFMT_D24X8 : automatic;
    }
    // This kind carries stencil bits; ClearZRect tests the same flag to decide whether to clear
    // stencil too, so the two must agree.
    case SF_ALPHA:
        return D3DFMT_D24S8;
    default:
        xDebug::Error(kUnsupported, "Unsupported surface format");
    }
}

uint8_t TypeOf(const D3DSURFACE_DESC& desc)
{
    // The pool gives a first answer and the usage bits then override it. The order matters because
    // render targets and depth surfaces also live in the default pool and would otherwise count as
    // dynamic textures.
    uint8_t type = desc.Pool == D3DPOOL_DEFAULT     ? ST_DYNAMIC_TEXTURE
                   : desc.Pool == D3DPOOL_MANAGED   ? ST_MANAGED_TEXTURE
                   : desc.Pool == D3DPOOL_SYSTEMMEM ? ST_IMAGE
                                                    : ST_NONE;
    if (desc.Usage & D3DUSAGE_RENDERTARGET)
        type = ST_TARGET_TEXTURE;
    if (desc.Usage & D3DUSAGE_DEPTHSTENCIL)
        type = ST_DEPTH_STENCIL;
    return type;
}

// A cube's surface is its +x face; a volume's, its top level with every
// slice one under the other.
void TopLevel(IDirect3DTexture9* texture, IDirect3DSurface9** surface)
{
    if (texture->GetType() == D3DRTYPE_CUBETEXTURE) {
        if (!texture->GetCubeMapSurface(0, 0, surface))
            xDebug::Error(kLevelFailed, format("GetCubeMapSurface: %1%") % GetErrorDesc(D3DERR_INVALIDCALL));
    } else if (!texture->GetSurfaceLevel(0, surface)) {
        xDebug::Error(kLevelFailed, format("GetSurfaceLevel: %1%") % GetErrorDesc(D3DERR_INVALIDCALL));
    }
}

}  // namespace

// The loop finds the exponent of the highest set bit, and a second bit anywhere rounds it up: 5
// gives 2, then 3, so 8, while 8 stays 8. The floor of 1 on the exponent turns 1, 0 and negative
// values into 2.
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
    // Only the texture types round this size: a 100 x 60 managed texture gets a 128 x 64 device
    // size, while an image of that size stays 100 x 60. The requested size is kept in both cases.
    dxSize_ = size;
    // A copy of the type as requested, because CreateTextureForFormat may change format_.type
    // while the switch below is still using it.
    const uint8_t type = format_.type;
    // These types become opaque unless the caller asks to keep the kind: bits 0, 1 and 3 are
    // cleared before SF_OPAQUE is set. This has to come before the masks and the device format are
    // derived from the flags.
    if ((type == ST_IMAGE || type == ST_SYSTEM_TEXTURE || type == ST_TARGET_TEXTURE || type == ST_RENDER_TARGET) &&
        !(format_.flags & SF_KEEP_KIND))
        format_.flags = static_cast<uint16_t>((format_.flags & 0xFFF4) | SF_OPAQUE);
    SetMasks(DXFormatFromFlags(format_.flags));
    const auto width = static_cast<uint32_t>(dxSize_.x), height = static_cast<uint32_t>(dxSize_.y);
    switch (type) {
    case ST_IMAGE:
        dev->CreateImageSurface(width, height, Checked(DXFormatFromFlags(format_.flags)), &surface_);
        KeepOpen();
        break;
    case ST_MANAGED_TEXTURE:
    case ST_DYNAMIC_TEXTURE:
    case ST_TARGET_TEXTURE:
    case ST_SYSTEM_TEXTURE:
        texture_ = CreateTextureForFormat(&dxSize_, DXFormatFromFlags(format_.flags), &format_.type);
        // Without a texture, surface_ stays null as well, and BeginDraw then answers false.
        if (texture_ != nullptr)
            TopLevel(texture_, &surface_);
        if (type == ST_SYSTEM_TEXTURE)
            KeepOpen();
        break;
    case ST_RENDER_TARGET:
        dev->CreateRenderTarget(width, height, Checked(DXFormatFromFlags(format_.flags)), D3DMULTISAMPLE_NONE, true,
                                &surface_);
        break;
    case ST_DEPTH_STENCIL:
        // A depth surface for the screen takes the screen's multisample type, since Direct3D needs
        // depth and colour targets to match in it.
        dev->CreateDepthStencilSurface(
            width, height, DepthFormatFromFlags(format_.flags),
            format_.flags & SF_SCREEN ? screen.PresentParameters().MultiSampleType : D3DMULTISAMPLE_NONE, &surface_);
        break;
    default:
        xDebug::Error(kInvalidType, "Invalid surface type");
    }
    CollectStat(true);
}

IDirect3DTexture9* eSurface::CreateTextureForFormat(ePoint2Generic<int>* dxSize, D3DFORMAT format,
                                                    uint8_t* type) const
{
    dxSize->y = RoundSurfaceSide(dxSize->y);
    dxSize->x = RoundSurfaceSide(dxSize->x);
    struct {
        D3DPOOL pool;
        uint32_t usage;
    } chosen;
    switch (*type) {
    case ST_MANAGED_TEXTURE: chosen = {D3DPOOL_MANAGED, 0}; break;
    case ST_DYNAMIC_TEXTURE: chosen = {D3DPOOL_DEFAULT, D3DUSAGE_DYNAMIC}; break;
    case ST_SYSTEM_TEXTURE: chosen = {D3DPOOL_SYSTEMMEM, 0}; break;
    case ST_TARGET_TEXTURE: chosen = {D3DPOOL_DEFAULT, D3DUSAGE_RENDERTARGET}; break;
    default: xDebug::Error(kUnsupported, "Unsupported surface format");
    }
    Checked(format);
    const auto width = static_cast<uint32_t>(dxSize->x), height = static_cast<uint32_t>(dxSize->y);
    // Zero asks Direct3D for the full mip chain down to 1 x 1; one makes the top level alone.
    const uint32_t levels = format_.flags & SF_MIPMAPS ? 0 : 1;
    IDirect3DTexture9* texture = nullptr;
    // The render-target attempt may fail without harm: the code then falls through to the pool and
    // usage chosen from the type. On success the type is rewritten, so the surface describes what
    // was really made.
    if ((format_.flags & SF_TRY_TARGET) &&
        dev->CreateTexture(width, height, levels, D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT, &texture, true)) {
        *type = ST_TARGET_TEXTURE;
        return texture;
    }
    dev->CreateTexture(width, height, levels, chosen.usage, format, chosen.pool, &texture, false);
    return texture;
}

// Makes one BeginDraw that has no matching EndDraw. Later balanced pairs move the count between 1
// and 2, so they reuse the cached pointer and pitch and do not reach UnlockRect.
void eSurface::KeepOpen()
{
    // The pointer stays valid in memory that never moves; the count of 1
    // keeps later BeginDraw calls from locking again.
    if (BeginDraw())
        surface_->UnlockRect();
}

// The state is derived from the masks, so both are set together here; changing one alone would
// leave them out of step.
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
    // Type, flags and masks come from the device's own description, so they match the real object
    // whatever the caller believes it to be.
    wrapped->format_.type = TypeOf(desc);
    wrapped->format_.flags = static_cast<uint16_t>(FlagsFromDXFormat(desc.Format) | extraFlags);
    wrapped->size_ = {static_cast<int>(desc.Width), static_cast<int>(desc.Height)};
    wrapped->dxSize_ = wrapped->size_;
    wrapped->SetMasks(desc.Format);
    wrapped->CollectStat(true);
    return wrapped;
}

eSurface* eSurface::FromDXTexture(IDirect3DTexture9* texture, ePoint2Generic<int> size, bool exact)
{
    // The device makes two-dimensional textures only.
    eSurface* wrapped = new eSurface();
    wrapped->texture_ = texture;
    // The surface comes with a reference of its own, separate from the texture's, and Replace
    // later releases both.
    TopLevel(texture, &wrapped->surface_);
    D3DSURFACE_DESC desc;
    wrapped->surface_->GetDesc(&desc);
    wrapped->format_.type = TypeOf(desc);
    wrapped->format_.flags = FlagsFromDXFormat(desc.Format);
    wrapped->size_ = size;
    // A size of 100 x 60 is recorded as 128 x 64, or unchanged when exact. The description read
    // above is not consulted for either size.
    wrapped->dxSize_ = exact ? size : ePoint2Generic<int>{RoundSurfaceSide(size.x), RoundSurfaceSide(size.y)};
    wrapped->SetMasks(desc.Format);
    wrapped->CollectStat(true);
    return wrapped;
}

eSurface* eSurface::FromReducedTexture(IDirect3DTexture9* texture, ePoint2Generic<int> size)
{
    // Asking for the exact size skips rounding, since the device size is overwritten below. For a
    // 256 x 256 image whose texture starts at 64 x 64, size_ stays 256 x 256 and dxSize_ becomes
    // 64 x 64.
    eSurface* wrapped = FromDXTexture(texture, size, true);
    D3DSURFACE_DESC desc;
    wrapped->surface_->GetDesc(&desc);
    wrapped->dxSize_ = {static_cast<int>(desc.Width), static_cast<int>(desc.Height)};
    return wrapped;
}

void eSurface::MakeCopy(const eSurface& other)
{
    if (&other == this)
        return;
    CollectStat(false);
    // The other's first, so that copying a surface sharing these objects
    // never releases them to nothing.
    if (other.surface_ != nullptr)
        other.surface_->AddRef();
    if (other.texture_ != nullptr)
        other.texture_->AddRef();
    Replace(other.texture_, other.surface_);
    // The reference count is not copied: it belongs to the holders of this handle, not to the
    // device objects it shares.
    format_ = other.format_;
    size_ = other.size_;
    dxSize_ = other.dxSize_;
    mask_ = other.mask_;
    maskState_ = other.maskState_;
    CollectStat(true);
}

// Stores the new pointers without AddRef, so the caller hands over one reference for each. Two
// nulls leave the handle empty.
void eSurface::Replace(IDirect3DTexture9* texture, IDirect3DSurface9* surface)
{
    if (surface_ != nullptr)
        surface_->Release();
    if (texture_ != nullptr)
        texture_->Release();
    texture_ = texture;
    surface_ = surface;
}

eSurface::~eSurface()
{
    CollectStat(false);
    Replace(nullptr, nullptr);
}

// The count is a plain integer with no locking between threads. After the last call the object is
// gone and must not be touched.
void eSurface::Release()
{
    if (--references_ == 0)
        delete this;
}

bool eSurface::Readable() const
{
    const uint8_t type = format_.type;
    return !Compressed() &&
           (type == ST_IMAGE || type == ST_MANAGED_TEXTURE || type == ST_SYSTEM_TEXTURE || type == ST_RENDER_TARGET);
}

bool eSurface::BeginDraw()
{
    // The cached pointer decides whether to lock, so nested calls only raise the count and see the
    // same address and pitch.
    if (lockedBits_ == nullptr) {
        D3DLOCKED_RECT locked;
        if (surface_ == nullptr || !surface_->LockRect(&locked, nullptr, D3DLOCK_NOSYSLOCK))
            return false;
        lockedBits_ = locked.pBits;
        pitch_ = locked.Pitch;
    }
    ++lockCount_;
    return true;
}

void eSurface::EndDraw()
{
    // An EndDraw without a lock is ignored; otherwise the unsigned count would wrap from 0 to
    // 65535.
    if (lockCount_ == 0)
        return;
    if (--lockCount_ == 0) {
        surface_->UnlockRect();
        // Clearing the pointer is what makes the next BeginDraw lock again.
        lockedBits_ = nullptr;
    }
}

}  // namespace xRender
