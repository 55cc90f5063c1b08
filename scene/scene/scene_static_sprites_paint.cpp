// Drawing the static sprites: the visible ones in view and not fogged go
// to their descriptors' batches, which write four vertices each.
#include <algorithm>

#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/context/camera.h"
#include "render/material/material.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_animator.h"
#include "render/sprite/sprite_render_info.h"
#include "render/sprite/sprite_timer.h"
#include "scene/scene/scene_static_sprites.h"

namespace xScene {
namespace {

// Sprites lie this far above their point, off the ground they mark.
constexpr float kLift = 0.05f;

// The batch kind of static sprites.
const eEnum<xRender::eBatch, 0> batchKind;

// Opacity scales the alpha; for the blend kinds that add or modulate the
// back buffer, every channel.
void Fade(eRGBAColor& color, uint8_t opacity, uint16_t blend)
{
    const auto scale = [opacity](uint8_t channel) { return uint8_t(std::min(255, channel * opacity / 255)); };
    if (blend == xRender::xMaterial::ADD || blend == xRender::xMaterial::MOD2X) {
        color.r = scale(color.r);
        color.g = scale(color.g);
        color.b = scale(color.b);
    }
    color.a = scale(color.a);
}

}  // namespace

eStaticSprites::eSpriteDesc::eSpriteDesc(xRender::xSprite::eSprite* sprite, const xRender::eLayerId& layer)
    : eBatch(batchKind.Value(), sprite, layer)
{
}

void eStaticSprites::eSpriteDesc::Add(const void* item) const
{
    xRender::xSprite::eVertex* const out = buffer;
    const eInstance& instance = *static_cast<const eInstance*>(item);
    xRender::xSprite::eRenderInfo info;
    Matrix34 moved;
    Matrix34* animated = nullptr;
    if (sprite) {
        sprite->UpdateFrameIndex();
        info = xRender::xSprite::RenderInfo(*sprite, false);
        info.color = xColors::WHITE;
        const uint32_t now = eQuantImpl::current;
        const uint32_t at = (instance.flags & F_Dying) ? instance.time : now;
        if (const xRender::xSprite::eFXAnimator* animator = sprite->FXAnimator()) {
            // The sprite's own numbers: the game's sequence is left alone.
            const xRnd::eSeeded random(instance.seed);
            xRender::xSprite::eTimer::currentTime = eTick{int32_t(now)};
            animated = &moved;
            animator->Update(animated, info.color, eTick{int32_t(at)}, nullptr);
        }
        const xRender::xMaterial::eMaterial* material = sprite->Material();
        Fade(info.color, instance.opacity, material ? material->BlendMode() : uint16_t(0));
    }
    Matrix34 placement = Matrix34::ID;
    if (instance.angle != 0)
        placement.Rotation().SetRotateZ(instance.angle);
    placement.Position() = instance.position;
    placement.Position().z += kLift;
    xRender::xSprite::Corners(info, animated, out);
    for (int i = 0; i < 4; ++i)
        out[i].position = placement.Xform(out[i].position);
    eBatch::Add(item);
}

void eStaticSprites::Paint()
{
    visible_ = 0;
    for (eInstance& sprite : instances_) {
        if (sprite.group < 0 || !(sprite.flags & F_Visible))
            continue;
        if (!xRender::PointInCamera(sprite.position))
            continue;
        if (sprite.flags & F_Fogable) {
            if (fogOwners_.Fogged(sprite.position, sprite.owner))
                continue;
            // Seen once: never tested again.
            sprite.flags &= ~F_Fogable;
        }
        ++visible_;
        xRender::xSprite::AddBatching(descriptors_[size_t(sprite.descriptor)].get(), &sprite);
    }
}

}  // namespace xScene
