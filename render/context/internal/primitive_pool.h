#pragma once
// The pool primitives are allocated from, in blocks of 512.
#include "render/context/internal/block_pool.h"
#include "render/context/primitive.h"

namespace xRender::xInternal {

using ePrimitivePool = eBlockPool<ePrimitive, 512>;

// Made before the layer queues, so that it outlives the primitives they
// still hold when the library unloads.
RENDER_LOCAL extern ePrimitivePool primitivePool;

}  // namespace xRender::xInternal
