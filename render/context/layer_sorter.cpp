// The layers' radix sorts on keys taken once a primitive.
#include "render/context/internal/layer_sorter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <numeric>

#include "render/context/internal/primitive_prefetch.h"
#include "render/context/primitive.h"
#include "render/material/material.h"

namespace xRender::xInternal {

namespace {

// A depth as an unsigned number in the same order; both zeros are one.
// Depths are mostly not negative: those take the top bit and nothing
// more, and the rest are turned round whole.
uint32_t DepthBits(float depth)
{
    const uint32_t bits = std::bit_cast<uint32_t>(depth);
    if (bits < 0x80000000u) [[likely]]
        return bits | 0x80000000u;
    return bits == 0x80000000u ? 0x80000000u : ~bits;
}

uint64_t Mix(uint64_t group, uintptr_t texture)
{
    uint64_t h = (group ^ (uint64_t(texture) * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

}  // namespace

void eLayerSorter::Rehash(size_t slots)
{
    slots_.assign(slots, 0);
    const size_t mask = slots - 1;
    for (size_t i = 0; i < groups_.size(); ++i) {
        size_t s = Mix(groups_[i].group, groups_[i].texture) & mask;
        while (slots_[s] != 0)
            s = (s + 1) & mask;
        slots_[s] = uint32_t(i + 1);
    }
}

uint32_t eLayerSorter::GroupIndex(uint64_t group, uintptr_t texture)
{
    if (slots_.size() < 2 * (groups_.size() + 1))
        Rehash(std::max<size_t>(64, slots_.size() * 2));
    const size_t mask = slots_.size() - 1;
    for (size_t s = Mix(group, texture) & mask;; s = (s + 1) & mask) {
        const uint32_t held = slots_[s];
        if (held == 0) {
            groups_.push_back({group, texture});
            slots_[s] = uint32_t(groups_.size());
            return uint32_t(groups_.size() - 1);
        }
        const eGroup& g = groups_[held - 1];
        if (g.group == group && g.texture == texture)
            return held - 1;
    }
}

eLayerSorter::eKey eLayerSorter::GroupingKey(const ePrimitive& p, bool depth)
{
    const xMaterial::eMaterial* material = p.GetMaterial();
    const uint64_t flags = material != nullptr ? material->Flags() : 0;
    const uintptr_t texture = material != nullptr ? reinterpret_cast<uintptr_t>(material->Surface(0)) : 0;
    return {flags << 32 | p.params, texture, depth ? DepthBits(p.depth) : 0u};
}

template <bool Grouped, class Depth, class Prefetch>
bool eLayerSorter::TakeLastOrder(std::vector<ePrimitive*>& queue, eMode mode, Depth depth, Prefetch prefetch)
{
    // The last order is this queue's stable order exactly when, walked in
    // that order, every key comes after the one before it, or equals it and
    // comes later in the queue: a stable sort has one order only.
    const size_t n = queue.size();
    if (mode != lastMode_ || n == 0 || order_.size() != n || n > UINT32_MAX)
        return false;
    input_.resize(n);
    ePrimitive* const* in = queue.data();
    ePrimitive** out = input_.data();
    const size_t* order = order_.data();
    // A group and its texture follow from the material and the parameter
    // bits alone, and in the last order most primitives share both with
    // the one before: the material is read only where either differs.
    const ePrimitive& first = *in[order[0]];
    const xMaterial::eMaterial* material = first.GetMaterial();
    uint32_t params = first.params;
    eKey last = Grouped ? GroupingKey(first, false) : eKey{};
    uint64_t lastTie = uint64_t{depth(first)} << 32 | order[0];
    out[0] = in[order[0]];
    for (size_t i = 1; i < n; ++i) {
        if (i + kPrefetchAheadScattered < n)
            prefetch(in[order[i + kPrefetchAheadScattered]]);
        const size_t at = order[i];
        ePrimitive* p = in[at];
        const uint64_t tie = uint64_t{depth(*p)} << 32 | at;
        // In a later group any depth and place may follow.
        bool laterGroup = false;
        if (Grouped && (p->GetMaterial() != material || p->params != params)) {
            material = p->GetMaterial();
            params = p->params;
            const eKey k = GroupingKey(*p, false);
            if (k.group != last.group || k.texture != last.texture) {
                if (k.group < last.group || (k.group == last.group && k.texture < last.texture))
                    return false;
                laterGroup = true;
                last = k;
            }
        }
        if (!laterGroup && tie <= lastTie)
            return false;
        out[i] = p;
        lastTie = tie;
    }
    queue.swap(input_);
    return true;
}

void eLayerSorter::FrontBack(std::vector<ePrimitive*>& queue, bool depth)
{
    const eMode mode = depth ? FRONT_BACK_DEPTH : FRONT_BACK;
    const auto prefetch = [](const ePrimitive* p) { PrefetchForGrouping(p); };
    repeated_ = depth ? TakeLastOrder<true>(queue, mode, [](const ePrimitive& p) { return DepthBits(p.depth); }, prefetch)
                      : TakeLastOrder<true>(queue, mode, [](const ePrimitive&) { return 0u; }, prefetch);
    if (repeated_)
        return;
    lastMode_ = mode;
    keys_.resize(queue.size());
    for (size_t i = 0; i < queue.size(); ++i) {
        if (const ePrimitive* next = Ahead(queue, i))
            PrefetchForGrouping(next);
        keys_[i] = GroupingKey(*queue[i], depth);
    }
    groups_.clear();
    std::fill(slots_.begin(), slots_.end(), 0u);
    entries_.clear();
    // The group's index first, its rank once every group is known.
    for (size_t i = 0; i < keys_.size(); ++i) {
        const eKey& k = keys_[i];
        entries_.push_back({uint64_t(GroupIndex(k.group, uintptr_t(k.texture))) << 32 | k.depth, i});
    }
    ranks_.resize(groups_.size());
    std::iota(ranks_.begin(), ranks_.end(), 0u);
    std::sort(ranks_.begin(), ranks_.end(), [this](uint32_t a, uint32_t b) {
        const eGroup &x = groups_[a], &y = groups_[b];
        return x.group != y.group ? x.group < y.group : x.texture < y.texture;
    });
    // ranks_ holds indexes in order; turned round in place of a second list.
    scratch_.resize(groups_.size());
    for (size_t r = 0; r < ranks_.size(); ++r)
        scratch_[ranks_[r]].key = r;
    for (size_t i = 0; i < groups_.size(); ++i)
        ranks_[i] = uint32_t(scratch_[i].key);
    for (eEntry& e : entries_)
        e.key = uint64_t(ranks_[e.key >> 32]) << 32 | (e.key & 0xFFFFFFFFu);
    SortEntries(queue);
}

void eLayerSorter::BackFront(std::vector<ePrimitive*>& queue)
{
    const auto depth = [](const ePrimitive& p) { return ~DepthBits(p.depth); };
    repeated_ = TakeLastOrder<false>(queue, BACK_FRONT, depth, [](const ePrimitive* p) { PrefetchForDepth(p); });
    if (repeated_)
        return;
    lastMode_ = BACK_FRONT;
    entries_.clear();
    for (size_t i = 0; i < queue.size(); ++i) {
        if (const ePrimitive* next = Ahead(queue, i))
            PrefetchForDepth(next);
        entries_.push_back({depth(*queue[i]), i});
    }
    SortEntries(queue);
}

void eLayerSorter::SortEntries(std::vector<ePrimitive*>& queue)
{
    const size_t n = entries_.size();
    if (n == 0)
        return;
    // Only the bits some keys differ in need passes: the digits start at
    // the lowest of them, eight bits each, up to the highest.
    uint64_t all = entries_[0].key, any = entries_[0].key;
    for (const eEntry& e : entries_) {
        all &= e.key;
        any |= e.key;
    }
    const uint64_t varying = all ^ any;
    input_.assign(queue.begin(), queue.end());
    order_.resize(n);
    if (varying == 0) {
        for (size_t i = 0; i < n; ++i)
            order_[i] = i;
        return;
    }
    const int low = std::countr_zero(varying);
    const int digits = (64 - std::countl_zero(varying) - low + 7) / 8;
    std::array<std::array<uint32_t, 256>, 8> counts{};
    for (const eEntry& e : entries_) {
        const uint64_t bits = e.key >> low;
        for (int d = 0; d < digits; ++d)
            ++counts[size_t(d)][(bits >> (8 * d)) & 0xFF];
    }
    scratch_.resize(n);
    eEntry* from = entries_.data();
    eEntry* to = scratch_.data();
    for (int d = 0; d < digits; ++d) {
        const int shift = low + 8 * d;
        std::array<uint32_t, 256>& count = counts[size_t(d)];
        // A digit that all keys share needs no pass of its own.
        if (count[(from[0].key >> shift) & 0xFF] == n)
            continue;
        uint32_t sum = 0;
        for (uint32_t& c : count) {
            const uint32_t here = c;
            c = sum;
            sum += here;
        }
        for (size_t i = 0; i < n; ++i)
            to[count[(from[i].key >> shift) & 0xFF]++] = from[i];
        std::swap(from, to);
    }
    for (size_t i = 0; i < n; ++i) {
        order_[i] = from[i].index;
        queue[i] = input_[order_[i]];
    }
}

}  // namespace xRender::xInternal
