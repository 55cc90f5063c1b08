// The Rijndael rounds through lookup tables, for processors without the AES
// instructions. A state or key word holds four bytes of a column as they lie
// in memory: the first byte is the lowest.
#include <bit>
#include <cstring>

#include "base/internal/cipher_rijndael_paths.h"

static_assert(std::endian::native == std::endian::little, "words are read straight from memory");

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

// The word of four bytes, b0 first in memory.
constexpr uint32_t Word(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return uint32_t(b3) << 24 | uint32_t(b2) << 16 | uint32_t(b1) << 8 | b0;
}

struct eTables {
    uint8_t sbox[256] = {};
    uint8_t inverse[256] = {};
    uint32_t enc[4][256] = {};
    uint32_t dec[4][256] = {};
};

// enc[r][x]: the column that byte x in row r contributes after substitution
// and mixing; dec[r][x] the same for the inverse steps.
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
            t.enc[r][i] = std::rotl(e, 8 * r);
            t.dec[r][i] = std::rotl(d, 8 * r);
        }
    }
    return t;
}

constexpr eTables T = MakeTables();

inline uint32_t Load(const unsigned char* p)
{
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store(unsigned char* p, uint32_t v) { std::memcpy(p, &v, sizeof v); }

inline unsigned Byte(uint32_t w, int row) { return (w >> (8 * row)) & 0xff; }

// One full round: a, b, c, d name the columns feeding rows 0 to 3.
inline uint32_t Round(const uint32_t (&tab)[4][256], uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t key)
{
    return tab[0][Byte(a, 0)] ^ tab[1][Byte(b, 1)] ^ tab[2][Byte(c, 2)] ^ tab[3][Byte(d, 3)] ^ key;
}

inline uint32_t Last(const uint8_t (&box)[256], uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t key)
{
    return Word(box[Byte(a, 0)], box[Byte(b, 1)], box[Byte(c, 2)], box[Byte(d, 3)]) ^ key;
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

uint32_t SubWord(uint32_t w)
{
    return Word(T.sbox[Byte(w, 0)], T.sbox[Byte(w, 1)], T.sbox[Byte(w, 2)], T.sbox[Byte(w, 3)]);
}

uint32_t InvMixColumn(uint32_t w)
{
    return T.dec[0][T.sbox[Byte(w, 0)]] ^ T.dec[1][T.sbox[Byte(w, 1)]] ^ T.dec[2][T.sbox[Byte(w, 2)]] ^
           T.dec[3][T.sbox[Byte(w, 3)]];
}

void TableEncrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in)
{
    Crypt<1>(schedule, T.enc, T.sbox, out, in);
}

void TableDecrypt(const eSchedule& schedule, unsigned char* out, const unsigned char* in)
{
    Crypt<3>(schedule, T.dec, T.inverse, out, in);
}

}  // namespace xCrypt::xRijndael
