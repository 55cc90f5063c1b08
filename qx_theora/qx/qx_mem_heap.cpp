#include "qx_theora/qx/qx_mem_heap.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "qx_theora/qx/qx_report.h"

namespace qx {

namespace {

// The word after the usable area marks the end of the heap.
constexpr size_t fence = 16;

} // namespace

MemHeap::MemHeap(size_t size, void* block)
{
    if (size <= 256)
        QX_REPORT("qx::MemHeap::MemHeap", "size > 256", "Heap size too small");
    auto* start = static_cast<unsigned char*>(block);
    size_t misalignment = (reinterpret_cast<uintptr_t>(start) + 8) % 16;
    size_t offset = misalignment == 0 ? 0 : 16 - misalignment;
    // Too small for even the two words and the fence: nothing to lay out.
    if (size >= offset + 16 + 2 * sizeof(size_t)) {
        _first = start + offset;
        _topSize = size - offset - 16;
        size_t head = _topSize | 1;   // the previous chunk is in use
        size_t previous = 0;
        std::memcpy(_first, &previous, sizeof previous);
        std::memcpy(_first + sizeof(size_t), &head, sizeof head);
        std::memcpy(_first + _topSize + sizeof(size_t), &fence, sizeof fence);
    }
    for (Bin& bin : _smallBins)
        bin.forward = bin.backward = &bin;
    if (void* record = std::malloc(sizeof(LockRecord)))
        _lock = new (record) LockRecord;
}

MemHeap::~MemHeap()
{
    if (_lock != nullptr) {
        _lock->~LockRecord();
        std::free(_lock);
    }
}

bool MemHeap::binsEmpty() const
{
    for (const Bin& bin : _smallBins)
        if (bin.forward != &bin || bin.backward != &bin)
            return false;
    return true;
}

} // namespace qx
