#include "game/filesystem/filesystem_crypt_rijndael.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <emmintrin.h>

#include "game/filesystem/internal/crypt_lanes.h"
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

namespace {

// The byte mixing on whole blocks in a vector register (SSE2, which every
// x86-64 processor has): a byte shift moves byte i to i + n, or i + n to i.
using Block = __m128i;

Block Load(const unsigned char* bytes)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

void Store(unsigned char* bytes, Block block)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), block);
}

// Byte i becomes the XOR of bytes 0 to i.
Block PrefixMix(Block b)
{
    b = _mm_xor_si128(b, _mm_slli_si128(b, 1));
    b = _mm_xor_si128(b, _mm_slli_si128(b, 2));
    b = _mm_xor_si128(b, _mm_slli_si128(b, 4));
    return _mm_xor_si128(b, _mm_slli_si128(b, 8));
}

// Byte i becomes the XOR of bytes i to 15.
Block SuffixMix(Block b)
{
    b = _mm_xor_si128(b, _mm_srli_si128(b, 1));
    b = _mm_xor_si128(b, _mm_srli_si128(b, 2));
    b = _mm_xor_si128(b, _mm_srli_si128(b, 4));
    return _mm_xor_si128(b, _mm_srli_si128(b, 8));
}

// The inverses: byte i XOR byte i + 1 (the last stays), byte i XOR byte
// i - 1 (the first stays).
Block UndoSuffixMix(Block b)
{
    return _mm_xor_si128(b, _mm_srli_si128(b, 1));
}

Block UndoPrefixMix(Block b)
{
    return _mm_xor_si128(b, _mm_slli_si128(b, 1));
}

// Blocks go through in runs that stay in the first-level cache: mixed in,
// ciphered, mixed out. Where the processor has AES on 512-bit vectors, whole
// groups of 32 blocks are mixed and ciphered in one pass first (see
// internal/crypt_lanes.h) and only the rest comes here.
constexpr uint32_t kRun = 32;

template <Block (*Before)(Block), Block (*After)(Block), class Cipher>
void Blocks(const unsigned char* in, unsigned char* out, uint32_t blocks, Cipher cipher)
{
    for (uint32_t first = 0; first < blocks; first += kRun) {
        const uint32_t count = std::min(kRun, blocks - first);
        unsigned char* run = out + size_t(BlockSize) * first;
        const unsigned char* from = in + size_t(BlockSize) * first;
        for (uint32_t i = 0; i < count; ++i)
            Store(run + BlockSize * i, Before(Load(from + BlockSize * i)));
        cipher(run, count);
        for (uint32_t i = 0; i < count; ++i)
            Store(run + BlockSize * i, After(Load(run + BlockSize * i)));
    }
}

} // namespace

uint32_t Rijndael::Encrypt(const void* in, void* out, uint32_t length)
{
    const uint32_t blocks = length / BlockSize;
    if (!HasKey())
        return 0;
    const auto* from = static_cast<const unsigned char*>(in);
    auto* to = static_cast<unsigned char*>(out);
    const size_t done = xLanes::LanesAvailable() ? xLanes::EncryptGroups(encrypt_, to, from, blocks) : 0;
    Blocks<PrefixMix, SuffixMix>(from + BlockSize * done, to + BlockSize * done, uint32_t(blocks - done),
                                 [this](unsigned char* run, uint32_t count) {
                                     xCrypt::xRijndael::EncryptBlocks(encrypt_, run, run, count);
                                 });
    return blocks * BlockSize;
}

uint32_t Rijndael::Decrypt(const void* in, void* out, uint32_t length)
{
    const uint32_t blocks = length / BlockSize;
    if (!HasKey())
        return 0;
    if (!decryptReady_) {
        xCrypt::xRijndael::SetupDecrypt(decrypt_, encrypt_);
        decryptReady_ = true;
    }
    const auto* from = static_cast<const unsigned char*>(in);
    auto* to = static_cast<unsigned char*>(out);
    const size_t done = xLanes::LanesAvailable() ? xLanes::DecryptGroups(decrypt_, to, from, blocks) : 0;
    Blocks<UndoSuffixMix, UndoPrefixMix>(from + BlockSize * done, to + BlockSize * done, uint32_t(blocks - done),
                                         [this](unsigned char* run, uint32_t count) {
                                             xCrypt::xRijndael::DecryptBlocks(decrypt_, run, run, count);
                                         });
    return blocks * BlockSize;
}

} // namespace FileSystem::Crypt
