// Counting replacements of the global allocation functions, for the
// benchmarks that report allocations per operation. The blocks come from
// malloc, as the default ones do.
#include <atomic>
#include <cstdlib>
#include <new>

#include "script_allocations.h"

namespace {

std::atomic<uint64_t> allocations{0};

void* Allocate(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

}  // namespace

namespace xBench {

uint64_t Allocations()
{
    return allocations.load(std::memory_order_relaxed);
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
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}
