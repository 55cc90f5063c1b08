// The Rijndael rounds of many blocks on 512-bit vectors, for the block
// functions of this library; only where the processor has them.
#include "base/cipher_rijndael_lanes.h"

#include "base/internal/cipher_rijndael_paths.h"

namespace xCrypt::xRijndael {

VARN_VECTOR_AES_TARGET size_t LaneEncryptBlocks(const eSchedule& schedule, unsigned char* out,
                                                const unsigned char* in, size_t count)
{
    return xLanes::CryptGroups<xLanes::eEncryptRounds, xLanes::eSameBlock, xLanes::eSameBlock>(schedule, out, in,
                                                                                               count);
}

VARN_VECTOR_AES_TARGET size_t LaneDecryptBlocks(const eSchedule& schedule, unsigned char* out,
                                                const unsigned char* in, size_t count)
{
    return xLanes::CryptGroups<xLanes::eDecryptRounds, xLanes::eSameBlock, xLanes::eSameBlock>(schedule, out, in,
                                                                                               count);
}

}  // namespace xCrypt::xRijndael
