// The flag painter's sprite batch: one quad of the atlas per slot of a
// record, placed as the flag views place their icons.
#include "game/diplomacy/internal/diplomacy_flag_view_render.h"

#include <algorithm>

#include "game/diplomacy/diplomacy_flag_view_painter.h"
#include "game/diplomacy/diplomacy_flag_view_settings.h"
#include "game/diplomacy/internal/diplomacy_flag_placement.h"
#include "loombase/quant.h"
#include "render/context/primitive.h"
#include "render/material/render_flags.h"
#include "render/sprite/sprite.h"

namespace Game::Flags::Internal {
namespace {

// The batch kind, taken at program start.
const eEnum<xRender::eBatch, 0> batchKind;

}  // namespace

FlagViewRender::FlagViewRender(xRender::xSprite::eSprite* sprite, const xRender::eLayerId& layer)
    : eBatch(batchKind.Value(), sprite, layer)
{
}

int FlagViewRender::Kind() { return batchKind.Value(); }

void FlagViewRender::Add(const void* item) const
{
    const PaintRecord& record = *static_cast<const PaintRecord*>(item);
    xRender::xSprite::eVertex* const out = buffer;
    const uint8_t frame = record.slots[slot];
    if (sprite) {
        if (sprite->FrameIndex() != frame)
            sprite->FrameIndex(frame);
        sprite->InitVertices(eTick{int32_t(eQuantImpl::current)}, 0, out, nullptr);
    }
    Vec2 offset = record.offset;
    if (frame < VhFlagViewPainter::kMarkerFrame) {
        // The flags of one view step aside; the marker takes no step.
        const float d = slot > 1 && marker ? float(slot - 1) : float(slot);
        offset.x += d * FlagViewSettings::manyOffset.x * FlagViewSettings::size;
        offset.y += d * FlagViewSettings::manyOffset.y * FlagViewSettings::size;
    }
    const IconSquare square = PlaceIcon(record.anchor, record.host, offset);
    const Vec3 corners[4] = {
        Vec3(square.minX, square.minY, square.depth), Vec3(square.minX, square.maxY, square.depth),
        Vec3(square.maxX, square.minY, square.depth), Vec3(square.maxX, square.maxY, square.depth)};
    // Truncated: an alpha of 1 gives 255 (none for NaN).
    const float a = record.alpha > 0.0f ? std::min(record.alpha, 1.0f) * 255.0f : 0.0f;
    for (int i = 0; i < 4; ++i) {
        out[i].position = corners[i];
        out[i].color = eRGBAColor(255, 255, 255, uint8_t(a));
    }
    eBatch::Add(item);
}

void FlagViewRender::PrimitiveHook(xRender::ePrimitive& primitive) const { primitive.params |= xRender::P_TFACTOR; }

}  // namespace Game::Flags::Internal
