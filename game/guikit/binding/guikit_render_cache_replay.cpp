// The render cache's replayed frame made to stand in its lists.
#include <algorithm>

#include "game/guikit/binding/guikit_render_cache.h"

namespace Game {

void RenderCache::Settle()
{
    if (!replaying_)
        return;
    replaying_ = false;
    const size_t openings = replayed_;
    // All of the last frame again: its lists stand as they were left.
    if (openings == journal_.Size() && (openings == 0 || replayQuads_ == journal_[openings - 1].quads))
        return;
    // A part of it: the lists are counted again up to where the frames part.
    journal_.Keep(openings);
    if (openings > 0)
        journal_[openings - 1].quads = uint32_t(replayQuads_);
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

}  // namespace Game
