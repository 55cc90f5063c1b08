#pragma once
// The millisecond clock of the log time stamps.
#include <cstdint>

namespace StdLib::Internal {

// Milliseconds of the monotonic clock, wrapping at 32 bits.
uint32_t TickCount();
// TickCount when the program was loaded.
uint32_t StartTicks();

} // namespace StdLib::Internal
