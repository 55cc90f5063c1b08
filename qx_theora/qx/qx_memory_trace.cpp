/*
 * Writes a compact binary log of allocations and releases, all of it going through one shared
 * state and its mutex. memoryTraceStart opens the file and writes two header words, traceEvent
 * appends one record per event, and memoryTraceStop closes the file. Addresses and sizes are left
 * out of a record when they repeat the last one written, so a reader must decode the file from its
 * start.
 */
#include <atomic>
#include <cstdio>
#include <mutex>

#include "qx_theora/qx/internal/qx_memory_trace.h"
#include "qx_theora/qx/qx_application.h"
#include "qx_theora/qx/qx_memory.h"

namespace qx {

namespace {

// The header's first word, the letters "MMEM" in file order.
constexpr uint32_t traceMagic = 0x4D454D4D;

// Codings of a value in an event header.
constexpr uint16_t codingNone = 0, codingFollows = 1, codingSame = 2;

struct Trace {
    std::mutex lock;
    std::FILE* file = nullptr;
    std::atomic<bool> open{false};
    uint32_t previousAddress = 0;
    uint32_t previousSize = 0;
    bool hasAddress = false;
    bool hasSize = false;
};

Trace& trace()
{
    static Trace memoryTrace;
    return memoryTrace;
}

void writeWord(std::FILE* file, uint32_t value)
{
    // Lowest byte first, whatever the byte order of the machine.
    unsigned char bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
    std::fwrite(bytes, 1, 4, file);
}

// A value against the previous one of its kind: none, the same, or written.
uint16_t code(uint32_t value, bool present, uint32_t& previous, bool& hasPrevious)
{
    // An absent value leaves previous alone, so an allocation after a release can still be coded
    // as the same size as the last one written.
    if (!present)
        return codingNone;
    if (hasPrevious && value == previous)
        return codingSame;
    previous = value;
    hasPrevious = true;
    return codingFollows;
}

} // namespace

void memoryTraceStart()
{
    Trace& state = trace();
    std::lock_guard<std::mutex> guard(state.lock);
    const MemoryManagerSettings& settings = memoryManagerSettings();
    // A second start while a file is open keeps that file and its contents.
    if (settings.traceEnabled == 0 || state.file != nullptr)
        return;
    state.file = std::fopen(settings.traceFileName.getStr(), "wb");
    if (state.file == nullptr)
        return;
    writeWord(state.file, traceMagic);
    writeWord(state.file, applicationMilliseconds());
    // A new file must not refer back to values written to an earlier one, so the first address and
    // size are written in full.
    state.hasAddress = state.hasSize = false;
    state.open = true;
}

void memoryTraceStop()
{
    Trace& state = trace();
    std::lock_guard<std::mutex> guard(state.lock);
    state.open = false;
    if (state.file != nullptr)
        std::fclose(state.file);
    state.file = nullptr;
}

namespace internal {

void traceEvent(uint16_t kind, bool release, const void* address, size_t size)
{
    Trace& state = trace();
    // Cheap test without the mutex for when tracing is off. memoryTraceStop may close the file
    // before the lock is taken, hence the second test under it.
    if (!state.open.load(std::memory_order_acquire))
        return;
    // Nothing called from here on may use memAlloc or memFree: they would enter this function
    // again and lock the same mutex twice.
    std::lock_guard<std::mutex> guard(state.lock);
    if (state.file == nullptr)
        return;
    // Addresses and sizes are written as their low 32 bits.
    auto low = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(address));
    uint16_t addressCoding = code(low, address != nullptr, state.previousAddress, state.hasAddress);
    uint16_t sizeCoding = code(static_cast<uint32_t>(size), size != 0, state.previousSize, state.hasSize);
    // Kind must stay below 0x20, the release bit. An allocation with both values written has kind
    // + 0x140 and takes 14 bytes; releasing that block next gives kind + 0xA0 and 6 bytes, its
    // address being the same and its size absent.
    uint16_t header = static_cast<uint16_t>(kind | (release ? 0x20 : 0) | addressCoding << 6 | sizeCoding << 8);
    unsigned char headerBytes[2] = {uint8_t(header), uint8_t(header >> 8)};
    std::fwrite(headerBytes, 1, 2, state.file);
    writeWord(state.file, applicationMilliseconds());
    if (addressCoding == codingFollows)
        writeWord(state.file, low);
    if (sizeCoding == codingFollows)
        writeWord(state.file, static_cast<uint32_t>(size));
}

} // namespace internal

} // namespace qx
