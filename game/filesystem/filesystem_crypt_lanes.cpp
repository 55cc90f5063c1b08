// The archive cipher's byte mixing on four blocks per vector, run inside
// the AES pass while the blocks are in registers: the same shifts as the
// one-block mixing, each within its own 16-byte block.
#include "base/cipher_rijndael_lanes.h"

#include "game/filesystem/internal/crypt_lanes.h"
#include "platform/cpu_features.h"

namespace FileSystem::Crypt::xLanes {
namespace {

using xCrypt::xRijndael::xLanes::eLane;

const bool available = xPlatform::HasVectorAesInstructions();

// Byte i becomes the XOR of bytes 0 to i.
struct ePrefixMix {
    VARN_VECTOR_AES_TARGET static eLane Apply(eLane b)
    {
        b = _mm512_xor_si512(b, _mm512_bslli_epi128(b, 1));
        b = _mm512_xor_si512(b, _mm512_bslli_epi128(b, 2));
        b = _mm512_xor_si512(b, _mm512_bslli_epi128(b, 4));
        return _mm512_xor_si512(b, _mm512_bslli_epi128(b, 8));
    }
};

// Byte i becomes the XOR of bytes i to 15.
struct eSuffixMix {
    VARN_VECTOR_AES_TARGET static eLane Apply(eLane b)
    {
        b = _mm512_xor_si512(b, _mm512_bsrli_epi128(b, 1));
        b = _mm512_xor_si512(b, _mm512_bsrli_epi128(b, 2));
        b = _mm512_xor_si512(b, _mm512_bsrli_epi128(b, 4));
        return _mm512_xor_si512(b, _mm512_bsrli_epi128(b, 8));
    }
};

// The inverses: byte i XOR byte i + 1 (the last stays), byte i XOR byte
// i - 1 (the first stays).
struct eUndoSuffixMix {
    VARN_VECTOR_AES_TARGET static eLane Apply(eLane b) { return _mm512_xor_si512(b, _mm512_bsrli_epi128(b, 1)); }
};

struct eUndoPrefixMix {
    VARN_VECTOR_AES_TARGET static eLane Apply(eLane b) { return _mm512_xor_si512(b, _mm512_bslli_epi128(b, 1)); }
};

} // namespace

bool LanesAvailable()
{
    return available;
}

VARN_VECTOR_AES_TARGET size_t EncryptGroups(const xCrypt::xRijndael::eSchedule& schedule, unsigned char* out,
                                            const unsigned char* in, size_t blocks)
{
    using namespace xCrypt::xRijndael::xLanes;
    return CryptGroups<eEncryptRounds, ePrefixMix, eSuffixMix>(schedule, out, in, blocks);
}

VARN_VECTOR_AES_TARGET size_t DecryptGroups(const xCrypt::xRijndael::eSchedule& schedule, unsigned char* out,
                                            const unsigned char* in, size_t blocks)
{
    using namespace xCrypt::xRijndael::xLanes;
    return CryptGroups<eDecryptRounds, eUndoSuffixMix, eUndoPrefixMix>(schedule, out, in, blocks);
}

} // namespace FileSystem::Crypt::xLanes
