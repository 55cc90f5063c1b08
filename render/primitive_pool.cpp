// The primitive pool.
#include "render/internal/primitive_pool.h"

namespace xRender::xInternal {

// Hands out raw storage for primitives from fixed-size blocks, reusing freed slots before taking
// fresh ones. One block is made up front because Allocate reads the last block without checking
// that there is one.
ePrimitivePool::ePrimitivePool()
{
    blocks_.reserve(16);
    free_.reserve(128);
    blocks_.push_back(std::make_unique<eBlock>());
}

void* ePrimitivePool::Allocate()
{
    if (!free_.empty()) {
        // Taken by value, since pop_back destroys the entry.
        const auto [block, slot] = free_.back();
        free_.pop_back();
        return blocks_[block]->slots[slot];
    }
    if (blocks_.back()->used == kBlockSize)
        blocks_.push_back(std::make_unique<eBlock>());
    eBlock& last = *blocks_.back();
    return last.slots[last.used++];
}

void ePrimitivePool::Free(void* pointer)
{
    if (pointer == nullptr)
        return;
    const auto* p = static_cast<const unsigned char*>(pointer);
    for (size_t b = 0; b < blocks_.size(); ++b) {
        const unsigned char* start = blocks_[b]->slots[0];
        const unsigned char* lastSlot = blocks_[b]->slots[kBlockSize - 1];
        if (p < start || p > lastSlot)
            continue;
        const auto offset = static_cast<size_t>(p - start);
        // An offset of three primitives lists slot 3; a pointer into the middle of a slot is
        // ignored. Each allocation may be freed once, or its slot would be listed twice.
        if (offset % sizeof(ePrimitive) == 0)
            free_.emplace_back(static_cast<uint32_t>(b), static_cast<uint32_t>(offset / sizeof(ePrimitive)));
        return;
    }
}

}  // namespace xRender::xInternal
