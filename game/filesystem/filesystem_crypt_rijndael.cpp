#include "game/filesystem/filesystem_crypt_rijndael.h"

#include <atomic>
#include <cstring>

#include "game/stdlib/stdlib_debug.h"

namespace FileSystem::Crypt {
namespace {

using xCrypt::xRijndael::BlockSize;

// The known answers of the published standard, one per key size.
const xCrypt::xRijndael::eKnownAnswer kKnownAnswers[] = {
    {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a",
     "Rijndael-128 test encryption failed.", "Rijndael-128 test decryption failed."},
    {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
     "dda97ca4864cdfe06eaf70a0ec0d7191", "Rijndael-192 test encryption failed.",
     "Rijndael-192 test decryption failed."},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
     "8ea2b7ca516745bfeafc49904b496089", "Rijndael-256 test encryption failed.",
     "Rijndael-256 test decryption failed."},
};

std::atomic<bool> selfTested{false};

} // namespace

IDataCrypterBase::~IDataCrypterBase() = default;

int Rijndael::SetKey(const void* key, int length)
{
    if (key == nullptr || length < 1) {
        encrypt_ = {};
        decryptReady_ = false;
        return 0;
    }
    if (!selfTested.exchange(true))
        if (const char* failed = xCrypt::xRijndael::SelfTest(kKnownAnswers, 3))
            Debug::FatalError("%s", failed);
    if (length != 16 && length != 24 && length != 32)
        return -2;
    xCrypt::xRijndael::SetupEncrypt(encrypt_, static_cast<const unsigned char*>(key), unsigned(length));
    decryptReady_ = false;
    return 0;
}

uint32_t Rijndael::Encrypt(const void* in, void* out, uint32_t length)
{
    const uint32_t whole = length / BlockSize * BlockSize;
    if (!HasKey())
        return 0;
    const auto* from = static_cast<const unsigned char*>(in);
    auto* to = static_cast<unsigned char*>(out);
    unsigned char block[BlockSize];
    for (uint32_t at = 0; at < whole; at += BlockSize) {
        block[0] = from[at];
        for (unsigned i = 1; i < BlockSize; ++i)
            block[i] = block[i - 1] ^ from[at + i];
        xCrypt::xRijndael::Encrypt(encrypt_, block, block);
        for (unsigned i = BlockSize - 1; i-- > 0;)
            block[i] ^= block[i + 1];
        std::memcpy(to + at, block, BlockSize);
    }
    return whole;
}

uint32_t Rijndael::Decrypt(const void* in, void* out, uint32_t length)
{
    const uint32_t whole = length / BlockSize * BlockSize;
    if (!HasKey())
        return 0;
    if (!decryptReady_) {
        xCrypt::xRijndael::SetupDecrypt(decrypt_, encrypt_);
        decryptReady_ = true;
    }
    const auto* from = static_cast<const unsigned char*>(in);
    auto* to = static_cast<unsigned char*>(out);
    unsigned char block[BlockSize];
    for (uint32_t at = 0; at < whole; at += BlockSize) {
        for (unsigned i = 0; i + 1 < BlockSize; ++i)
            block[i] = from[at + i] ^ from[at + i + 1];
        block[BlockSize - 1] = from[at + BlockSize - 1];
        xCrypt::xRijndael::Decrypt(decrypt_, block, block);
        to[at] = block[0];
        for (unsigned i = 1; i < BlockSize; ++i)
            to[at + i] = block[i] ^ block[i - 1];
    }
    return whole;
}

} // namespace FileSystem::Crypt
