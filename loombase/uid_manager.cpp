/*
 * Hands out ids from a bit array, guided by a binary tree stored in one array, whose leaves each
 * stand for a 32-bit word. Each node holds the count of free ids below it and the stamp of its
 * latest release. Alloc descends from the root, while Use and Free start at the leaf and climb, so
 * that the counts along the path stay in step with the bits. Quant moves the clock that the stamps
 * are measured against.
 */
#include "loombase/uid_manager.h"

#include <algorithm>
#include <bit>

#include "base/debug.h"

namespace {

constexpr const char* kSource = "uid_manager";
constexpr int kFullLeafLine = 94;

// The first id that a node of a level covers, and how many it covers.
int64_t Span(int depth, int level) { return int64_t(1) << (depth - level + 5); }
int64_t FirstId(int depth, int node, int level) { return (node - ((1 << level) - 1)) * Span(depth, level); }

}  // namespace

eUIDManager::eUIDManager(int capacity) : capacity_(std::max(capacity, 0))
{
    // At least one word is kept, so that the root exists even with capacity 0.
    const size_t words = std::max<size_t>((size_t(capacity_) + 31) / 32, 1);
    // The leaves are a power of two: 3 words give depth 2, thus 4 leaves and 7 nodes.
    while ((size_t(1) << depth_) < words)
        ++depth_;
    bits_.assign(words, 0);
    nodes_.resize((size_t(2) << depth_) - 1);
    for (int level = 0; level <= depth_; ++level) {
        const int first = (1 << level) - 1;
        for (int node = first; node < 2 * first + 1; ++node) {
            const int64_t begin = FirstId(depth_, node, level);
            // Cut at the capacity: with 40 ids the two leaves start with 32 and 8 free, and a leaf
            // wholly beyond it gets 0.
            const int64_t end = std::min<int64_t>(begin + Span(depth_, level), capacity_);
            nodes_[node].free = int(std::max<int64_t>(end - begin, 0));
        }
    }
}

bool eUIDManager::Alloc(unsigned long& id)
{
    id = static_cast<unsigned long>(-1);
    return SearchTree(0, 0, id);
}

int64_t eUIDManager::RemainingDelay(int node) const { return std::max<int64_t>(nodes_[node].stamp - quant_, 0); }

bool eUIDManager::SearchTree(int node, int level, unsigned long& id)
{
    eNode& here = nodes_[node];
    if (here.free <= 0 || FirstId(depth_, node, level) >= capacity_)
        return false;
    if (level == depth_) {
        const size_t word = size_t(node - ((1 << level) - 1));
        // Only the ids below the capacity are handed out.
        const int64_t valid = std::min<int64_t>(capacity_ - int64_t(word) * 32, 32);
        // A full word is handled apart because shifting a 32-bit value by 32 is undefined; 8 valid
        // ids give the mask 0xFF.
        const uint32_t mask = valid >= 32 ? ~0u : (1u << valid) - 1;
        const uint32_t clear = ~bits_[word] & mask;
        if (clear == 0)
            xDebug::Error(kSource, kFullLeafLine, "non-empty leaf node doesn't contain any free ID");
        const int bit = std::countr_zero(clear);
        bits_[word] |= 1u << bit;
        --here.free;
        id = static_cast<unsigned long>(word * 32 + size_t(bit));
        return true;
    }
    const int left = 2 * node + 1;
    const int right = left + 1;
    // The delay only sets the order: the other half is still tried when the first has nothing.
    // Ties go left, so a fresh table hands out 0, 1, 2 and so on.
    const bool leftFirst = RemainingDelay(left) <= RemainingDelay(right);
    const int first = leftFirst ? left : right;
    const int second = leftFirst ? right : left;
    if (SearchTree(first, level + 1, id) || SearchTree(second, level + 1, id)) {
        // Counts drop on the way back up, only after success, so a failed search changes nothing.
        --here.free;
        return true;
    }
    return false;
}

// With depth 2, id 70 lies in word 2, and the leaves begin at node 3, so its leaf is node 5.
int eUIDManager::Leaf(unsigned long id) const { return int(id >> 5) + (1 << depth_) - 1; }

bool eUIDManager::Use(unsigned long id)
{
    if (!InBits(id) || InUse(id))
        return false;
    bits_[id >> 5] |= 1u << (id & 31);
    if (id >= static_cast<unsigned long>(capacity_))
        return true;
    for (int node = Leaf(id);; node = (node - 1) / 2) {
        --nodes_[node].free;
        if (node == 0)
            break;
    }
    return true;
}

bool eUIDManager::Free(unsigned long id, int delay)
{
    if (!InBits(id) || !InUse(id))
        return false;
    bits_[id >> 5] &= ~(1u << (id & 31));
    if (id >= static_cast<unsigned long>(capacity_))
        return true;
    for (int node = Leaf(id);; node = (node - 1) / 2) {
        ++nodes_[node].free;
        // Each node up to the root takes this release's stamp, even where an earlier release had
        // set a later one.
        nodes_[node].stamp = int64_t(quant_) + delay;
        if (node == 0)
            break;
    }
    return true;
}

bool eUIDManager::InUse(unsigned long id) const { return InBits(id) && (bits_[id >> 5] >> (id & 31) & 1) != 0; }

void eUIDManager::Quant()
{
    if (++quant_ <= maxQuant)
        return;
    // The stamps must be lowered before the count returns to 0, as they are relative to it; the
    // remaining delays come out unchanged.
    RequantTree(0);
    quant_ = 0;
}

void eUIDManager::RequantTree(int node)
{
    if (size_t(node) >= nodes_.size())
        return;
    nodes_[node].stamp = std::max<int64_t>(nodes_[node].stamp - quant_, 0);
    RequantTree(2 * node + 1);
    RequantTree(2 * node + 2);
}
