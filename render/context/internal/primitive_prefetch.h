#pragma once
// Internal to the render library: asks for a queued primitive's cache lines
// ahead of its turn. Queues hold pointers in draw order, not in pool order,
// so without it each primitive's first read waits on memory.
#include <cstddef>

#include "render/context/primitive.h"

namespace xRender::xInternal {

// How many queue places ahead a walk over primitives fetches.
constexpr size_t kPrefetchAhead = 6;

inline void PrefetchPrimitive(const ePrimitive* primitive)
{
    const char* bytes = reinterpret_cast<const char*>(primitive);
    for (size_t line = 0; line < sizeof(ePrimitive); line += 64)
        __builtin_prefetch(bytes + line);
}

// The primitive kPrefetchAhead places after `at` in the queue, when there is one.
template <class Queue>
void PrefetchAhead(const Queue& queue, size_t at)
{
    if (at + kPrefetchAhead < queue.size())
        PrefetchPrimitive(queue[at + kPrefetchAhead]);
}

}  // namespace xRender::xInternal
