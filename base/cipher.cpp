/*
 * Turns a pass phrase, 16 raw bytes or hexadecimal text into a key schedule and runs blocks
 * through the Rijndael functions with it. Every Init ends in SetKey, which replaces the schedules;
 * every Encrypt and Decrypt first asks Keyed, which reads a round count of 0 as no key. The digest
 * is kept apart from the schedules and changes only with a pass phrase.
 */
#include "base/cipher.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "base/internal/hex_bytes.h"
#include "base/cipher_rijndael.h"
#include "base/debug.h"
#include "base/digest.h"

namespace xCrypt {
namespace {

// One answer for each key length, 16, 24 and 32 bytes. Ciphers here use only 16, yet a failure at
// any length counts against them all.
constexpr xRijndael::eKnownAnswer KnownAnswers[] = {
    {"e8e9eaebedeeeff0f2f3f4f5f7f8f9fa", "014baf2278a69d331d5180103643e99a",
     "6743c3d1519ab4f2cd9a78ab09a511bd", "Rijndael-128 test encryption failed.",
     "Rijndael-128 test decryption failed."},
    {"04050607090a0b0c0e0f10111314151618191a1b1d1e1f20", "76777475f1f2f3f4f8f9e6e777707172",
     "5d1ef20dced6bcbc12131ac7c54788aa", "Rijndael-192 test encryption failed.",
     "Rijndael-192 test decryption failed."},
    {"08090a0b0d0e0f10121314151718191a1c1d1e1f21222324262728292b2c2d2e",
     "069a007fc76a459f98baf917fedf9521", "080e9517eb1677719acf728086040ae3",
     "Rijndael-256 test encryption failed.", "Rijndael-256 test decryption failed."},
};

// The self-test runs once per process, on the first key set-up; its failure
// message (null when it passed) then refuses every key set-up.
const char* SelfTestFailure()
{
    static const char* const failure =
        xRijndael::SelfTest(KnownAnswers, static_cast<int>(std::size(KnownAnswers)));
    return failure;
}

}  // namespace

struct eCipher::eState {
    eMD5 digest;  // finished over the last pass phrase
    xRijndael::eSchedule encrypt;
    xRijndael::eSchedule decrypt;
    bool decryptReady = false;

    bool SetKey(const unsigned char* key)
    {
        // The old key goes first: a null key then leaves rounds at 0, and no decryption schedule
        // of the former key survives.
        encrypt = xRijndael::eSchedule{};
        decrypt = xRijndael::eSchedule{};
        decryptReady = false;
        if (const char* failure = SelfTestFailure())
            xDebug::Error({__FILE__, __LINE__}, failure);
        return key && xRijndael::SetupEncrypt(encrypt, key, KeySize);
    }
    // Whether there is a key; without one the bytes of out are zeroed.
    bool Keyed(unsigned char* out, size_t bytes) const
    {
        if (encrypt.rounds)
            return true;
        if (bytes)
            std::memset(out, 0, bytes);
        return false;
    }
    // The decryption schedule, derived at the first decryption of a key.
    const xRijndael::eSchedule& Decryption()
    {
        // The first decryption after a key set-up writes to the state; encryption only reads it.
        if (!decryptReady) {
            xRijndael::SetupDecrypt(decrypt, encrypt);
            decryptReady = true;
        }
        return decrypt;
    }
};

eCipher::eCipher(const char* passPhrase) : state_(std::make_unique<eState>())
{
    if (passPhrase)
        Init(passPhrase);
}

// Defaulted here, where eState is complete, because unique_ptr must be able to delete it.
eCipher::~eCipher() = default;

bool eCipher::Init(const char* passPhrase)
{
    const string text(passPhrase);
    state_->digest = eMD5{};
    state_->digest.Write(reinterpret_cast<const unsigned char*>(text.data()),
                         static_cast<unsigned>(text.size()));
    state_->digest.Final();
    return state_->SetKey(state_->digest.GetBuf());
}

bool eCipher::Init(const unsigned char* key)
{
    // The digest stays as it was, so Hash still answers for the last pass phrase, not for this
    // key.
    return state_->SetKey(key);
}

bool eCipher::Init(const string& hex)
{
    // Zeroed so that short text leaves the remaining bytes 0: "0aff" gives 0a, ff and fourteen
    // zeros.
    unsigned char key[KeySize] = {};
    HexPairsToBytes(hex.data(), hex.size(), key, KeySize);
    return state_->SetKey(key);
}

bool eCipher::Encrypt(unsigned char* out, const unsigned char* in)
{
    // When out is in, a refusal overwrites the input with zeros too.
    if (!state_->Keyed(out, BlockSize))
        return false;
    xRijndael::Encrypt(state_->encrypt, out, in);
    return true;
}

bool eCipher::Decrypt(unsigned char* out, const unsigned char* in)
{
    if (!state_->Keyed(out, BlockSize))
        return false;
    xRijndael::Decrypt(state_->Decryption(), out, in);
    return true;
}

bool eCipher::Encrypt(unsigned char* out, const unsigned char* in, size_t blocks)
{
    if (!state_->Keyed(out, blocks * BlockSize))
        return false;
    xRijndael::EncryptBlocks(state_->encrypt, out, in, blocks);
    return true;
}

bool eCipher::Decrypt(unsigned char* out, const unsigned char* in, size_t blocks)
{
    if (!state_->Keyed(out, blocks * BlockSize))
        return false;
    xRijndael::DecryptBlocks(state_->Decryption(), out, in, blocks);
    return true;
}

// Points into the cipher's own state: gone with the cipher, and rewritten by the next pass phrase.
const unsigned char* eCipher::Hash() const { return state_->digest.GetBuf(); }

string eCipher::HashStr() const
{
    // Each step writes two digits and a terminator, which the next step overwrites; the last
    // terminator lands at index 32.
    char text[2 * eMD5::DigestSize + 1];
    const unsigned char* hash = Hash();
    for (unsigned i = 0; i < eMD5::DigestSize; ++i)
        std::snprintf(text + 2 * i, 3, "%02x", hash[i]);
    return string(text);
}

}  // namespace xCrypt
