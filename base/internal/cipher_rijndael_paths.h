#pragma once
// Internal to the base library: the two ways a block goes through the
// Rijndael rounds, and the table helpers that the key set-up shares with the
// table path. Both paths use the same schedules: each round key is four
// words whose bytes lie in memory in the standard's order.
#include "base/cipher_rijndael.h"

namespace xCrypt::xRijndael {

// Through lookup tables; runs on every processor.
void TableEncrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in);
void TableDecrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in);

// Through the processor's AES round instructions; only where
// xPlatform::HasAesInstructions() says the processor has them.
void AesEncrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in);
void AesDecrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in);
void AesEncryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in, size_t count);
void AesDecryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in, size_t count);
// The whole groups of 32 blocks on 512-bit vectors, where
// xPlatform::HasVectorAesInstructions() says the processor has them; the
// blocks done.
size_t LaneEncryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in, size_t count);
size_t LaneDecryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in, size_t count);

// The S-box applied to each byte of a word.
uint32_t SubWord(uint32_t word);
// The inverse column mixing of one round-key word.
uint32_t InvMixColumn(uint32_t word);

}  // namespace xCrypt::xRijndael
