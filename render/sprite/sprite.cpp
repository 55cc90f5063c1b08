// Sprites: creation, copies and instances, frames, axis and clip, the
// material's texture and the sprite's animations.
#include "render/sprite/sprite.h"

#include "render/bitmap/bitmap.h"
#include "render/context/render_random.h"
#include "render/sprite/internal/sprite_bitmap.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/surface/surface.h"
#include "render/surface/texture.h"

namespace xRender::xSprite {

namespace {

// A uniform draw in [0, 1) of the generator in force.
float Unit() { return static_cast<float>(renderRandom.Next()) * (1.0f / 16777216.0f); }

}  // namespace

eSprite::eSprite() = default;

// Shares the other sprite's material and animator, where MakeInstance asks the material for an
// instance of its own.
eSprite::eSprite(const eSprite& other) : eResourceShared(other) { Copy(other); }

eSprite& eSprite::operator=(const eSprite& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

eSprite::~eSprite()
{
    ReleaseReference(material_);
    ReleaseReference(animator_);
}

void eSprite::Copy(const eSprite& other)
{
    // Taken before the old ones go, so that copying a sprite sharing them
    // keeps them alive.
    if (other.material_)
        other.material_->AddReference();
    if (other.animator_)
        other.animator_->AddReference();
    ReleaseReference(material_);
    ReleaseReference(animator_);
    material_ = other.material_;
    animator_ = other.animator_;
    frame_ = other.frame_;
    axis_ = other.axis_;
    clip_ = other.clip_;
    // The corners come over with their colours, so the effect of Visibility and Highlight is
    // copied too; MakeInstance leaves them out.
    for (int i = 0; i < 4; ++i)
        vertices_[i] = other.vertices_[i];
    fxAnimation_ = other.fxAnimation_;
    seed_ = other.seed_;
    frameAnimation_ = other.frameAnimation_;
    frameIndex_ = other.frameIndex_;
    frameTimer_ = other.frameTimer_;
    flags_ = other.flags_;
}

void eSprite::NewSeed() { seed_ = renderRandom.Next(); }

// Replaces all flags and the material, so Create calls it before it attaches a texture.
void eSprite::CreateWithFlags(uint16_t flags)
{
    flags_ = flags;
    ReleaseReference(material_);
    material_ = xMaterial::Create((flags & F_VERTEX_COLOR) ? "vertex_color" : "simple");
    material_->GeometryType(GT_SPRITE);
    material_->BlendMode((flags & F_BLENDED) ? xMaterial::BLEND : xMaterial::TEST);
}

void eSprite::Create(ePoint2Generic<int> size, const eFormat& format)
{
    CreateWithFlags(format.flags);
    // A vertex-coloured sprite gets no surface, so its frame and clip come straight from the size.
    if (format.flags & F_VERTEX_COLOR) {
        frame_ = clip_ = eRect{0, 0, size.x, size.y};
        Invalidate();
        return;
    }
    eSurfaceFormat surfaceFormat = format.surface;
    // A render target wins over surface alpha when both flags are set. The low two bits of the
    // caller's flags are replaced: 0x13 becomes 0x11 with neither flag and 0x52 for a render
    // target.
    const uint16_t kind = (format.flags & F_RENDER_TARGET) ? 0x42 : (format.flags & F_SURFACE_ALPHA) ? 0x2 : 0x1;
    surfaceFormat.flags = static_cast<uint16_t>((surfaceFormat.flags & ~0x3) | kind);
    eSurface* surface = new eSurface(size, surfaceFormat);
    material_->Texture(eTexture(surface), 0);
    surface->Release();
    if (frameIndex_ != 0) {
        frameIndex_ = 0;
        OnFrameIndex();
    }
}

// Takes over the caller's reference without adding one; the destructor releases it. The material
// must not be null.
void eSprite::CreateWithMaterial(xMaterial::eMaterial* material)
{
    if (material != material_)
        ReleaseReference(material_);
    material_ = material;
    material_->GeometryType(GT_SPRITE);
    material_->NeedUVTM(false);
    // No real frame has index -1, so FrameIndex(0) below sees a change and loads the frame, axis
    // and clip.
    frameIndex_ = -1;
    const xBitmap::eBitmap* bitmap = material_->Bitmap(0);
    xInternal::eBitmapAnimation animation;
    if (bitmap) {
        animation = xInternal::Animation(*bitmap);
        frameTimer_.Setup(animation.timerFlags, animation.duration, 0);
    }
    FrameIndex(0);
    // A bitmap with a single frame leaves the frame animation as it was, even when its description
    // asks to play.
    if (bitmap && xInternal::FrameCount(*bitmap) > 1) {
        frameAnimation_.Enable(true);
        if (animation.play)
            frameAnimation_.Apply(eAnimation::START, Enabled(F_REAL_TIME));
    }
}

eSprite* CreateColorFill()
{
    auto* sprite = new eSprite;
    sprite->Create({1, 1}, eFormat{{ST_IMAGE, 1}, 0x1112});
    return sprite;
}

eResource* eSprite::NewObject(unsigned long) const { return new eSprite; }

// The source must be a sprite, as the cast is unchecked. The animator is shared with it, while the
// material is instanced where its kind allows.
void eSprite::MakeInstance(const eResource* source, unsigned long key)
{
    const auto* other = static_cast<const eSprite*>(source);
    ReleaseReference(material_);
    if (other->material_) {
        // A material kind that makes no instances of its own is shared.
        material_ = static_cast<xMaterial::eMaterial*>(other->material_->GetInstance(key));
        if (!material_) {
            other->material_->AddReference();
            material_ = other->material_;
        }
    }
    flags_ = other->flags_;
    clip_ = other->clip_;
    frame_ = other->frame_;
    axis_ = other->axis_;
    frameIndex_ = other->frameIndex_;
    frameTimer_ = other->frameTimer_;
    fxAnimation_ = other->fxAnimation_;
    frameAnimation_ = other->frameAnimation_;
    if (other->animator_)
        other->animator_->AddReference();
    ReleaseReference(animator_);
    animator_ = other->animator_;
    seed_ = other->seed_;
    // With an animator, the seed copied just above gives way to a fresh draw, so the instance does
    // not repeat the source's seed.
    if (animator_)
        NewSeed();
    const xBitmap::eBitmap* bitmap = material_ ? material_->Bitmap(0) : nullptr;
    // Sets the start back by a random part of one duration, so instances run out of step: a draw
    // of 0.25 with a duration of 2 seconds gives -500 milliseconds.
    if (bitmap && xInternal::Animation(*bitmap).asyncStart)
        frameAnimation_.start.milliseconds = -static_cast<int32_t>(Unit() * frameTimer_.Duration() * 1000.0f);
    Invalidate();
}

void eSprite::Axis(const ePoint2Generic<int>& axis)
{
    if (axis.x == axis_.x && axis.y == axis_.y)
        return;
    axis_ = axis;
    OnAxis();
}

// The clip stays as it was, and Visible intersects the two: widening the frame from 32 to 64 still
// shows 32 until ClipRect is called.
void eSprite::Frame(const eRect& frame)
{
    frame_ = frame;
    Invalidate();
}

// Integer division rounds down, so a width of 5 puts the axis at 2.
void eSprite::CenterAxis()
{
    axis_ = {Width() / 2, Height() / 2};
    Invalidate();
}

void eSprite::ClipRect(const eRect& clip)
{
    if (clip == clip_)
        return;
    clip_ = clip;
    OnClipRect();
}

void eSprite::FrameIndex(int index)
{
    if (index == frameIndex_)
        return;
    // Stored in 16 bits, so the index must fit that range. One beyond the bitmap's frames is kept
    // as given, and the nearest frame is shown.
    frameIndex_ = static_cast<int16_t>(index);
    OnFrameIndex();
}

int eSprite::FrameCount() const
{
    const xBitmap::eBitmap* bitmap = material_ ? material_->Bitmap(0) : nullptr;
    return bitmap ? xInternal::FrameCount(*bitmap) : 0;
}

// A bitmap supplies both frame and axis; a bare surface gives its full size and an axis at the
// origin; with neither, the old frame stays. The clip is then reset to the frame, so a custom clip
// has to be set after the index.
void eSprite::OnFrameIndex()
{
    const xBitmap::eBitmap* bitmap = material_ ? material_->Bitmap(0) : nullptr;
    if (bitmap) {
        xInternal::Frame(*bitmap, frameIndex_, frame_, axis_);
    } else if (const eSurface* surface = Surface()) {
        frame_ = eRect{0, 0, surface->Size().x, surface->Size().y};
        axis_ = {0, 0};
    }
    clip_ = frame_;
    Invalidate();
}

void eSprite::OnClipRect() { Invalidate(); }

void eSprite::OnAxis() { Invalidate(); }

// Takes over the caller's reference, unlike FXAnimator, which adds its own. Frame, axis and clip
// are kept, and null leaves the sprite without a material.
void eSprite::SetMaterial(xMaterial::eMaterial* material)
{
    if (material == material_)
        return;
    ReleaseReference(material_);
    material_ = material;
    Invalidate();
}

eSurface* eSprite::Surface() const { return material_ ? material_->Surface(0) : nullptr; }

// Changes alpha alone, while Highlight overwrites all four channels; to combine them, call
// Highlight first.
void eSprite::Visibility(uint8_t alpha)
{
    for (eVertex& v : vertices_)
        v.color.a = alpha;
}

void eSprite::Highlight(const eRGBAColor& color)
{
    for (eVertex& v : vertices_)
        v.color = color;
}

// Relies on the order of the blend mode values: TEST and those below it count as not blended.
bool eSprite::IsBlended() const { return material_ && material_->BlendMode() > xMaterial::TEST; }

void eSprite::Filtering(bool on)
{
    if (material_)
        material_->Filtering(on);
}

void eSprite::FXAnimator(eFXAnimator* animator)
{
    // Added before the old one is released, so passing the current animator again cannot destroy
    // it.
    if (animator)
        animator->AddReference();
    ReleaseReference(animator_);
    animator_ = animator;
    fxAnimation_.Enable(animator != nullptr);
    NewSeed();
    Invalidate();
}

void eSprite::LoadTextures()
{
    if (!material_ || !material_->LoadTextures())
        return;
    // OnFrameIndex rereads the frame now that the textures are loaded but overwrites the axis, so
    // the sprite's own axis is saved here and put back. The clip is not saved and ends up equal to
    // the frame.
    const ePoint2Generic<int> own = axis_;
    OnFrameIndex();
    if (own.x != axis_.x || own.y != axis_.y) {
        axis_ = own;
        OnAxis();
    }
}

void eSprite::UnloadTextures()
{
    if (material_)
        material_->UnloadTextures();
}

const xIo::eResourceName& eSprite::Origin() const
{
    // One static object serves every sprite, so the returned reference outlives the sprite it was
    // asked of.
    static const xIo::eResourceName noOrigin("no origin");
    return noOrigin;
}

}  // namespace xRender::xSprite
