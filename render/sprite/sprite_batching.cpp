// The "sprite.batching" operation: the frame's batch items grouped by
// kind, layer and texture, and each group written in chunks.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "render/context/context.h"
#include "render/context/internal/current_context.h"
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

eBatching::eKey eBatching::KeyOf(const eBatch& batch)
{
    const eOperationDescription* layer = batch.layer.Description();
    return {batch.kind, layer ? layer->index : -1, batch.sprite ? static_cast<const void*>(batch.sprite->Surface()) : nullptr};
}

namespace {

// Mixes the key's words into a slot number.
uint64_t Hash(int kind, int32_t layer, const void* surface)
{
    uint64_t h = (uint64_t(uint32_t(kind)) << 32 | uint32_t(layer)) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(reinterpret_cast<uintptr_t>(surface)) * 0xC2B2AE3D27D4EB4Full;
    return h ^ (h >> 29);
}

}  // namespace

uint32_t eBatching::GroupOf(const eKey& key)
{
    // Kept at most half full: grown (and refilled from the frame's groups)
    // before it would pass that.
    if (2 * (filled_ + 1) > slots_.size()) {
        slots_.assign(std::bit_ceil(std::max<size_t>(64, 4 * (filled_ + 1))), eSlot{});
        const size_t mask = slots_.size() - 1;
        for (size_t g = 0; g < filled_; ++g) {
            const eKey& k = groups_[g].key;
            size_t at = Hash(k.kind, k.layer, k.surface) & mask;
            while (slots_[at].frame == frame_)
                at = (at + 1) & mask;
            slots_[at] = eSlot{frame_, uint32_t(g)};
        }
    }
    const size_t mask = slots_.size() - 1;
    size_t at = Hash(key.kind, key.layer, key.surface) & mask;
    for (; slots_[at].frame == frame_; at = (at + 1) & mask)
        if (groups_[slots_[at].group].key == key)
            return slots_[at].group;
    // None of the key: the first empty group (every group past the filled
    // ones is empty), else a new one.
    if (filled_ == groups_.size())
        groups_.emplace_back();
    groups_[filled_].key = key;
    slots_[at] = eSlot{frame_, uint32_t(filled_)};
    return uint32_t(filled_++);
}

inline void eBatching::Queue(const eBatch* batch, const void* item)
{
    if (batch->groupOwner_ != this || batch->groupFrame_ != frame_) {
        batch->group_ = GroupOf(KeyOf(*batch));
        batch->groupOwner_ = this;
        batch->groupFrame_ = frame_;
    }
    groups_[batch->group_].items.push_back(eItem{batch, item});
}

void eBatching::Add(const eBatch* batch, const void* item) { Queue(batch, item); }

void AddBatching(const eBatch* batch, const void* item)
{
    eContext* context = xInternal::CurrentContext();
    if (!batch || !context)
        return;
    if (found.context != context || found.operations != context->Operations().size() || !found.batching) {
        auto* batching = static_cast<eBatching*>(context->Find(eOperationId(&eBatching::description)));
        if (!batching)
            return;
        found = eFound{context, context->Operations().size(), batching};
    }
    if (!found.batching->Disabled())
        found.batching->Queue(batch, item);
}

void eBatching::Process()
{
    // Taken first: items added while the groups are written wait for the
    // next frame, in the spare groups.
    std::vector<eGroup> groups;
    groups.swap(groups_);
    groups_.swap(spare_);
    const size_t filled = filled_;
    filled_ = 0;
    frame_ = ++frames;
    for (size_t g = 0; g < filled; ++g) {
        const std::vector<eItem>& items = groups[g].items;
        if (items.empty())
            continue;
        const eBatch& first = *items.front().batch;
        const eItem* item = items.data();
        const eItem* const last = item + items.size();
        while (item < last) {
            const int want = int(std::min<ptrdiff_t>(last - item, INT32_MAX));
            const int taken = std::min(item->batch->Start(want), want);
            if (taken <= 0)
                break;
            for (const eItem* const end = item + taken; item < end; ++item)
                item->batch->Add(item->data);
            first.End();
        }
    }
    // Emptied, their room kept for a later frame; when nothing came
    // meanwhile, the next frame fills these again (still warm).
    for (size_t g = 0; g < filled; ++g)
        groups[g].items.clear();
    if (filled_ == 0)
        groups_.swap(groups);
    if (spare_.empty())
        spare_.swap(groups);
}

}  // namespace xRender::xSprite
