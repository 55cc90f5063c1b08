// The render cache's replayed frame made to stand in its lists, and the
// driver's calls kept with the openings they made.
#include <algorithm>
#include <cstring>

#include "game/guikit/binding/guikit_render_cache.h"
#include "game/guikit/binding/internal/guikit_render_cache_draw.h"

namespace Game {

void RenderCache::Settle()
{
    if (!replaying_)
        return;
    CountReplayed();
    replaying_ = false;
    ready_ = &noCall_;
    const size_t openings = replayed_;
    // All of the last frame again: its lists stand as they were left.
    if (openings == journal_.Size() && (openings == 0 || replayQuads_ == journal_[openings - 1].quads))
        return;
    // A part of it: the lists are counted again up to where the frames part.
    journal_.Keep(openings);
    calls_.Keep(openings + 1);
    calls_[openings].key = Internal::kNoCall;
    if (openings > 0 && journal_[openings - 1].quads != replayQuads_) {
        journal_[openings - 1].quads = uint32_t(replayQuads_);
        // Without quads it has lost the first quad a call made.
        if (replayQuads_ == 0)
            calls_[openings - 1].key = Internal::kNoCall;
    }
    size_t made = 0;
    for (size_t j = 0; j < openings; ++j)
        made = std::max(made, size_t(journal_[j].batch) + 1);
    batches_.Keep(made);
    quadLists_.Keep(made);
    rectLists_.Keep(made);
    for (size_t b = 0; b < made; ++b) {
        batches_[b].bounds = Rect{};
        batches_[b].rectangles->Reset();
    }
    for (size_t j = 0; j < openings; ++j) {
        const Internal::Opening& opening = journal_[j];
        Batch& batch = batches_[opening.batch];
        AddRectangle(batch, opening.key);
        batch.quads->Keep(opening.firstQuad + opening.quads);
    }
}

void RenderCache::KeepDraw(uintptr_t key, const GUI::ClipRect& clip, const GUI::Color& color, const GUI::Quad& uv,
                           const GUI::Quad& position)
{
    // The call's opening: the one replayed last, or the one made last; its
    // first quad is the call's.
    const size_t made = replaying_ ? replayed_ : journal_.Size();
    if (made == 0)
        return;
    if (key != Internal::kNoCall && std::memcmp(&uv, &Internal::kWholeImage, sizeof(GUI::Quad)) != 0) {
        // Not the whole image: beside the record, at its index.
        if (texels_.size() < made)
            texels_.resize(calls_.Capacity());
        texels_[made - 1] = uv;
        key |= Internal::kOwnTexels;
    }
    calls_[made - 1] = {position, clip, color, key};
    ready_ = ReadyOpening();
}

bool RenderCache::ReplayDrawOwnTexels(const GUI::TextureInterface* texture, const GUI::ClipRect& clip,
                                      const GUI::Color& color, const GUI::Quad& uv, const GUI::Quad& position,
                                      bool filtered)
{
    const Internal::DrawCall* next = ready_;
    if (next->key != (CallKey(texture, filtered) | Internal::kOwnTexels) ||
        !Internal::Same(*next, texels_[size_t(next - &calls_[0])], clip, color, uv, position))
        return false;
    ready_ = next + 1;
    return true;
}

void RenderCache::CountReplayed()
{
    // A record is ready only after an opening with all its quads: a replayed
    // call's has its one.
    if (ready_ == &noCall_)
        return;
    replayed_ = size_t(ready_ - &calls_[0]);
    replayQuads_ = replayed_ > 0 ? journal_[replayed_ - 1].quads : 0;
}

const Internal::DrawCall* RenderCache::ReadyOpening() const
{
    if (!replaying_ || ctx.isUsed || replayed_ >= journal_.Size())
        return &noCall_;
    if (replayed_ > 0 && replayQuads_ != journal_[replayed_ - 1].quads)
        return &noCall_;
    return &calls_[replayed_];
}

}  // namespace Game
