#pragma once
// The Rijndael rounds on 512-bit vectors: four blocks in each, eight vectors
// in flight, so that 32 blocks go through the rounds together. A caller may
// wrap a step of its own around every block (Before on the block as given,
// After on the block the rounds give); the steps run while the blocks are in
// registers, in the same pass.
//
// Only for processors where xPlatform::HasVectorAesInstructions() holds.
// Include this only where the lanes are used: each function that calls them
// carries VARN_VECTOR_AES_TARGET itself.
//
//     struct eMine { VARN_VECTOR_AES_TARGET static eLane Apply(eLane b) { ... } };
//     VARN_VECTOR_AES_TARGET size_t Run(const eSchedule& s, unsigned char* p, size_t n)
//     {
//         return CryptGroups<eDecryptRounds, eMine, eSameBlock>(s, p, p, n);
//     }
#include <immintrin.h>

#include <cstddef>

#include "base/cipher_rijndael.h"

#define VARN_VECTOR_AES_TARGET __attribute__((target("aes,vaes,avx512f,avx512bw")))

namespace xCrypt::xRijndael::xLanes {

using eLane = __m512i;

// The blocks that go through the rounds together.
constexpr size_t GroupBlocks = 32;

struct eEncryptRounds {
    VARN_VECTOR_AES_TARGET static eLane Round(eLane b, eLane key) { return _mm512_aesenc_epi128(b, key); }
    VARN_VECTOR_AES_TARGET static eLane Last(eLane b, eLane key) { return _mm512_aesenclast_epi128(b, key); }
};

// The decryption schedule has the shape these instructions expect (see
// SetupDecrypt).
struct eDecryptRounds {
    VARN_VECTOR_AES_TARGET static eLane Round(eLane b, eLane key) { return _mm512_aesdec_epi128(b, key); }
    VARN_VECTOR_AES_TARGET static eLane Last(eLane b, eLane key) { return _mm512_aesdeclast_epi128(b, key); }
};

// The step that leaves a block as it is.
struct eSameBlock {
    VARN_VECTOR_AES_TARGET static eLane Apply(eLane b) { return b; }
};

// The whole groups of count blocks (out may be in); answers the blocks done,
// a multiple of GroupBlocks. The schedule must hold a key.
template <class Rounds, class Before, class After>
VARN_VECTOR_AES_TARGET inline size_t CryptGroups(const eSchedule& schedule, unsigned char* out,
                                                 const unsigned char* in, size_t count)
{
    constexpr size_t lanes = GroupBlocks / 4;
    const int rounds = schedule.rounds;
    eLane keys[MaxRounds + 1];
    // Every key in all four places (the zero-masked form: the plain one
    // starts from an undefined vector, which the compiler warns of).
    for (int r = 0; r <= rounds; ++r)
        keys[r] = _mm512_maskz_broadcast_i32x4(
            __mmask16(0xFFFF), _mm_loadu_si128(reinterpret_cast<const __m128i*>(schedule.keys + 4 * r)));
    const size_t groups = count / GroupBlocks;
    for (size_t g = 0; g < groups; ++g) {
        const unsigned char* from = in + BlockSize * GroupBlocks * g;
        unsigned char* to = out + BlockSize * GroupBlocks * g;
        eLane b[lanes];
#pragma GCC unroll 8
        for (size_t j = 0; j < lanes; ++j)
            b[j] = _mm512_xor_si512(Before::Apply(_mm512_loadu_si512(from + 64 * j)), keys[0]);
        for (int r = 1; r < rounds; ++r) {
            const eLane key = keys[r];
#pragma GCC unroll 8
            for (size_t j = 0; j < lanes; ++j)
                b[j] = Rounds::Round(b[j], key);
        }
#pragma GCC unroll 8
        for (size_t j = 0; j < lanes; ++j)
            _mm512_storeu_si512(to + 64 * j, After::Apply(Rounds::Last(b[j], keys[rounds])));
    }
    return groups * GroupBlocks;
}

}  // namespace xCrypt::xRijndael::xLanes
