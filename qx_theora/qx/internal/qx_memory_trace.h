#pragma once
// The memory trace's events, written while a trace file is open.
#include <cstddef>
#include <cstdint>

namespace qx::internal {

inline constexpr uint16_t traceKindNew = 1;
inline constexpr uint16_t traceKindPages = 4;

// One event: its kind, whether it is a release, the address and the size (0
// for none); nothing while no trace file is open.
void traceEvent(uint16_t kind, bool release, const void* address, size_t size);

} // namespace qx::internal
