#include "base/cipher_rijndael.h"

#include <atomic>
#include <bit>
#include <cstring>

#include "base/internal/hex_bytes.h"
#include "base/internal/cipher_path.h"
#include "base/internal/cipher_rijndael_paths.h"
#include "platform/cpu_features.h"

namespace xCrypt::xRijndael {
namespace {

using eBlockFunction = void (*)(const eSchedule&, unsigned char*, const unsigned char*);

struct ePath {
    eBlockFunction encrypt;
    eBlockFunction decrypt;
};

constexpr ePath TablePath{TableEncrypt, TableDecrypt};
constexpr ePath AesPath{AesEncrypt, AesDecrypt};

// Asked once, when the library loads. Until then (a block enciphered by
// another library's start-up code) the tables serve.
const bool hasAes = xPlatform::HasAesInstructions();
std::atomic<bool> useAes{hasAes};
const bool hasLanes = hasAes && xPlatform::HasVectorAesInstructions();

// Sets up the known answer's key, encrypts its plaintext and decrypts its
// ciphertext on one path; returns the message of the failed comparison.
const char* Check(const eKnownAnswer& a, const ePath& path)
{
    unsigned char key[32], plain[32], cipher[32], block[BlockSize];
    const unsigned keyLength = HexPairsToBytes(a.key, std::strlen(a.key), key, sizeof key);
    eSchedule enc, dec;
    if (HexPairsToBytes(a.plain, std::strlen(a.plain), plain, sizeof plain) != BlockSize ||
        HexPairsToBytes(a.cipher, std::strlen(a.cipher), cipher, sizeof cipher) != BlockSize ||
        !SetupEncrypt(enc, key, keyLength))
        return a.encryptFailed;
    path.encrypt(enc, block, plain);
    if (std::memcmp(block, cipher, BlockSize) != 0)
        return a.encryptFailed;
    SetupDecrypt(dec, enc);
    path.decrypt(dec, block, cipher);
    if (std::memcmp(block, plain, BlockSize) != 0)
        return a.decryptFailed;
    return nullptr;
}

}  // namespace

bool SetupEncrypt(eSchedule& schedule, const unsigned char* key, unsigned length)
{
    schedule = eSchedule{};
    if (!key || (length != 16 && length != 24 && length != 32))
        return false;
    const int nk = static_cast<int>(length / 4);
    const int rounds = nk + 6;
    const int total = 4 * (rounds + 1);
    uint32_t* w = schedule.keys;
    std::memcpy(w, key, length);
    uint8_t rcon = 1;
    for (int i = nk; i < total; ++i) {
        uint32_t temp = w[i - 1];
        if (i % nk == 0) {
            // The word's bytes turned one place towards its start.
            temp = SubWord(std::rotr(temp, 8)) ^ rcon;
            rcon = static_cast<uint8_t>((rcon << 1) ^ ((rcon & 0x80) ? 0x1b : 0));
        } else if (nk > 6 && i % nk == 4) {
            temp = SubWord(temp);
        }
        w[i] = w[i - nk] ^ temp;
    }
    schedule.rounds = rounds;
    return true;
}

void SetupDecrypt(eSchedule& decrypt, const eSchedule& encrypt)
{
    const int rounds = encrypt.rounds;
    decrypt.rounds = rounds;
    // The round keys in reverse order; the inner ones pass through the
    // inverse column mixing so that decryption uses the same round shape.
    for (int r = 0; r <= rounds; ++r) {
        for (int c = 0; c < 4; ++c) {
            const uint32_t k = encrypt.keys[4 * (rounds - r) + c];
            decrypt.keys[4 * r + c] = (r == 0 || r == rounds) ? k : InvMixColumn(k);
        }
    }
}

void Encrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in)
{
    if (useAes.load(std::memory_order_relaxed))
        AesEncrypt(schedule, out, in);
    else
        TableEncrypt(schedule, out, in);
}

void Decrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in)
{
    if (useAes.load(std::memory_order_relaxed))
        AesDecrypt(schedule, out, in);
    else
        TableDecrypt(schedule, out, in);
}

void EncryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in, size_t count)
{
    if (useAes.load(std::memory_order_relaxed)) {
        const size_t done = hasLanes ? LaneEncryptBlocks(schedule, out, in, count) : 0;
        return AesEncryptBlocks(schedule, out + BlockSize * done, in + BlockSize * done, count - done);
    }
    for (size_t i = 0; i < count; ++i)
        TableEncrypt(schedule, out + BlockSize * i, in + BlockSize * i);
}

void DecryptBlocks(const eSchedule& schedule, unsigned char* out, const unsigned char* in, size_t count)
{
    if (useAes.load(std::memory_order_relaxed)) {
        const size_t done = hasLanes ? LaneDecryptBlocks(schedule, out, in, count) : 0;
        return AesDecryptBlocks(schedule, out + BlockSize * done, in + BlockSize * done, count - done);
    }
    for (size_t i = 0; i < count; ++i)
        TableDecrypt(schedule, out + BlockSize * i, in + BlockSize * i);
}

// Every path this processor can take must give the known answers, whichever
// one is in use now.
const char* SelfTest(const eKnownAnswer* answers, int count)
{
    for (int i = 0; i < count; ++i) {
        if (const char* failure = Check(answers[i], TablePath))
            return failure;
        if (hasAes)
            if (const char* failure = Check(answers[i], AesPath))
                return failure;
    }
    return nullptr;
}

void xInternal::ForceTables(bool force)
{
    useAes.store(hasAes && !force, std::memory_order_relaxed);
}

bool xInternal::UsesAesInstructions()
{
    return useAes.load(std::memory_order_relaxed);
}

}  // namespace xCrypt::xRijndael
