// The sprite view: its block, instances, animation and heading.
#include "scene/view/view_sprite.h"

#include <cmath>

#include "base/debug.h"
#include "geometry/vec_sdl.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/light/light.h"
#include "render/material/material.h"
#include "render/sprite/sprite.h"

namespace {

constexpr xDebug::eWhere kSpriteTwice{"view_sprite", 63};

constexpr float kDegreesPerRadian = 57.29578f;
// Headings closer than this are the same heading.
constexpr float kTurnThreshold = 0.001f;
// Sprites of views live in the world, lit and fogged, and load their
// textures when the view is preloaded.
constexpr uint16_t kViewSpriteFlags = 0x608;

// The order must follow eOrientation from O_NORMAL on, because LoadLocal stores the index plus
// one: "trace" at index 2 becomes 3, O_TRACE.
constexpr const char* kOrientations[] = {"normal", "billboard", "trace", "normalxy", "normalxz", "normalyz"};

}  // namespace

eSpriteView::eSpriteView() { Flag(F_ACTIVE, true); }

eSpriteView::eSpriteView(const eSpriteView& other)
    : eView(other), offset_(other.offset_), angle_(other.angle_), sprite_(other.sprite_),
      orientation_(other.orientation_)
{
    if (sprite_)
        sprite_->AddReference();
}

eSpriteView& eSpriteView::operator=(const eSpriteView& other)
{
    if (this == &other)
        return *this;
    eView::operator=(other);
    // The new reference is taken before the old one is dropped. When both views share one sprite,
    // its count thus cannot fall to zero in between.
    if (other.sprite_)
        other.sprite_->AddReference();
    ReleaseReference(sprite_);
    sprite_ = other.sprite_;
    offset_ = other.offset_;
    angle_ = other.angle_;
    orientation_ = other.orientation_;
    return *this;
}

eSpriteView::~eSpriteView() { ReleaseReference(sprite_); }

// The own part runs before the base's, so at the closing item Settle has finished before the base
// sees that item.
void eSpriteView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    LoadLocal(item);
    eView::LoadLocal(item);
}

void eSpriteView::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    // Defaults wait for the end of the block because they depend on keys that may come in any
    // order, such as the sprite and the ground flag.
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        Settle();
        return;
    }
    // Only items carry keys.
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("offset")) {
        reader >> offset_;
    } else if (item.IsKey("sprite")) {
        if (sprite_)
            xDebug::Error(kSpriteTwice, "Sprite was already defined");
        // The new sprite is read before the old one is released, and the view then holds one
        // reference, to the last sprite read.
        xRender::xSprite::eSprite* read = xRender::xSprite::Load(reader, kViewSpriteFlags);
        ReleaseReference(sprite_);
        sprite_ = read;
    } else if (item.IsKey("orientation")) {
        // A word that is not in the table leaves the orientation as it was.
        const string& word = reader.GetIdent(true);
        for (int i = 0; i < 6; ++i)
            if (word == kOrientations[i])
                orientation_ = i + 1;
    }
}

// Fills in what the block left open and keeps what it set. A ground view with neither value ends
// as O_NORMAL on L_ONGROUNDSTATIC; any other becomes a billboard on L_ENTITY or L_ALPHA, depending
// on its material.
void eSpriteView::Settle()
{
    if (!sprite_)
        return;
    const bool ground = Flag(F_GROUND);
    if (orientation_ == O_NONE)
        orientation_ = ground ? O_NORMAL : O_BILLBOARD;
    if (Layer() == xRender::L_NONE) {
        const xRender::xMaterial::eMaterial* material = sprite_->Material();
        // A sprite without a material counts as tested and goes to L_ENTITY. The comparison relies
        // on the order of the blend modes, those up to TEST being drawn with the entities.
        const bool tested = !material || material->BlendMode() <= xRender::xMaterial::TEST;
        Layer(ground ? xRender::L_ONGROUNDSTATIC : tested ? xRender::L_ENTITY : xRender::L_ALPHA);
    }
    // Checked after the default is chosen, so a billboard by default and one named in the block
    // both set the sprite's flag.
    if (orientation_ == O_BILLBOARD)
        sprite_->Enable(xRender::xSprite::eSprite::F_BILLBOARD);
}

void eSpriteView::MakeInstance(const eResource* source, unsigned long key)
{
    eView::MakeInstanceLocal(static_cast<const eView*>(source), key);
    MakeInstanceLocal(static_cast<const eSpriteView*>(source), key);
}

void eSpriteView::MakeInstanceLocal(const eSpriteView* source, unsigned long)
{
    ReleaseReference(sprite_);
    if (source->sprite_) {
        sprite_ = static_cast<xRender::xSprite::eSprite*>(source->sprite_->GetInstance(1));
        sprite_->ApplyAnimation(xRender::xSprite::eAnimation::RESET);
    }
    offset_ = source->offset_;
    orientation_ = source->orientation_;
    angle_ = 0;
}

eResource* eSpriteView::NewObject(unsigned long) const { return new eSpriteView; }

// The order of the steps matters when bits are combined: 5 is 4 + 1, so the sprite is reset first
// and then started from the beginning.
void eSpriteView::Animation(int bits)
{
    using xRender::xSprite::eAnimation;
    eView::Animation(bits);
    if ((bits & 4) && sprite_)
        sprite_->ApplyAnimation(eAnimation::RESET);
    if (bits & 1) {
        // The flag is cleared after the base has handled the bits and before Animating() is asked,
        // so a night-only view does not start its sprite by day.
        if (Flag(F_NIGHT_ONLY) && xRender::xLight::dayLight)
            Flag(F_ANIMATING, false);
        if (Animating() && sprite_)
            sprite_->ApplyAnimation(eAnimation::START);
    }
    if ((bits & 2) && sprite_)
        sprite_->ApplyAnimation(eAnimation::STOP);
}

bool eSpriteView::AnimationTimes(float& delay, float& length) const
{
    return sprite_ && sprite_->AnimationTimes(delay, length);
}

xRender::xMaterial::eMaterial* eSpriteView::Material(int) const { return sprite_ ? sprite_->Material() : nullptr; }

void eSpriteView::Preload()
{
    if (sprite_)
        sprite_->LoadTextures();
}

// The texture modifier's walk calls this on a view after giving one of its materials another
// texture; unloading first makes the sprite pick up the new one.
void eSpriteView::MaterialChanged()
{
    if (!sprite_)
        return;
    sprite_->UnloadTextures();
    sprite_->LoadTextures();
    Invalidate();
}

void eSpriteView::Turn(float radians)
{
    if (!sprite_ || orientation_ == O_BILLBOARD)
        return;
    const float degrees = radians * kDegreesPerRadian;
    // The comparison is with the heading last built, so tiny turns add up until they pass the
    // threshold. From 0, a turn to 0.00001 radians is about 0.0006 degrees and is skipped; 0.0001
    // radians is about 0.0057 and rebuilds.
    if (std::fabs(degrees - angle_) <= kTurnThreshold && sprite_->VerticesValid())
        return;
    angle_ = degrees;
    Rebuild();
}

// Needs a sprite, which Turn has checked. The vertices are refilled first because angle_ is a
// whole heading, not a step from the last one; the sprite's own start and seed are handed back to
// it.
void eSpriteView::Rebuild()
{
    sprite_->InitVertices(sprite_->FXAnimation().start, sprite_->Seed(), sprite_->Vertices(), nullptr);
    sprite_->BlockParam(xRender::xSprite::FX_TURN, angle_);
}
