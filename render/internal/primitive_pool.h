#pragma once
// The pool primitives are allocated from: blocks of 512 slots that are
// never given back while the library is loaded, and a free list whose last
// entry is reused first.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "render/primitive.h"
#include "render/render_api.h"

namespace xRender::xInternal {

class RENDER_LOCAL ePrimitivePool {
public:
    static constexpr int kBlockSize = 512;

    ePrimitivePool();
    ePrimitivePool(const ePrimitivePool&) = delete;
    ePrimitivePool& operator=(const ePrimitivePool&) = delete;

    void* Allocate();
    // A pointer into no block is ignored.
    void Free(void* pointer);
    size_t Blocks() const { return blocks_.size(); }

private:
    struct eBlock {
        alignas(ePrimitive) unsigned char slots[kBlockSize][sizeof(ePrimitive)];
        int32_t used = 0;
    };

    std::vector<std::unique_ptr<eBlock>> blocks_;
    std::vector<std::pair<uint32_t, uint32_t>> free_;
};

// Made before the layer queues, so that it outlives the primitives they
// still hold when the library unloads.
RENDER_LOCAL extern ePrimitivePool primitivePool;

}  // namespace xRender::xInternal
