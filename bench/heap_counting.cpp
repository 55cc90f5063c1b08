// Counting replacements of the global allocation functions, for the
// benchmarks that report allocations per operation, the bytes a structure
// holds or the most an operation held at once. The blocks come from malloc,
// as the default ones do; a block's size is what malloc made of it.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#include "heap_counting.h"

namespace {

std::atomic<uint64_t> allocations{0};
std::atomic<int64_t> held{0};
std::atomic<int64_t> peak{0};

void* Counted(void* block)
{
    if (block) {
        allocations.fetch_add(1, std::memory_order_relaxed);
        const auto size = static_cast<int64_t>(malloc_usable_size(block));
        const int64_t now = held.fetch_add(size, std::memory_order_relaxed) + size;
        int64_t high = peak.load(std::memory_order_relaxed);
        while (now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed)) {
        }
    }
    return block;
}

void Release(void* block)
{
    if (block)
        held.fetch_sub(static_cast<int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
}

void* Allocate(std::size_t size)
{
    if (void* block = Counted(std::malloc(size ? size : 1)))
        return block;
    throw std::bad_alloc();
}

}  // namespace

namespace xBench {

uint64_t Allocations()
{
    return allocations.load(std::memory_order_relaxed);
}

int64_t BytesHeld()
{
    return held.load(std::memory_order_relaxed);
}

int64_t PeakHeld()
{
    return peak.load(std::memory_order_relaxed);
}

void ResetPeak()
{
    peak.store(held.load(std::memory_order_relaxed), std::memory_order_relaxed);
}

void* CountedMalloc(size_t size)
{
    return Counted(std::malloc(size));
}

void* CountedRealloc(void* block, size_t size)
{
    Release(block);
    return Counted(std::realloc(block, size));
}

void CountedFree(void* block)
{
    Release(block);
    std::free(block);
}

char* CountedStrdup(const char* text)
{
    const size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(CountedMalloc(size));
    if (copy)
        std::memcpy(copy, text, size);
    return copy;
}

}  // namespace xBench

void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

// The standard library's temporary buffers (stable_sort) take the nothrow
// forms; they must come from the same pair as the deletes below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return Counted(std::malloc(size ? size : 1));
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return Counted(std::malloc(size ? size : 1));
}

void operator delete(void* block) noexcept
{
    xBench::CountedFree(block);
}

void operator delete[](void* block) noexcept
{
    xBench::CountedFree(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    xBench::CountedFree(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    xBench::CountedFree(block);
}
