// The "sprite.batching" operation: the frame's batch items grouped by
// kind, layer and texture, and each group written in chunks.
#include <algorithm>
#include <cstdint>

#include "render/context/context.h"
#include "render/sprite/sprite.h"
#include "render/sprite/sprite_batch.h"

namespace xRender::xSprite {

namespace {

// Numbers every frame of every batching, so that a batch's remembered
// group never outlives its frame, nor the batching it was found in.
uint32_t frames = 0;

// No item: the end of a group's chain.
constexpr uint32_t kNone = UINT32_MAX;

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
        size_t group = 0;
        while (group < filled_ && !(groups_[group].key == key))
            ++group;
        if (group == filled_) {
            if (filled_ == groups_.size())
                groups_.emplace_back();
            groups_[filled_++] = eGroup{key, kNone, kNone, 0};
        }
        batch->groupOwner_ = this;
        batch->groupFrame_ = frame_;
        batch->group_ = uint32_t(group);
    }
    const auto index = uint32_t(items_.size());
    items_.push_back(eItem{batch, item, kNone});
    eGroup& group = groups_[batch->group_];
    if (group.first == kNone)
        group.first = index;
    else
        items_[group.last].next = index;
    group.last = index;
    ++group.count;
}

void eBatching::Process()
{
    // Taken first: items added while the groups are written wait for the
    // next frame.
    std::vector<eItem> items;
    items.swap(items_);
    std::vector<eGroup> groups;
    groups.swap(taken_);
    groups.assign(groups_.begin(), groups_.begin() + long(filled_));
    filled_ = 0;
    frame_ = ++frames;
    for (const eGroup& group : groups) {
        uint32_t at = group.first;
        if (at == kNone)
            continue;
        const eBatch& first = *items[at].batch;
        size_t left = group.count;
        while (at != kNone) {
            const int want = int(std::min<size_t>(left, size_t(INT32_MAX)));
            const int taken = std::min(items[at].batch->Start(want), want);
            if (taken <= 0)
                break;
            for (int k = 0; k < taken; ++k, at = items[at].next)
                items[at].batch->Add(items[at].data);
            left -= size_t(taken);
            first.End();
        }
    }
    // The room stays for the next frame.
    items.clear();
    if (items_.empty())
        items_.swap(items);
    taken_.swap(groups);
}

}  // namespace xRender::xSprite
