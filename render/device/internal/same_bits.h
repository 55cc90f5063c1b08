#pragma once
// Internal to the render library: whether two runs of floats hold the same
// bits, sixteen bytes at a time. Bit for bit, as the device would hold
// them: a negative zero differs from zero, and a NaN equals only a NaN of
// the same bits.
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace xRender::xInternal {

// With `Aligned`, b lies on a sixteen-byte boundary, so that its lanes are
// read as the compares' own operands.
template <size_t Bytes, bool Aligned = false>
inline bool SameBits(const void* a, const void* b)
{
    static_assert(Bytes > 0 && Bytes % 16 == 0, "whole sixteen-byte lanes");
#if defined(__SSE2__)
    const char* x = static_cast<const char*>(a);
    const char* y = static_cast<const char*>(b);
    const auto lane = [](const char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
    const auto other = [](const char* at) {
        if constexpr (Aligned)
            return _mm_load_si128(reinterpret_cast<const __m128i*>(at));
        else
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    };
    __m128i same = _mm_cmpeq_epi32(lane(x), other(y));
    for (size_t at = 16; at < Bytes; at += 16)
        same = _mm_and_si128(same, _mm_cmpeq_epi32(lane(x + at), other(y + at)));
    return _mm_movemask_epi8(same) == 0xFFFF;
#else
    return std::memcmp(a, b, Bytes) == 0;
#endif
}

// Whether the bits of `a` that `mask` keeps are those of `b`, whose other
// bits are clear; b and the mask lie on sixteen-byte boundaries.
template <size_t Bytes>
inline bool SameMaskedBits(const void* a, const void* b, const void* mask)
{
    static_assert(Bytes > 0 && Bytes % 16 == 0, "whole sixteen-byte lanes");
    const unsigned char* x = static_cast<const unsigned char*>(a);
    const unsigned char* y = static_cast<const unsigned char*>(b);
    const unsigned char* m = static_cast<const unsigned char*>(mask);
#if defined(__SSE2__)
    const auto lane = [](const unsigned char* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
    const auto held = [](const unsigned char* at) { return _mm_load_si128(reinterpret_cast<const __m128i*>(at)); };
    __m128i same = _mm_cmpeq_epi32(_mm_and_si128(lane(x), held(m)), held(y));
    for (size_t at = 16; at < Bytes; at += 16)
        same = _mm_and_si128(same, _mm_cmpeq_epi32(_mm_and_si128(lane(x + at), held(m + at)), held(y + at)));
    return _mm_movemask_epi8(same) == 0xFFFF;
#else
    unsigned char differ = 0;
    for (size_t at = 0; at < Bytes; ++at)
        differ |= static_cast<unsigned char>((x[at] & m[at]) ^ y[at]);
    return differ == 0;
#endif
}

}  // namespace xRender::xInternal
