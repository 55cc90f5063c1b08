#include "game/stdlib/stdlib_memory_guard.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace Debug {
namespace {

// The pages that hold any byte of the range.
void PageRange(void* address, size_t size, void** start, size_t* length)
{
    const uintptr_t page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const uintptr_t first = reinterpret_cast<uintptr_t>(address) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(address) + size + page - 1) & ~(page - 1);
    *start = reinterpret_cast<void*>(first);
    *length = end - first;
}

} // namespace

MemoryGuard::MemoryGuard(void* address, size_t size) : address_(address), size_(size)
{
    if (address_ && size_ != 0)
        active_ = Protect();
}

void MemoryGuard::Activate(void* address, size_t size)
{
    address_ = address;
    size_ = size;
    if (!active_ && address_ && size_ != 0)
        active_ = Protect();
}

void MemoryGuard::Restore()
{
    if (!active_)
        return;
    void* start;
    size_t length;
    PageRange(address_, size_, &start, &length);
    active_ = ::mprotect(start, length, savedProtection_) != 0;
}

bool MemoryGuard::Protect()
{
    void* start;
    size_t length;
    PageRange(address_, size_, &start, &length);
    // The system does not tell a page's protection; guarded memory is data,
    // readable and writable, and gets that back.
    savedProtection_ = PROT_READ | PROT_WRITE;
    return ::mprotect(start, length, PROT_NONE) == 0;
}

} // namespace Debug
