// The checksum folded with carry-less multiplication: four 128-bit lanes
// take 64 bytes a step, are folded into one, and the 128 bits left are
// reduced to the 32-bit register (Barrett reduction). The constants are the
// powers of x modulo the reflected polynomial that each fold distance needs.
#include "advanced/internal/crc_fold.h"

#include <immintrin.h>

namespace xAdvanced::xInternal {
namespace {

// x^(4*128+32), x^(4*128-32): folding a lane over the three after it.
constexpr long long kFold4Low = 0x0154442bd4, kFold4High = 0x01c6e41596;
// x^(128+32), x^(128-32): folding over the next 16 bytes.
constexpr long long kFold1Low = 0x01751997d0, kFold1High = 0x00ccaa009e;
// x^64: the 128 bits down to 64.
constexpr long long kFold64 = 0x0163cd6124;
// The polynomial with its top bit and the Barrett constant.
constexpr long long kPolynomial = 0x01db710641, kBarrett = 0x01f7011641;

using eLane = __m128i;

__attribute__((target("pclmul,sse4.1"))) inline eLane Load(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const eLane*>(p));
}

// The lane carried over the distance the constants give, joined with next.
__attribute__((target("pclmul,sse4.1"))) inline eLane FoldOver(eLane lane, eLane constants, eLane next)
{
    const eLane low = _mm_clmulepi64_si128(lane, constants, 0x00);
    const eLane high = _mm_clmulepi64_si128(lane, constants, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

bool DetectFold()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

// Asked once, when the library is loaded.
const bool canFold = DetectFold();

}  // namespace

bool CanFold() { return canFold; }

__attribute__((target("pclmul,sse4.1"))) uint32_t Fold(uint32_t reg, const uint8_t* data, size_t length)
{
    eLane x1 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(reg)));
    eLane x2 = Load(data + 16);
    eLane x3 = Load(data + 32);
    eLane x4 = Load(data + 48);
    data += 64;
    length -= 64;

    const eLane fold4 = _mm_set_epi64x(kFold4High, kFold4Low);
    for (; length >= 64; data += 64, length -= 64) {
        x1 = FoldOver(x1, fold4, Load(data));
        x2 = FoldOver(x2, fold4, Load(data + 16));
        x3 = FoldOver(x3, fold4, Load(data + 32));
        x4 = FoldOver(x4, fold4, Load(data + 48));
    }

    const eLane fold1 = _mm_set_epi64x(kFold1High, kFold1Low);
    x1 = FoldOver(x1, fold1, x2);
    x1 = FoldOver(x1, fold1, x3);
    x1 = FoldOver(x1, fold1, x4);
    for (; length >= 16; data += 16, length -= 16)
        x1 = FoldOver(x1, fold1, Load(data));

    // 128 bits to 64, then to the 32-bit register.
    const eLane low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, fold1, 0x10));
    const eLane upper = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), _mm_set_epi64x(0, kFold64), 0x00), upper);
    const eLane barrett = _mm_set_epi64x(kBarrett, kPolynomial);
    eLane t = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10), low32);
    t = _mm_clmulepi64_si128(t, barrett, 0x00);
    return static_cast<uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

}  // namespace xAdvanced::xInternal
