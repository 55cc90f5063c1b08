// The checksum folded with carry-less multiplication: four 128-bit lanes
// take 64 bytes a step, are folded into one, and the 128 bits left are
// reduced to the 32-bit register (Barrett reduction). Where the processor
// multiplies four lanes in one instruction, sixteen lanes take 256 bytes a
// step first and are folded into the four. The constants are the powers of
// x modulo the reflected polynomial that each fold distance needs.
#include "advanced/internal/crc_fold.h"

#include <immintrin.h>

namespace xAdvanced::xInternal {
namespace {

// x^(16*128+32), x^(16*128-32): folding a lane over the fifteen after it.
constexpr long long kFold16Low = 0x011542778a, kFold16High = 0x01322d1430;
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

#define WIDE_TARGET __attribute__((target("avx512f,vpclmulqdq,pclmul,sse4.1")))

using eWide = __m512i;

WIDE_TARGET inline eWide LoadWide(const uint8_t* p) { return _mm512_loadu_si512(p); }

// The four lanes carried over the distance the constants give, joined with next.
WIDE_TARGET inline eWide FoldOver(eWide lanes, eWide constants, eWide next)
{
    const eWide low = _mm512_clmulepi64_epi128(lanes, constants, 0x00);
    const eWide high = _mm512_clmulepi64_epi128(lanes, constants, 0x11);
    return _mm512_ternarylogic_epi64(low, high, next, 0x96);  // the three joined by xor
}

WIDE_TARGET inline eWide Constants(long long low, long long high)
{
    return _mm512_set_epi64(high, low, high, low, high, low, high, low);
}

bool DetectFold()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

bool DetectWide()
{
    __builtin_cpu_init();
    return DetectFold() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq");
}

// Asked once, when the library is loaded.
const bool canFold = DetectFold();
const bool canFoldWide = DetectWide();

// The first bytes of at least 256 into four lanes of the 64 bytes that
// end at the returned position; fewer than 64 of them are left.
WIDE_TARGET const uint8_t* FoldWide(uint32_t reg, const uint8_t* data, size_t& length, eLane (&x)[4])
{
    eWide x1 = _mm512_xor_si512(LoadWide(data), _mm512_setr_epi32(static_cast<int>(reg), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    eWide x2 = LoadWide(data + 64);
    eWide x3 = LoadWide(data + 128);
    eWide x4 = LoadWide(data + 192);
    data += 256;
    length -= 256;
    const eWide fold16 = Constants(kFold16Low, kFold16High);
    for (; length >= 256; data += 256, length -= 256) {
        x1 = FoldOver(x1, fold16, LoadWide(data));
        x2 = FoldOver(x2, fold16, LoadWide(data + 64));
        x3 = FoldOver(x3, fold16, LoadWide(data + 128));
        x4 = FoldOver(x4, fold16, LoadWide(data + 192));
    }
    const eWide fold4 = Constants(kFold4Low, kFold4High);
    x2 = FoldOver(x1, fold4, x2);
    x3 = FoldOver(x2, fold4, x3);
    x4 = FoldOver(x3, fold4, x4);
    for (; length >= 64; data += 64, length -= 64)
        x4 = FoldOver(x4, fold4, LoadWide(data));
    alignas(64) eLane lanes[4];
    _mm512_store_si512(lanes, x4);
    for (int i = 0; i < 4; ++i)
        x[i] = lanes[i];
    return data;
}

}  // namespace

bool CanFold() { return canFold; }

__attribute__((target("pclmul,sse4.1"))) uint32_t Fold(uint32_t reg, const uint8_t* data, size_t length)
{
    eLane x1, x2, x3, x4;
    if (length >= 256 && canFoldWide) {
        eLane x[4];
        data = FoldWide(reg, data, length, x);
        x1 = x[0];
        x2 = x[1];
        x3 = x[2];
        x4 = x[3];
    } else {
        x1 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(reg)));
        x2 = Load(data + 16);
        x3 = Load(data + 32);
        x4 = Load(data + 48);
        data += 64;
        length -= 64;
    }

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
