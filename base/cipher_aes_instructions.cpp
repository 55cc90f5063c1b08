// The Rijndael rounds on the processor's AES instructions. Only these
// functions are compiled for them, so the library still loads and runs on a
// processor without; callers check first (xPlatform::HasAesInstructions).
#include <immintrin.h>

#include "base/internal/cipher_rijndael_paths.h"

namespace xCrypt::xRijndael {
namespace {

#define VARN_AES_TARGET __attribute__((target("aes")))

VARN_AES_TARGET inline __m128i RoundKey(const eSchedule& schedule, int round)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(schedule.keys + 4 * round));
}

struct eEncryptRounds {
    VARN_AES_TARGET static __m128i Round(__m128i b, __m128i key) { return _mm_aesenc_si128(b, key); }
    VARN_AES_TARGET static __m128i Last(__m128i b, __m128i key) { return _mm_aesenclast_si128(b, key); }
};

// The decryption schedule already has the shape these instructions expect:
// round keys in reverse order, the inner ones inversely mixed.
struct eDecryptRounds {
    VARN_AES_TARGET static __m128i Round(__m128i b, __m128i key) { return _mm_aesdec_si128(b, key); }
    VARN_AES_TARGET static __m128i Last(__m128i b, __m128i key) { return _mm_aesdeclast_si128(b, key); }
};

// The rounds are written out: ten for every key, two or four more for the
// longer keys.
template <class Rounds>
VARN_AES_TARGET inline void Crypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in)
{
    __m128i b = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)), RoundKey(schedule, 0));
    b = Rounds::Round(b, RoundKey(schedule, 1));
    b = Rounds::Round(b, RoundKey(schedule, 2));
    b = Rounds::Round(b, RoundKey(schedule, 3));
    b = Rounds::Round(b, RoundKey(schedule, 4));
    b = Rounds::Round(b, RoundKey(schedule, 5));
    b = Rounds::Round(b, RoundKey(schedule, 6));
    b = Rounds::Round(b, RoundKey(schedule, 7));
    b = Rounds::Round(b, RoundKey(schedule, 8));
    b = Rounds::Round(b, RoundKey(schedule, 9));
    const int rounds = schedule.rounds;
    if (rounds > 10) {
        b = Rounds::Round(b, RoundKey(schedule, 10));
        b = Rounds::Round(b, RoundKey(schedule, 11));
        if (rounds > 12) {
            b = Rounds::Round(b, RoundKey(schedule, 12));
            b = Rounds::Round(b, RoundKey(schedule, 13));
        }
    }
    b = Rounds::Last(b, RoundKey(schedule, rounds));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), b);
}

// Eight blocks at a time, so that the rounds of one overlap those of the
// others; the rest one by one.
template <class Rounds>
VARN_AES_TARGET inline void CryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in,
                                        size_t count)
{
    constexpr size_t lanes = 8;
    const int rounds = schedule.rounds;
    __m128i keys[MaxRounds + 1];
    for (int r = 0; r <= rounds; ++r)
        keys[r] = RoundKey(schedule, r);
    size_t i = 0;
    // Unrolled whole, the eight blocks stay in registers.
    for (; i + lanes <= count; i += lanes) {
        __m128i b[lanes];
#pragma GCC unroll 8
        for (size_t j = 0; j < lanes; ++j)
            b[j] = _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16 * (i + j))), keys[0]);
        for (int r = 1; r < rounds; ++r) {
            const __m128i key = keys[r];
#pragma GCC unroll 8
            for (size_t j = 0; j < lanes; ++j)
                b[j] = Rounds::Round(b[j], key);
        }
#pragma GCC unroll 8
        for (size_t j = 0; j < lanes; ++j)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * (i + j)), Rounds::Last(b[j], keys[rounds]));
    }
    for (; i < count; ++i)
        Crypt<Rounds>(schedule, out + 16 * i, in + 16 * i);
}

}  // namespace

VARN_AES_TARGET void AesEncryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in,
                                      size_t count)
{
    CryptBlocks<eEncryptRounds>(schedule, out, in, count);
}

VARN_AES_TARGET void AesDecryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in,
                                      size_t count)
{
    CryptBlocks<eDecryptRounds>(schedule, out, in, count);
}

VARN_AES_TARGET void AesEncrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in)
{
    Crypt<eEncryptRounds>(schedule, out, in);
}

VARN_AES_TARGET void AesDecrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in)
{
    Crypt<eDecryptRounds>(schedule, out, in);
}

#undef VARN_AES_TARGET

}  // namespace xCrypt::xRijndael
