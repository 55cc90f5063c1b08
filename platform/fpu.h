#pragma once
// The floating-point control word. The engine speaks of it in one portable
// form whose bits are below; this layer maps them onto the processor's x87
// control word and the SSE control and status register, which holds the
// state that float and double arithmetic use on this platform.
#include "platform/platform_api.h"

namespace xPlatform::xFpuBits {

// Exception masks: a set bit masks (silences) the exception.
constexpr unsigned long EM_INEXACT = 0x00000001;
constexpr unsigned long EM_UNDERFLOW = 0x00000002;
constexpr unsigned long EM_OVERFLOW = 0x00000004;
constexpr unsigned long EM_ZERODIVIDE = 0x00000008;
constexpr unsigned long EM_INVALID = 0x00000010;
constexpr unsigned long EM_DENORMAL = 0x00080000;
constexpr unsigned long MCW_EM = 0x0008001f;

// Infinity control (x87 only; kept for compatibility, without effect).
constexpr unsigned long IC_PROJECTIVE = 0x00000000;
constexpr unsigned long IC_AFFINE = 0x00040000;
constexpr unsigned long MCW_IC = 0x00040000;

// Rounding.
constexpr unsigned long RC_NEAR = 0x00000000;
constexpr unsigned long RC_DOWN = 0x00000100;
constexpr unsigned long RC_UP = 0x00000200;
constexpr unsigned long RC_CHOP = 0x00000300;
constexpr unsigned long MCW_RC = 0x00000300;

// Precision of x87 arithmetic (24, 53 or 64 mantissa bits).
constexpr unsigned long PC_24 = 0x00020000;
constexpr unsigned long PC_53 = 0x00010000;
constexpr unsigned long PC_64 = 0x00000000;
constexpr unsigned long MCW_PC = 0x00030000;

// Denormal control of SSE arithmetic: keep denormals, or flush them to zero
// (operands and results, results only, or operands only).
constexpr unsigned long DN_SAVE = 0x00000000;
constexpr unsigned long DN_FLUSH = 0x01000000;
constexpr unsigned long DN_FLUSH_RESULTS = 0x02000000;
constexpr unsigned long DN_FLUSH_OPERANDS = 0x03000000;
constexpr unsigned long MCW_DN = 0x03000000;

}  // namespace xPlatform::xFpuBits

namespace xPlatform {

// The current control word in the portable form.
PLATFORM_API unsigned long FpuControlWord();
// Sets the bits of the control word selected by mask to those of value, and
// returns the new control word. Unmasking an x87 exception first clears
// its pending flag, so that only later operations raise it.
PLATFORM_API unsigned long FpuSetControlWord(unsigned long value, unsigned long mask);

}  // namespace xPlatform
