#pragma once
// The library's memory manager: 16-byte-aligned blocks with failure reports,
// page blocks, and an optional trace file of every allocation and release.
//
//     struct Track : qx::Allocated { ... };
//     Track* track = new Track;          // null when memory is out, reported
//     delete track;
//     void* pages = qx::virtualAlloc(1 << 20);
//     qx::virtualFree(pages);
//
// The library's classes derive from `Allocated`, whose non-throwing
// `operator new` answers null on failure, so that a new-expression gives null
// instead of throwing; the host's global `new` is left alone.
#include <cstddef>
#include <cstdint>

#include "qx_theora/qx/qx_string.h"

namespace qx {

struct MemoryManagerSettings {
    int32_t traceEnabled = 0;
    String<260> traceFileName;
    int32_t reserveSize = 0;
    int32_t ownHeapSize = 0;
    uint16_t minimumAlignment = 0;
    uint16_t blockAlignment = 0;
};

// The process-wide settings, all zero until start-up raises the alignments.
MemoryManagerSettings& memoryManagerSettings();

// Raises the alignments, takes the reserve and builds the own heap; always true.
bool initMemoryManager();
// Frees the reserve and the own heap.
void termMemoryManager();
// Whether initMemoryManager ran and termMemoryManager did not since.
bool memoryManagerInitialized();

// A 16-byte-aligned block (0 bytes give a valid block); null, reported
// through onAllocFailed with function (or "<Unknown>"), on failure.
void* memAlloc(size_t size, const char* function = nullptr);
// Gives back a block of memAlloc; null does nothing.
void memFree(void* block);
// Whole pages (0 bytes give one page); null, reported, on failure.
void* virtualAlloc(size_t size);
// Gives back a block of virtualAlloc; null does nothing.
void virtualFree(void* block);

// Opens the trace file when tracing is enabled and writes its header.
void memoryTraceStart();
// Closes the trace file.
void memoryTraceStop();

// The base of the library's classes: they allocate through the manager.
struct Allocated {
    static void* operator new(size_t size) noexcept { return memAlloc(size); }
    static void* operator new[](size_t size) noexcept { return memAlloc(size); }
    static void operator delete(void* block) noexcept { memFree(block); }
    static void operator delete[](void* block) noexcept { memFree(block); }
};

} // namespace qx
