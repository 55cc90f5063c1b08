#pragma once
// The Rijndael block cipher on single 128-bit blocks, with keys of 128, 192
// or 256 bits, and its known-answer self-test. Blocks go through the
// processor's AES instructions where it has them, else through tables.
#include <cstddef>
#include <cstdint>

#include "base/base_api.h"

namespace xCrypt::xRijndael {

constexpr unsigned BlockSize = 16;
constexpr int MaxRounds = 14;

// The round count and round keys of one direction. Each round key is four
// words whose bytes lie in memory in the order of the key bytes.
struct eSchedule {
    int rounds = 0;  // 0: no key
    uint32_t keys[4 * (MaxRounds + 1)] = {};
};

// Expands a key of 16, 24 or 32 bytes into the encryption schedule; refuses
// (false, schedule emptied) any other length.
BASE_API bool SetupEncrypt(eSchedule& schedule, const unsigned char* key, unsigned length);
// Derives the decryption schedule from an encryption schedule.
BASE_API void SetupDecrypt(eSchedule& decrypt, const eSchedule& encrypt);

// One block each; out may be in. The schedule must hold a key.
BASE_API void Encrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in);
BASE_API void Decrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in);
// count blocks one after another, each on its own (out may be in); the AES
// instructions take eight blocks at a time, or 32 on 512-bit vectors.
BASE_API void EncryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in, size_t count);
BASE_API void DecryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in, size_t count);

// One known answer: key, plaintext and ciphertext as hexadecimal texts, and
// the messages for a failed encryption and a failed decryption.
struct eKnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
    const char* encryptFailed;
    const char* decryptFailed;
};

// Encrypts each plaintext, compares with the ciphertext, decrypts back and
// compares with the plaintext, on every path this processor can take.
// Returns the message of the first comparison that fails, or null when all
// pass.
BASE_API const char* SelfTest(const eKnownAnswer* answers, int count);

}  // namespace xCrypt::xRijndael
