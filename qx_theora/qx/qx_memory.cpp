/*
 * Blocks come straight from the C library or from mmap: memAlloc and virtualAlloc obtain one, then
 * either trace it or report the failure to the application, while memFree and virtualFree trace
 * first and release afterwards. Separately, initMemoryManager reads the settings and fills one
 * shared state with the reserve and the own heap, so the sizes must be set before it runs;
 * termMemoryManager undoes this. The allocation functions use none of that state and work without
 * it.
 */
#include "qx_theora/qx/qx_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "qx_theora/qx/internal/qx_memory_trace.h"
#include "qx_theora/qx/qx_application.h"
#include "qx_theora/qx/qx_log.h"
#include "qx_theora/qx/qx_mem_heap.h"

namespace qx {

namespace {

struct ManagerState {
    MemoryManagerSettings settings;
    void* reserve = nullptr;
    void* heapBlock = nullptr;
    // Raw storage that heap is constructed in, so this pointer, not heap, is the one given to
    // free.
    void* heapState = nullptr;
    MemHeap* heap = nullptr;
    std::atomic<bool> initialized{false};
};

ManagerState& state()
{
    static ManagerState manager;
    return manager;
}

void allocFailed(const char* function, size_t size)
{
    // Without an application nothing is reported and the caller only sees the null.
    if (ApplicationBase* application = baseApplication())
        application->onAllocFailed(nullptr, 0, function, size);
}

size_t pageSize()
{
    return static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

MemoryManagerSettings& memoryManagerSettings()
{
    return state().settings;
}

bool initMemoryManager()
{
    ManagerState& manager = state();
    MemoryManagerSettings& settings = manager.settings;
    if (settings.minimumAlignment < 4)
        settings.minimumAlignment = 4;
    // Overwrites whatever was set before, whereas minimumAlignment keeps a value of 4 or more.
    settings.blockAlignment = 16;
    if (settings.reserveSize > 0)
        manager.reserve = std::malloc(static_cast<size_t>(settings.reserveSize));
    if (settings.ownHeapSize > 0) {
        manager.heapBlock = std::malloc(static_cast<size_t>(settings.ownHeapSize));
        manager.heapState = std::malloc(sizeof(MemHeap));
        if (manager.heapBlock != nullptr && manager.heapState != nullptr) {
            manager.heap = new (manager.heapState) MemHeap(static_cast<size_t>(settings.ownHeapSize), manager.heapBlock);
        } else {
            logText(logInformation, __FILE_NAME__, __LINE__, "qx::initMemoryManager", "Qx", "Can't create own heap");
            // One of the two may have succeeded, and free ignores the null one. Zeroing the size
            // keeps the settings in step with the null heap; start-up still succeeds.
            std::free(manager.heapBlock);
            std::free(manager.heapState);
            settings.ownHeapSize = 0;
            manager.heapBlock = manager.heapState = nullptr;
            manager.heap = nullptr;
        }
    }
    manager.initialized = true;
    return true;
}

void termMemoryManager()
{
    ManagerState& manager = state();
    if (manager.reserve != nullptr) {
        std::free(manager.reserve);
        manager.reserve = nullptr;
        manager.settings.reserveSize = 0;
    }
    if (manager.heap != nullptr) {
        manager.settings.ownHeapSize = 0;
        // Placement new made the heap, so its destructor is called by hand, and before the storage
        // holding it is freed.
        manager.heap->~MemHeap();
        std::free(manager.heapState);
        std::free(manager.heapBlock);
        manager.heap = nullptr;
        manager.heapState = manager.heapBlock = nullptr;
    }
    manager.initialized = false;
}

bool memoryManagerInitialized()
{
    return state().initialized;
}

const MemHeap* ownHeap()
{
    return state().heap;
}

void* memAlloc(size_t size, const char* function)
{
    void* block = nullptr;
    // A multiple of the alignment, at least one block of it.
    size_t rounded = size == 0 ? 16 : (size + 15) & ~size_t(15);
    // A size of 20 is rounded to 35 & ~15 = 32. A size within 15 of the largest size_t wraps to a
    // small number, which the comparison catches.
    if (rounded < size || posix_memalign(&block, 16, rounded) != 0)
        block = nullptr;
    if (block == nullptr)
        allocFailed(function, size);
    else
        internal::traceEvent(internal::traceKindNew, false, block, size);
    return block;
}

void memFree(void* block)
{
    if (block == nullptr)
        return;
    // Traced while the block is still owned: after the free another thread could get the same
    // address and trace it ahead of this release.
    internal::traceEvent(internal::traceKindNew, true, block, 0);
    std::free(block);
}

// A page block keeps its mapped length in a page of its own before it.
void* virtualAlloc(size_t size)
{
    size = size == 0 ? 1 : size;
    size_t page = pageSize();
    // With 4096-byte pages, 5000 bytes take 4096 + 2 * 4096 = 12288. A sum that wraps ends up
    // below size and is treated as a failed mapping.
    size_t length = page + ((size + page - 1) / page) * page;
    void* mapped = length < size ? MAP_FAILED : mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        allocFailed(nullptr, size);
        return nullptr;
    }
    *static_cast<size_t*>(mapped) = length;
    void* block = static_cast<unsigned char*>(mapped) + page;
    internal::traceEvent(internal::traceKindPages, false, block, size);
    return block;
}

void virtualFree(void* block)
{
    if (block == nullptr)
        return;
    internal::traceEvent(internal::traceKindPages, true, block, 0);
    void* mapped = static_cast<unsigned char*>(block) - pageSize();
    // The length is read as an argument, before munmap removes the page that holds it.
    munmap(mapped, *static_cast<size_t*>(mapped));
}

} // namespace qx
