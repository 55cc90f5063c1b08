#pragma once
// The floating-point control word of the process, saved at start and
// restored around work that changes it (a device creation, for instance).
// The bits are those of platform/fpu.h, also named here (xFpu::PC_24 ...).
#include "base/base_api.h"
#include "platform/fpu.h"

namespace xFpu {

using namespace xPlatform::xFpuBits;

// Saves the current control word.
BASE_API void Init();
// Restores the saved control word, all bits.
BASE_API void SetDefaultState();
// Sets the bits selected by mask to those of value.
BASE_API void SetState(unsigned long value, unsigned long mask);
// The current control word.
BASE_API unsigned long GetStatus();
// Floating-point exception debugging: does nothing in this build.
BASE_API void Debug(bool on);

}  // namespace xFpu
