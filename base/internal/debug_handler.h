#pragma once
// Internal to the base library: the error channel's shared pieces.
#include "base/debug.h"

namespace xDebug {

// The handler in force.
eErrorHandler& CurrentHandler();

// Breaks into an attached debugger when dbg_exceptions asks for it.
void BreakOnException();

// Whether a read of outside data is guarded on this thread: its errors are
// the reader's refusals, not the process's end, and show no banner.
bool InsideOutsideRead();

// Flushes the standard streams and ends the process with exit code 1.
[[noreturn]] void EndProcess();

} // namespace xDebug
