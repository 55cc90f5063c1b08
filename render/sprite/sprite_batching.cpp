// The "sprite.batching" operation: the frame's batch items grouped by
// kind, layer and texture, and each group written in chunks.
#include <algorithm>

#include "render/context/context.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_batch.h"

namespace xRender::xSprite {

namespace {

// Numbers every frame of every batching, so that a batch's remembered
// group never outlives its frame, nor the batching it was found in.
uint32_t frames = 0;

// The batching last found in a context, while that context has as many
// operations as then (operations are only ever added, or all dropped
// together, which deletes the batching and forgets it here).
struct eFound {
    const eContext* context = nullptr;
    size_t operations = 0;
    eBatching* batching = nullptr;
};
eFound found;

}  // namespace

eBatching::eBatching() : frame_(++frames) {}

eBatching::~eBatching()
{
    if (found.batching == this)
        found = eFound{};
}

void AddBatching(const eBatch* batch, const void* item)
{
    eContext* context = eContext::Current();
    if (!batch || !context)
        return;
    if (found.context != context || found.operations != context->Operations().size() || !found.batching) {
        auto* batching = static_cast<eBatching*>(context->Find(eOperationId(&eBatching::description)));
        if (!batching)
            return;
        found = eFound{context, context->Operations().size(), batching};
    }
    if (!found.batching->Disabled())
        found.batching->Add(batch, item);
}

eBatching::eKey eBatching::KeyOf(const eBatch& batch)
{
    const eOperationDescription* layer = batch.layer.Description();
    return {batch.kind, layer ? layer->index : -1, batch.sprite ? static_cast<const void*>(batch.sprite->Surface()) : nullptr};
}

void eBatching::Add(const eBatch* batch, const void* item)
{
    if (batch->groupOwner_ != this || batch->groupFrame_ != frame_) {
        // The first group of the same key; else the first empty one (every
        // group past the filled ones is empty); else a new one.
        const eKey key = KeyOf(*batch);
        const auto found = std::find(keys_.begin(), keys_.begin() + long(filled_), key);
        size_t group = size_t(found - keys_.begin());
        if (group == filled_) {
            if (filled_ == groups_.size()) {
                groups_.emplace_back();
                keys_.push_back(key);
            }
            keys_[filled_++] = key;
        }
        batch->groupOwner_ = this;
        batch->groupFrame_ = frame_;
        batch->group_ = uint32_t(group);
    }
    groups_[batch->group_].push_back(eItem{batch, item});
}

void eBatching::Process()
{
    const size_t filled = filled_;
    // Items added while the groups are written wait for the next frame.
    filled_ = 0;
    frame_ = ++frames;
    for (size_t g = 0; g < filled; ++g) {
        std::vector<eItem> items;
        items.swap(groups_[g]);
        if (items.empty())
            continue;
        const eBatch& first = *items.front().batch;
        for (size_t done = 0; done < items.size();) {
            const int left = int(std::min<size_t>(items.size() - done, size_t(INT32_MAX)));
            const int taken = std::min(items[done].batch->Start(left), left);
            if (taken <= 0)
                break;
            for (size_t end = done + size_t(taken); done < end; ++done)
                items[done].batch->Add(items[done].data);
            first.End();
        }
        items.clear();
        // The group keeps its room for the next frame.
        if (groups_[g].empty())
            groups_[g].swap(items);
    }
}

}  // namespace xRender::xSprite
