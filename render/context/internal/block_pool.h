#pragma once
// A pool of fixed cells for objects made and dropped every frame: blocks of
// N cells that are never given back while the pool lives, and a free list
// whose last entry is reused first.
#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "render/render_api.h"

namespace xRender::xInternal {

template <class T, int N>
class RENDER_LOCAL eBlockPool {
public:
    eBlockPool()
    {
        blocks_.reserve(16);
        free_.reserve(128);
        blocks_.push_back(std::make_unique<eBlock>());
    }
    eBlockPool(const eBlockPool&) = delete;
    eBlockPool& operator=(const eBlockPool&) = delete;

    void* Allocate()
    {
        if (!free_.empty()) {
            const auto [block, cell] = free_.back();
            free_.pop_back();
            return blocks_[block]->cells[cell];
        }
        if (blocks_.back()->used == N)
            blocks_.push_back(std::make_unique<eBlock>());
        eBlock& last = *blocks_.back();
        return last.cells[last.used++];
    }

    // Null is ignored; so is a pointer into no block, which a debug build
    // stops at.
    void Free(void* pointer)
    {
        if (pointer == nullptr)
            return;
        const auto* p = static_cast<const unsigned char*>(pointer);
        // Cells are mostly given back in the order they were taken: the
        // block of the last one is tried first.
        if (FreeIn(lastFreed_, p))
            return;
        for (size_t b = 0; b < blocks_.size(); ++b)
            if (b != lastFreed_ && FreeIn(b, p)) {
                lastFreed_ = b;
                return;
            }
        assert(false && "memory that is not the pool's");
    }

    size_t Blocks() const { return blocks_.size(); }

private:
    struct eBlock {
        alignas(T) unsigned char cells[N][sizeof(T)];
        int32_t used = 0;
    };

    // False when p lies outside block b.
    bool FreeIn(size_t b, const unsigned char* p)
    {
        const unsigned char* first = blocks_[b]->cells[0];
        if (p < first || p > blocks_[b]->cells[N - 1])
            return false;
        const auto offset = static_cast<size_t>(p - first);
        assert(offset % sizeof(T) == 0 && "not the start of a cell");
        if (offset % sizeof(T) == 0)
            free_.emplace_back(static_cast<uint32_t>(b), static_cast<uint32_t>(offset / sizeof(T)));
        return true;
    }

    std::vector<std::unique_ptr<eBlock>> blocks_;
    std::vector<std::pair<uint32_t, uint32_t>> free_;
    // Always a block's index: the pool never has fewer than one.
    size_t lastFreed_ = 0;
};

}  // namespace xRender::xInternal
