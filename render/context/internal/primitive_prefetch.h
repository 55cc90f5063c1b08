#pragma once
// Internal to the render library: asks for a queued primitive's cache lines
// ahead of its turn. Queues hold pointers in draw order, not in pool order,
// so without it each primitive's first read waits on memory. Each walk asks
// only for the lines it reads.
#include <cstddef>

#include "render/context/primitive.h"

namespace xRender::xInternal {

// How many queue places ahead a walk over primitives fetches.
constexpr size_t kPrefetchAhead = 6;
// The same for a walk in another order than the queue's, whose next
// primitives lie anywhere in the pool: each wait is longer, so the fetch
// goes further ahead.
constexpr size_t kPrefetchAheadScattered = 16;

// The lines a draw reads: all of them.
inline void PrefetchForDraw(const ePrimitive* primitive)
{
    const char* bytes = reinterpret_cast<const char*>(primitive);
    for (size_t line = 0; line < sizeof(ePrimitive); line += 64)
        __builtin_prefetch(bytes + line);
}

// The lines the grouping sort reads: the depth, the parameter bits and the
// material, which lie within 36 bytes from the depth on.
inline void PrefetchForGrouping(const ePrimitive* primitive)
{
    const char* depth = reinterpret_cast<const char*>(&primitive->depth);
    __builtin_prefetch(depth);
    __builtin_prefetch(depth + 32);
}

// The line the depth sort reads.
inline void PrefetchForDepth(const ePrimitive* primitive) { __builtin_prefetch(&primitive->depth); }

// The primitive kPrefetchAhead places after `at` in the queue; null when
// there is none.
//
//     if (const ePrimitive* next = Ahead(queue, i))
//         PrefetchForDraw(next);
template <class Queue>
const ePrimitive* Ahead(const Queue& queue, size_t at)
{
    return at + kPrefetchAhead < queue.size() ? queue[at + kPrefetchAhead] : nullptr;
}

}  // namespace xRender::xInternal
