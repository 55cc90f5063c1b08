#include "platform/fpu.h"

#include <xmmintrin.h>

#include <cstdint>

#if !defined(__x86_64__)
#error "the floating-point control layer is written for x86-64"
#endif

using namespace xPlatform::xFpuBits;

namespace {

// One exception: its portable mask bit and its bit in the x87 control and
// status words; in the SSE register its flag is the same bit and its mask
// that bit shifted by 7.
struct eException {
    unsigned long portable;
    unsigned bit;
};

constexpr eException Exceptions[] = {
    {EM_INVALID, 0x01}, {EM_DENORMAL, 0x02}, {EM_ZERODIVIDE, 0x04},
    {EM_OVERFLOW, 0x08}, {EM_UNDERFLOW, 0x10}, {EM_INEXACT, 0x20},
};

// The x87 environment as fnstenv stores it in 32-bit protected mode.
struct eX87Env {
    uint16_t control, unused1;
    uint16_t status, unused2;
    uint16_t tags, unused3;
    uint32_t instruction;
    uint16_t selector, opcode;
    uint32_t operand;
    uint16_t operandSelector, unused4;
};
static_assert(sizeof(eX87Env) == 28);

// The registers themselves: the library's environment calls do not load
// every bit of the control word (the denormal mask, the infinity control).
struct eState {
    eX87Env x87;
    unsigned mxcsr;
};

eState Read()
{
    eState state;
    // fnstenv masks every x87 exception afterwards; fldenv puts the stored
    // control word back.
    __asm__ volatile("fnstenv %0\n\tfldenv %0" : "=m"(state.x87) : : "memory");
    state.mxcsr = _mm_getcsr();
    return state;
}

void Write(const eState& state)
{
    __asm__ volatile("fldenv %0" : : "m"(state.x87) : "memory");
    _mm_setcsr(state.mxcsr);
}

constexpr unsigned X87Precision = 0x0300;  // 00: 24 bits, 10: 53 bits, 11: 64 bits
constexpr unsigned X87Rounding = 0x0c00;
constexpr unsigned X87Infinity = 0x1000;
constexpr unsigned SseMaskShift = 7;
constexpr unsigned SseDenormalsAreZero = 0x0040;
constexpr unsigned SseRounding = 0x6000;
constexpr unsigned SseFlushToZero = 0x8000;

// Rounding: portable bits 8-9 hold down = 1, up = 2, chop = 3, as do the x87
// bits 10-11 and the SSE bits 13-14.
unsigned long RoundingOf(unsigned mxcsr) { return static_cast<unsigned long>((mxcsr & SseRounding) >> 13) << 8; }

unsigned long PrecisionOf(unsigned x87)
{
    switch (x87 & X87Precision) {
    case 0x0000: return PC_24;
    case 0x0200: return PC_53;
    default: return PC_64;
    }
}

unsigned long DenormalsOf(unsigned mxcsr)
{
    const bool ftz = mxcsr & SseFlushToZero, daz = mxcsr & SseDenormalsAreZero;
    if (ftz && daz)
        return DN_FLUSH;
    if (ftz)
        return DN_FLUSH_RESULTS;
    return daz ? DN_FLUSH_OPERANDS : DN_SAVE;
}

unsigned long Portable(const eState& state)
{
    const unsigned x87 = state.x87.control;
    const unsigned mxcsr = state.mxcsr;
    unsigned long word = 0;
    for (const eException& e : Exceptions)
        if (mxcsr & (e.bit << SseMaskShift))
            word |= e.portable;
    word |= RoundingOf(mxcsr);
    word |= PrecisionOf(x87);
    word |= (x87 & X87Infinity) ? IC_AFFINE : IC_PROJECTIVE;
    word |= DenormalsOf(mxcsr);
    return word;
}

void Apply(eState& state, unsigned long word)
{
    unsigned x87 = state.x87.control;
    unsigned status = state.x87.status;
    unsigned mxcsr = state.mxcsr;

    for (const eException& e : Exceptions) {
        if (word & e.portable) {
            x87 |= e.bit;
            mxcsr |= e.bit << SseMaskShift;
        } else {
            // An x87 exception about to be unmasked loses its pending flag,
            // or the next x87 instruction would raise it.
            if (x87 & e.bit)
                status &= ~e.bit;
            x87 &= ~e.bit;
            mxcsr &= ~(e.bit << SseMaskShift);
        }
    }
    if ((status & ~x87 & 0x3f) == 0)
        status &= ~0x8080u;  // nothing unmasked is pending: clear the summary and busy bits

    const unsigned rounding = static_cast<unsigned>((word & MCW_RC) >> 8);
    x87 = (x87 & ~X87Rounding) | rounding << 10;
    mxcsr = (mxcsr & ~SseRounding) | rounding << 13;

    unsigned precision = 0x0300;
    if ((word & MCW_PC) == PC_24)
        precision = 0x0000;
    else if ((word & MCW_PC) == PC_53)
        precision = 0x0200;
    x87 = (x87 & ~X87Precision) | precision;

    x87 = (word & IC_AFFINE) ? (x87 | X87Infinity) : (x87 & ~X87Infinity);

    const unsigned long denormals = word & MCW_DN;
    mxcsr &= ~(SseFlushToZero | SseDenormalsAreZero);
    if (denormals == DN_FLUSH || denormals == DN_FLUSH_RESULTS)
        mxcsr |= SseFlushToZero;
    if (denormals == DN_FLUSH || denormals == DN_FLUSH_OPERANDS)
        mxcsr |= SseDenormalsAreZero;

    state.x87.control = static_cast<uint16_t>(x87);
    state.x87.status = static_cast<uint16_t>(status);
    state.mxcsr = mxcsr;
}

}  // namespace

namespace xPlatform {

unsigned long FpuControlWord() { return Portable(Read()); }

unsigned long FpuSetControlWord(unsigned long value, unsigned long mask)
{
    eState state = Read();
    Apply(state, (Portable(state) & ~mask) | (value & mask));
    Write(state);
    return FpuControlWord();
}

}  // namespace xPlatform
