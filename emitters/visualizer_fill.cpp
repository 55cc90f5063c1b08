// The particle systems' visualizer: the four vertices of a sprite particle.
#include <algorithm>

#include "emitters/particle.h"
#include "emitters/visualizer.h"
#include "flowfx/shape_sprite.h"
#include "geometry/matrix33.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "render/context/camera.h"
#include "render/material/material.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_animator.h"
#include "render/sprite/sprite_render_info.h"
#include "render/sprite/sprite_timer.h"

namespace xParticleSystem {

namespace {

// Just the top is bounded, so the factor must not be negative: 200 × 1.5 gives 255, not a wrapped
// value.
uint8_t Scaled(uint8_t channel, float factor) { return uint8_t(std::min(255.0f, float(channel) * factor)); }

// The quad's placement; false for one placed by its position alone.
bool Placement(const eParticle& particle, const xRender::xSprite::eSprite& sprite, Matrix34& out)
{
    // The lift serves the turned quad alone; the trace and camera-facing cases below start from
    // the particle's own position.
    Vec3 raised = particle.position;
    raised.z += 0.05f;
    // The order of the tests is the precedence: a rotation wins over the trace, the trace over the
    // ground, and facing the camera is what remains.
    if (particle.rotation != 0) {
        Matrix33 turn;
        turn.SetRotateZ(particle.rotation);
        out.Set(turn, raised);
        return true;
    }
    if (particle.flags & eParticle::F_TRACE) {
        xParticleFlow::TraceMatrix(particle.position, particle.speed, float(sprite.Width()), out);
        return true;
    }
    if (particle.flags & eParticle::F_GROUND)
        return false;
    // Without a perspective camera the quad keeps the world's axes and is just moved to the
    // particle.
    out = xRender::cameraPerspective ? xRender::cameraPerspective->UnpitchMatrix() : Matrix34::ID;
    out.Position() += particle.position;
    return true;
}

}  // namespace

eRGBAColor eVisualizer::Opaque(eRGBAColor colour, uint16_t blendMode, float opacity)
{
    if (blendMode == xRender::xMaterial::ADD || blendMode == xRender::xMaterial::MOD2X) {
        colour.r = Scaled(colour.r, opacity);
        colour.g = Scaled(colour.g, opacity);
        colour.b = Scaled(colour.b, opacity);
    } else {
        // This branch has no upper bound, so the opacity must stay within 0 to 1: alpha 200 at 0.5
        // becomes 100.
        colour.a = uint8_t(float(colour.a) * opacity);
    }
    return colour;
}

void eVisualizer::eSpriteDesc::Add(const void* item) const
{
    const auto& particle = *static_cast<const eParticle*>(item);
    xRender::xSprite::eVertex* vertices = buffer;
    // The write position moves on by one quad at once, so the next particle's vertices follow
    // these. The buffer must have room for four vertices per particle added.
    buffer += 4;
    // The sprite timers share this clock, so it is set before the frame and the animator are
    // evaluated.
    xRender::xSprite::eTimer::currentTime = eTick{int32_t(eQuantImpl::current)};
    if (xRender::cameraPerspective) {
        // The batch keeps the smallest depth among its particles.
        const float near = xRender::cameraPerspective->GetDepth(particle.position);
        if (near < depth)
            depth = near;
    }
    const eTick start{int32_t(particle.spriteStart)};
    // The particles of one description share its sprite, so this particle's frame is set before
    // RenderInfo is taken from it.
    int index = sprite->FrameIndex();
    if (sprite->GetFrameIndex(index, start) && index != sprite->FrameIndex())
        sprite->FrameIndex(index);
    eRGBAColor colour = xColors::WHITE;
    xRender::xSprite::eRenderInfo info = xRender::xSprite::RenderInfo(*sprite, true);
    Matrix34 effect;
    Matrix34* transform = nullptr;
    if (const xRender::xSprite::eFXAnimator* animator = sprite->FXAnimator()) {
        // A local timer combines the animator's flags with this particle's spriteTime, since the
        // animator is shared too and particles may differ in duration.
        xRender::xSprite::eTimer timer;
        timer.Setup(animator->Timer().Flags(), particle.spriteTime, 0);
        // Its own draws for each particle; the engine's randomizer comes
        // back however the animator returns.
        const xRnd::eSeeded seeded(particle.random);
        transform = &effect;
        animator->Update(transform, colour, start, &timer);
    }
    // The opacity is applied last because the animator may have changed the colour. Without a
    // material the blend mode counts as 0.
    info.color = Opaque(colour, sprite->Material() ? sprite->Material()->BlendMode() : 0, particle.opacity);
    Matrix34 placement;
    const bool placed = Placement(particle, *sprite, placement);
    Matrix34 at = Matrix34::ID;
    // Effect and placement are each optional, which makes four cases. Where Placement returned
    // false, the position is added here with the same 0.05 lift: a ground particle at height 2
    // without an effect lies at 2.05.
    if (transform) {
        if (placed) {
            at.SetMultiply(*transform, placement);
        } else {
            at = *transform;
            at.Position() += particle.position + Vec3(0, 0, 0.05f);
        }
    } else if (placed) {
        at = placement;
    } else {
        at.Position() = particle.position + Vec3(0, 0, 0.05f);
    }
    xRender::xSprite::Corners(info, &at, vertices);
}

}  // namespace xParticleSystem
