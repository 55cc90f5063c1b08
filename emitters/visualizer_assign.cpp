// The particle systems' visualizer: the sprite a particle shows in a stage.
#include <algorithm>

#include "emitters/internal/draws.h"
#include "emitters/particle.h"
#include "emitters/visualizer.h"
#include "loombase/quant.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_animator.h"

namespace xParticleSystem {

// Without a current index the weights are summed in list order until they reach the draw: with
// weights 0.5 and 0.5, a draw of 0.7 passes the first sum and stops at index 1. This needs weights
// that Normalise has already divided.
int32_t eVisualizer::Choose(uint16_t stage, int32_t current) const
{
    const uint8_t bit = uint8_t(1u << stage);
    // The draw is made before the scan, so a call uses one even when current decides the result.
    const float u = xInternal::Uniform();
    float sum = 0;
    int32_t last = -1;
    for (int32_t i = 0; i < int32_t(sprites.size()); ++i) {
        const eSpriteDesc& desc = *sprites[size_t(i)];
        if (!(desc.mask & bit))
            continue;
        // The last serving index is the fallback when rounding leaves the sum just below the draw,
        // or when current does not serve the stage.
        last = i;
        if (current >= 0) {
            if (i == current)
                return i;
            continue;
        }
        sum += desc.weight;
        if (u <= sum)
            return i;
    }
    return last;
}

void eVisualizer::Assign(eParticle& particle) const
{
    // Later stages count as dying, which keeps the index inside the three entries of stageFlags.
    const uint16_t stage = std::min<uint16_t>(particle.Stage(), 2);
    const uint8_t bit = uint8_t(1u << stage);
    const int32_t own = particle.sprite;
    // A sprite that still serves the stage plays on: its seed, start time, life and flags stay as
    // they are. The range test also rejects -1, a particle without a sprite.
    if (own >= 0 && own < int32_t(sprites.size()) && (sprites[size_t(own)]->mask & bit))
        return;
    const uint8_t flags = stageFlags[stage];
    const int32_t chosen = Choose(stage, (flags & F_MATCH) ? own : -1);
    if (flags & F_TRACE)
        particle.flags |= eParticle::F_TRACE;
    else
        particle.flags &= uint16_t(~eParticle::F_TRACE);
    particle.sprite = chosen;
    if (chosen < 0) {
        // Life 0 ends the particle, and the return keeps -1 from being used as an index below.
        particle.life = 0;
        return;
    }
    particle.flags &= uint16_t(~eParticle::F_SPRITE);
    const eSpriteDesc& desc = *sprites[size_t(chosen)];
    const xRender::xSprite::eFXAnimator* animator = desc.sprite ? desc.sprite->FXAnimator() : nullptr;
    if (flags & F_KILL) {
        // The life first grows to the animator's duration, then a positive frame duration replaces
        // it: life 2, animator 3 and frames 1.5 end at 1.5.
        particle.flags |= eParticle::F_REST;
        if (animator)
            particle.life = std::max(particle.life, animator->Timer().Duration());
        if (desc.sprite)
            if (const float frames = desc.sprite->Timer().Duration(); frames > 0)
                particle.life = frames;
    }
    // The ground flag of the lowest stage the description serves.
    const uint8_t first = uint8_t(desc.mask & -desc.mask);
    // The expression above isolates the lowest set bit: mask 6 gives 2, so stage 1 supplies the
    // ground flag.
    const int32_t firstStage = first == 1 ? 0 : first == 2 ? 1 : 2;
    if (stageFlags[firstStage] & F_GROUND)
        particle.flags |= eParticle::F_GROUND;
    else
        particle.flags &= uint16_t(~eParticle::F_GROUND);
    particle.flags |= eParticle::F_SPRITE;
    // Add seeds the animator with this number on each call, so the particle's random draws repeat
    // instead of flickering from one drawing to the next.
    particle.random = xRnd::randomizer->Next();
    particle.spriteStart = uint32_t(eQuantImpl::current);
    // The default is the life as changed above, so this must follow the kill step. An animator
    // duration of zero or more replaces it.
    float time = particle.life;
    if (animator)
        if (const float drawn = animator->Timer().Duration(); drawn >= 0)
            time = drawn;
    particle.spriteTime = time;
}

}  // namespace xParticleSystem
