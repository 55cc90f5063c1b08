#include "base/cipher_rijndael.h"

#include <bit>
#include <cstring>

#include "base/hex_bytes.h"

namespace xCrypt::xRijndael {
namespace {

// Arithmetic in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Times2(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

constexpr uint8_t Mul(uint8_t a, uint8_t b)
{
    uint8_t r = 0;
    for (; b; b >>= 1, a = Times2(a))
        if (b & 1)
            r ^= a;
    return r;
}

constexpr uint8_t Inverse(uint8_t x)
{
    if (!x)
        return 0;
    uint8_t r = 1;  // x^254
    for (int i = 0; i < 254; ++i)
        r = Mul(r, x);
    return r;
}

constexpr uint32_t Word(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return uint32_t(b0) << 24 | uint32_t(b1) << 16 | uint32_t(b2) << 8 | b3;
}

struct eTables {
    uint8_t sbox[256] = {};
    uint8_t inverse[256] = {};
    uint32_t enc[4][256] = {};
    uint32_t dec[4][256] = {};
};

constexpr eTables MakeTables()
{
    eTables t;
    for (int i = 0; i < 256; ++i) {
        const uint8_t b = Inverse(static_cast<uint8_t>(i));
        const uint8_t s = b ^ std::rotl(b, 1) ^ std::rotl(b, 2) ^ std::rotl(b, 3) ^ std::rotl(b, 4) ^ 0x63;
        t.sbox[i] = s;
        t.inverse[s] = static_cast<uint8_t>(i);
    }
    for (int i = 0; i < 256; ++i) {
        const uint8_t s = t.sbox[i];
        const uint8_t v = t.inverse[i];
        const uint32_t e = Word(Mul(s, 2), s, s, Mul(s, 3));
        const uint32_t d = Word(Mul(v, 14), Mul(v, 9), Mul(v, 13), Mul(v, 11));
        for (int r = 0; r < 4; ++r) {
            t.enc[r][i] = std::rotr(e, 8 * r);
            t.dec[r][i] = std::rotr(d, 8 * r);
        }
    }
    return t;
}

constexpr eTables T = MakeTables();

inline uint32_t Load(const unsigned char* p) { return Word(p[0], p[1], p[2], p[3]); }

inline void Store(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v >> 24);
    p[1] = static_cast<unsigned char>(v >> 16);
    p[2] = static_cast<unsigned char>(v >> 8);
    p[3] = static_cast<unsigned char>(v);
}

inline uint32_t SubWord(uint32_t w)
{
    return Word(T.sbox[w >> 24], T.sbox[(w >> 16) & 0xff], T.sbox[(w >> 8) & 0xff], T.sbox[w & 0xff]);
}

// One full round: a, b, c, d name the columns feeding the four table lookups.
inline uint32_t Round(const uint32_t (&tab)[4][256], uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t key)
{
    return tab[0][a >> 24] ^ tab[1][(b >> 16) & 0xff] ^ tab[2][(c >> 8) & 0xff] ^ tab[3][d & 0xff] ^ key;
}

inline uint32_t Last(const uint8_t (&box)[256], uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t key)
{
    return Word(box[a >> 24], box[(b >> 16) & 0xff], box[(c >> 8) & 0xff], box[d & 0xff]) ^ key;
}

// The rounds of either direction: column c of a round takes its four bytes
// from columns c, c + Step, c + 2 Step and c + 3 Step of the state (Step 1
// shifts rows left for encryption, Step 3 right for decryption).
template <int Step>
inline void Crypt(const eSchedule& schedule, const uint32_t (&tab)[4][256], const uint8_t (&box)[256],
                  unsigned char* out, const unsigned char* in)
{
    const uint32_t* k = schedule.keys;
    uint32_t s[4], t[4];
    for (int c = 0; c < 4; ++c)
        s[c] = Load(in + 4 * c) ^ k[c];
    for (int r = 1; r < schedule.rounds; ++r) {
        k += 4;
        for (int c = 0; c < 4; ++c)
            t[c] = Round(tab, s[c], s[(c + Step) & 3], s[(c + 2 * Step) & 3], s[(c + 3 * Step) & 3], k[c]);
        for (int c = 0; c < 4; ++c)
            s[c] = t[c];
    }
    k += 4;
    for (int c = 0; c < 4; ++c)
        Store(out + 4 * c, Last(box, s[c], s[(c + Step) & 3], s[(c + 2 * Step) & 3], s[(c + 3 * Step) & 3], k[c]));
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
    for (int i = 0; i < nk; ++i)
        w[i] = Load(key + 4 * i);
    uint8_t rcon = 1;
    for (int i = nk; i < total; ++i) {
        uint32_t temp = w[i - 1];
        if (i % nk == 0) {
            temp = SubWord(std::rotr(temp, 24)) ^ (uint32_t(rcon) << 24);
            rcon = Times2(rcon);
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
            decrypt.keys[4 * r + c] = (r == 0 || r == rounds)
                ? k
                : T.dec[0][T.sbox[k >> 24]] ^ T.dec[1][T.sbox[(k >> 16) & 0xff]] ^
                      T.dec[2][T.sbox[(k >> 8) & 0xff]] ^ T.dec[3][T.sbox[k & 0xff]];
        }
    }
}

void Encrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in)
{
    Crypt<1>(schedule, T.enc, T.sbox, out, in);
}

void Decrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in)
{
    Crypt<3>(schedule, T.dec, T.inverse, out, in);
}

const char* SelfTest(const eKnownAnswer* answers, int count)
{
    for (int i = 0; i < count; ++i) {
        const eKnownAnswer& a = answers[i];
        unsigned char key[32], plain[32], cipher[32], block[BlockSize];
        const unsigned keyLength = HexPairsToBytes(a.key, std::strlen(a.key), key, sizeof key);
        eSchedule enc, dec;
        if (HexPairsToBytes(a.plain, std::strlen(a.plain), plain, sizeof plain) != BlockSize ||
            HexPairsToBytes(a.cipher, std::strlen(a.cipher), cipher, sizeof cipher) != BlockSize ||
            !SetupEncrypt(enc, key, keyLength))
            return a.encryptFailed;
        Encrypt(enc, block, plain);
        if (std::memcmp(block, cipher, BlockSize) != 0)
            return a.encryptFailed;
        SetupDecrypt(dec, enc);
        Decrypt(dec, block, cipher);
        if (std::memcmp(block, plain, BlockSize) != 0)
            return a.decryptFailed;
    }
    return nullptr;
}

}  // namespace xCrypt::xRijndael
