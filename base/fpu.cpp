#include "base/fpu.h"

namespace xFpu {
namespace {

// The saved control word: taken at load, and again by Init.
unsigned long saved = xPlatform::FpuControlWord();

}  // namespace

void Init() { saved = xPlatform::FpuControlWord(); }

void SetDefaultState() { xPlatform::FpuSetControlWord(saved, ~0ul); }

void SetState(unsigned long value, unsigned long mask) { xPlatform::FpuSetControlWord(value, mask); }

unsigned long GetStatus() { return xPlatform::FpuControlWord(); }

void Debug(bool) {}

}  // namespace xFpu
