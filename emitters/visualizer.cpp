// The particle systems' visualizer: its stages and its sprites' layers.
#include "emitters/visualizer.h"

#include "base/named_enum.h"
#include "emitters/internal/library_records.h"
#include "flowfx/sprite_kinds.h"
#include "io/sdl_iterator.h"
#include "io/sdl_token.h"
#include "render/bitmap/bitmap_groups.h"
#include "render/context/primitive.h"
#include "render/material/material.h"
#include "render/material/render_flags.h"
#include "render/sprite/sprite.h"
#include "scene/scene/scene_fog.h"

namespace xParticleSystem {

namespace {
constexpr uint16_t kSpriteLoadFlags = 0x220;
}  // namespace

// The batch starts in the entity layer. LoadIt calls TakeLayer once the description has its
// sprite, and that call may move the batch to the alpha layer.
eVisualizer::eSpriteDesc::eSpriteDesc() : xRender::xSprite::eBatch(xRecords::BatchKind(), nullptr, xRender::L_ENTITY) {}

void eVisualizer::eSpriteDesc::PrimitiveHook(xRender::ePrimitive& primitive) const
{
    // Fog is asked on each call, so switching it needs no reload of the descriptions.
    if (xScene::FogEnabled())
        xRender::P_FOGOFWAR_TYPE.Set(primitive.Material(), 1);
}

void eVisualizer::eSpriteDesc::TakeLayer()
{
    // The defaults come first because a missing sprite, a missing material and a texture outside
    // the groups all leave by paths that set nothing more.
    layer = xRender::L_ENTITY;
    stripeType = -1;
    if (!sprite || !sprite->Material())
        return;
    const auto* surface = sprite->Material()->Surface(0);
    for (const auto& group : xRender::xBitmap::GroupSurfaces()) {
        if (!surface || group.surface != surface)
            continue;
        // The first group with this surface decides the layer. The stripe stays at -1 when the
        // group's tag names no blend mode; otherwise the mode's low three bits pick the entry, an
        // index of 0 to 7.
        layer = xRender::L_ALPHA;
        const auto* names = xEnumWithNames::eDef<xRender::xMaterial::eBlendMode>::Get();
        if (const xEnumWithNames::eItem* mode = xEnumWithNames::Find(names, group.tag.str().c_str()))
            stripeType = TST_SPRITE[mode->value & 7];
        return;
    }
}

void eVisualizer::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    // The closing item comes after the stages, so the weight sums cover every sprite that was
    // read.
    if (item.Flags() & xIo::xSdl::eReaderIterator::closing) {
        Normalise();
        for (const auto& desc : sprites)
            if (desc->sprite)
                desc->sprite->LoadTextures();
        return;
    }
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem) || !item.IsKey("stage"))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    // The words before the nested items build the stage mask: "initial collided" gives 1 | 2 = 3.
    // Unknown words are read and skipped, and a stage without a known word gets 7, which is all
    // three stages.
    uint8_t mask = 0;
    while (reader.Test(xIo::xSdl::lexIdent)) {
        const string word = reader.GetIdent(true);
        if (word == "initial")
            mask |= 1;
        else if (word == "collided")
            mask |= 2;
        else if (word == "dying")
            mask |= 4;
    }
    if (!mask)
        mask = 7;
    for (auto part = reader.begin(); part != reader.end(); ++part) {
        if (part.IsKey("flags")) {
            // The bits start from zero and are assigned below, so a later "flags" item for the
            // same stage replaces the earlier one. "killparticle ground" gives 1 | 4 = 5; of
            // "matchsprites" and "randomsprites" the last one written counts.
            uint8_t bits = 0;
            while (reader.Test(xIo::xSdl::lexIdent)) {
                const string word = reader.GetIdent(true);
                if (word == "killparticle")
                    bits |= F_KILL;
                else if (word == "matchsprites")
                    bits |= F_MATCH;
                else if (word == "randomsprites")
                    bits &= uint8_t(~F_MATCH);
                else if (word == "ground")
                    bits |= F_GROUND;
                else if (word == "trace")
                    bits |= F_TRACE;
            }
            for (int stage = 0; stage < 3; ++stage)
                if (mask & (1 << stage))
                    stageFlags[stage] = bits;
        } else if (part.IsKey("sprite")) {
            auto desc = std::make_unique<eSpriteDesc>();
            desc->sprite = xRender::xSprite::Load(reader, kSpriteLoadFlags);
            desc->mask = mask;
            // TakeLayer reads the sprite's material, so it must follow the load.
            desc->TakeLayer();
            sprites.push_back(std::move(desc));
        }
    }
}

void eVisualizer::Normalise()
{
    for (int stage = 0; stage < 3; ++stage) {
        float sum = 0;
        for (const auto& desc : sprites)
            if (desc->mask & (1 << stage))
                sum += desc->weight;
        // A stage that no sprite serves has the sum 0 and is skipped, which avoids a division by
        // zero. Two sprites of weight 1 that serve just the initial stage end at 0.5 each.
        if (sum > 0)
            for (const auto& desc : sprites)
                if (desc->mask & (1 << stage))
                    desc->weight /= sum;
    }
}

}  // namespace xParticleSystem
