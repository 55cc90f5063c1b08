#pragma once
// Unique ids from a fixed range, one bit per id, with a tree of free counts
// above the bits so that a free id is found in logarithmic time. A released
// id carries a delay in quanta: ids freed most recently, or with a long
// delay, are the last to be handed out again while others remain.
//
//     eUIDManager ids(65535);
//     unsigned long id;
//     if (ids.Alloc(id)) ...
//     ids.Free(id, 100);    // handed out again preferably after 100 quanta
//     ids.Quant();          // once per quantum
#include <cstdint>
#include <vector>

#include "loombase/loombase_api.h"

class LOOMBASE_API eUIDManager {
public:
    // The quant count beyond which the release stamps are renewed.
    static constexpr int maxQuant = 0x3FFFFFFF;

    // The ids 0 to capacity - 1, all free.
    explicit eUIDManager(int capacity);
    eUIDManager(const eUIDManager&) = delete;
    eUIDManager& operator=(const eUIDManager&) = delete;

    // Takes a free id; false, with id set to -1, when none is free.
    bool Alloc(unsigned long& id);
    // The search of Alloc below a node of the tree (Alloc starts at 0, 0).
    bool SearchTree(int node, int level, unsigned long& id);
    // Marks an id as used; false when it already was or lies outside the bit
    // array. An id at or beyond the capacity is only marked: it never was
    // one of the free ids, so the free counts stay.
    bool Use(unsigned long id);
    // Releases an id, preferring others for the next delay quanta; false when
    // it was not in use.
    bool Free(unsigned long id, int delay);
    // Whether the id is marked used (false outside the bit array).
    bool InUse(unsigned long id) const;

    int FreeCount() const { return nodes_[0].free; }
    int UsedCount() const { return capacity_ - FreeCount(); }
    int Capacity() const { return capacity_; }

    // Counts one quantum; past maxQuant the stamps are renewed.
    void Quant();

protected:
    // Lowers the stamps below a node by the quant count (not below 0).
    void RequantTree(int node);

private:
    struct eNode {
        int free = 0;
        int64_t stamp = 0;
    };

    int Leaf(unsigned long id) const;
    bool InBits(unsigned long id) const { return id < bits_.size() * 32; }
    int64_t RemainingDelay(int node) const;

    int capacity_;
    int depth_ = 0;
    int quant_ = 0;
    std::vector<uint32_t> bits_;
    std::vector<eNode> nodes_;
};
