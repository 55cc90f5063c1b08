// The quarter-turn reduction of the synced sine, cosine and tangent: the
// angle times 2/π, modulo 4, in exact integer arithmetic.
#include <bit>
#include <cstdint>

#include "base/internal/quarter_turns.h"

namespace xMath::xInternal {

namespace {

using u128 = unsigned __int128;
using s128 = __int128;

// The bits of 2/π after the binary point, 64 to a word, behind one word of
// zeros that stands for the (zero) bits before it and just above it.
constexpr uint64_t kTwoOverPi[] = {
    0,
    0xa2f9836e4e441529ull, 0xfc2757d1f534ddc0ull, 0xdb6295993c439041ull,
    0xfe5163abdebbc561ull, 0xb7246e3a424dd2e0ull,
};
// The position in kTwoOverPi of the bit of weight 2^0.
constexpr int kUnitBit = 63;

// π/2 in two parts.
constexpr eDouble2 kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// 192 bits of the table from bit position `first` on, most significant word first.
void Window(int first, uint64_t (&out)[3])
{
    const int word = first / 64, shift = first % 64;
    for (int i = 0; i < 3; ++i)
        out[i] = shift == 0 ? kTwoOverPi[word + i]
                            : (kTwoOverPi[word + i] << shift) | (kTwoOverPi[word + i + 1] >> (64 - shift));
}

// A signed fixed-point fraction (units of 2^-128) as two doubles, exactly to
// its first 106 significant bits.
eDouble2 FractionValue(s128 fraction)
{
    const bool negative = fraction < 0;
    u128 size = negative ? u128(0) - u128(fraction) : u128(fraction);
    if (size == 0)
        return {0, 0};
    const uint64_t top = uint64_t(size >> 64);
    const int lead = top ? std::countl_zero(top) : 64 + std::countl_zero(uint64_t(size));
    size <<= lead;
    const uint64_t low53 = (uint64_t(1) << 53) - 1;
    const double hi = ScaleByPowerOfTwo(double(uint64_t(size >> 75)), 75 - lead - 128);
    const double lo = ScaleByPowerOfTwo(double(uint64_t(size >> 22) & low53), 22 - lead - 128);
    return negative ? eDouble2{-hi, -lo} : eDouble2{hi, lo};
}

}  // namespace

eQuarterTurns ReduceQuarterTurns(float angle)
{
    // angle = m·2^e with a 24-bit whole m (angle > π/4 is a normal float).
    const uint32_t bits = std::bit_cast<uint32_t>(angle) & 0x7fffffffu;
    const uint64_t m = (bits & 0x7fffffu) | 0x800000u;
    const int e = int(bits >> 23) - 150;
    // Bits of 2/π above weight 2^-(e-1) give m·2^e·bit a multiple of 4:
    // whole turns, left out. The 192 bits from there on give angle·2/π
    // modulo 4 as a number with 2 whole bits and 190 bits of fraction.
    uint64_t w[3];
    Window(kUnitBit + e - 1, w);
    const u128 low = u128(m) * w[2];
    const u128 middle = u128(m) * w[1] + (low >> 64);
    const uint64_t high = m * w[0] + uint64_t(middle >> 64);  // modulo 2^64
    // The top 128 bits: quarter turns in the top 2, then the fraction.
    const u128 turns = (u128(high) << 64) | uint64_t(middle);
    // The fraction as a signed number in [−1/2, 1/2): at 1/2 or more it
    // counts towards the next quarter turn.
    const s128 fraction = s128(turns << 2);
    const int quarter = (int(turns >> 126) + (fraction < 0 ? 1 : 0)) & 3;
    return {quarter, Multiply(FractionValue(fraction), kHalfPi)};
}

}  // namespace xMath::xInternal
