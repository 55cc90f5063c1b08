#pragma once
// The own heap's state over a fixed block, as the memory manager builds it
// when its settings ask for an own heap.
//
//     qx::memoryManagerSettings().ownHeapSize = 4096;
//     qx::initMemoryManager();
//     const qx::MemHeap* heap = qx::ownHeap();   // null without an own heap
//
// The heap is built but no allocation is routed to it.
#include <cstddef>
#include <cstdint>

#include "qx_theora/qx/qx_lock.h"

namespace qx {

class MemHeap {
public:
    // Builds the state over block; a size of 256 or less is reported.
    MemHeap(size_t size, void* block);
    // Deletes the lock record.
    ~MemHeap();
    MemHeap(const MemHeap&) = delete;
    MemHeap& operator=(const MemHeap&) = delete;

    // The first chunk: its address + 8 is a multiple of 16.
    unsigned char* firstChunk() const { return _first; }
    // The first chunk's usable size.
    size_t topSize() const { return _topSize; }
    // Whether every small bin links to itself.
    bool binsEmpty() const;
    // The lock record, null when it could not be made.
    LockRecord* lock() const { return _lock; }

private:
    struct Bin {
        Bin* forward;
        Bin* backward;
    };
    static constexpr int binCount = 32;

    unsigned char* _first = nullptr;
    size_t _topSize = 0;
    Bin _smallBins[binCount];
    // Kept for the heap's layout; the allocator that fills them is not built.
    [[maybe_unused]] void* _treeBins[binCount] = {};
    [[maybe_unused]] size_t _footprint = 0;
    [[maybe_unused]] size_t _maxFootprint = 0;
    LockRecord* _lock = nullptr;
};

// The own heap, null when none was built.
const MemHeap* ownHeap();

} // namespace qx
