#include "io/internal/sdl_shortest.h"

#include <cstring>

namespace xIo::xSdl::xNumber {

namespace {

// A float is c * 2^q with a 24-bit c. The values rounding to it are scaled
// by a power of ten, 10^-k, so that the interval they fill spans between one
// and ten units; then the integers in it are the candidates, and a multiple
// of ten among them saves a digit. Products are kept four times larger, and
// rounded to odd, which is exact enough for every comparison made below.

constexpr int minExponent = -149;
constexpr uint32_t hiddenBit = 1u << 23;

// floor(e * log10(2)), floor(log10(3/4 * 2^e)) and floor(e * log2(10)) for
// the exponents of floats.
constexpr int FloorLog10Pow2(int e) { return static_cast<int>((int64_t(e) * 661971961083) >> 41); }
constexpr int FloorLog10ThreeQuartersPow2(int e)
{
    return static_cast<int>((int64_t(e) * 661971961083 - 274743187321) >> 41);
}
constexpr int FloorLog2Pow10(int e) { return static_cast<int>((int64_t(e) * 913124641741) >> 38); }

// floor(10^e * 2^(62 - FloorLog2Pow10(e))) + 1 for e from -31 to 45: powers
// of ten as 63-bit fractions, rounded up.
constexpr int minPower = -31;
constexpr uint64_t powers[] = {
    0x40e7599625a1fe7b, 0x51212ffbaf0a7e19, 0x65697bfa9acd1da0,
    0x7ec3daf941806507, 0x4f3a68dbc8f03f25, 0x63090312bb2c4eee,
    0x7bcb43d769f762a9, 0x4d5f0a66a23a9daa, 0x60b6cd004ac94514,
    0x78e480405d7b9659, 0x4b8ed0283a6d3df8, 0x5e72843249088d76,
    0x760f253edb4ab0d3, 0x49c97747490eae84, 0x5c3bd5191b525a25,
    0x734aca5f6226f0ae, 0x480ebe7b9d58566d, 0x5a126e1a84ae6c08,
    0x709709a125da070a, 0x465e6604b7a84466, 0x57f5ff85e5925580,
    0x6df37f675ef6eae0, 0x44b82fa09b5a52cc, 0x55e63b88c230e77f,
    0x6b5fca6af2bd215f, 0x431bde82d7b634db, 0x53e2d6238da3c212,
    0x68db8bac710cb296, 0x4189374bc6a7ef9e, 0x51eb851eb851eb86,
    0x6666666666666667, 0x4000000000000001, 0x5000000000000001,
    0x6400000000000001, 0x7d00000000000001, 0x4e20000000000001,
    0x61a8000000000001, 0x7a12000000000001, 0x4c4b400000000001,
    0x5f5e100000000001, 0x7735940000000001, 0x4a817c8000000001,
    0x5d21dba000000001, 0x746a528800000001, 0x48c2739500000001,
    0x5af3107a40000001, 0x71afd498d0000001, 0x470de4df82000001,
    0x58d15e1762800001, 0x6f05b59d3b200001, 0x4563918244f40001,
    0x56bc75e2d6310001, 0x6c6b935b8bbd4001, 0x43c33c1937564801,
    0x54b40b1f852bda01, 0x69e10de76676d081, 0x422ca8b0a00a4251,
    0x52b7d2dcc80cd2e5, 0x6765c793fa10079e, 0x409f9cbc7c4a04c3,
    0x50c783eb9b5c85f3, 0x64f964e68233a770, 0x7e37be2022c0914c,
    0x4ee2d6d415b85acf, 0x629b8c891b267183, 0x7b426fab61f00de4,
    0x4d0985cb1d3608af, 0x604be73de4838ada, 0x785ee10d5da46d91,
    0x4b3b4ca85a86c47b, 0x5e0a1fd271287599, 0x758ca7c70d7292ff,
    0x4977e8dc68679be0, 0x5bd5e313828182d7, 0x72cb5bd86321e38d,
    0x47bf19673df52e38, 0x59aedfc10d7279c6,
};

constexpr uint64_t Power(int e) { return powers[e - minPower]; }

// The high part of g * cp, rounded to odd at its low 31 bits.
inline uint32_t RoundToOdd(uint64_t g, uint64_t cp)
{
    const uint64_t high = static_cast<uint64_t>((static_cast<unsigned __int128>(g) * cp) >> 64);
    const uint64_t sticky = ((high & 0xFFFFFFFFu) + 0xFFFFFFFFu) >> 32;
    return static_cast<uint32_t>((high >> 31) | sticky);
}

eDecimal Trimmed(uint32_t digits, int exponent)
{
    while (digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    return {digits, exponent};
}

}  // namespace

eDecimal Shortest(float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const int q = static_cast<int>(bits >> 23) + minExponent - 1;
    const uint32_t c = hiddenBit | (bits & (hiddenBit - 1));

    // An integer below 2^24 is its own shortest decimal: no other lies
    // within a quarter of it.
    if (q < 0 && q > -24) {
        const uint32_t whole = c >> -q;
        if (whole << -q == c)
            return Trimmed(whole, 0);
    }

    // The bounds of the interval, exclusive when c is odd: halfway to the
    // neighbours, a quarter below a power of two.
    const uint32_t odd = c & 1;
    const uint64_t cb = uint64_t(c) << 2;
    const uint64_t cbr = cb + 2;
    uint64_t cbl;
    int k;
    if (c != hiddenBit || q == minExponent) {
        cbl = cb - 2;
        k = FloorLog10Pow2(q);
    } else {
        cbl = cb - 1;
        k = FloorLog10ThreeQuartersPow2(q);
    }
    const int h = q + FloorLog2Pow10(-k) + 33;
    const uint64_t g = Power(-k);
    const uint32_t vb = RoundToOdd(g, cb << h);
    const uint32_t vbl = RoundToOdd(g, cbl << h);
    const uint32_t vbr = RoundToOdd(g, cbr << h);

    const uint32_t s = vb >> 2;
    // One digit fewer: the multiple of ten below or above, when just one of
    // them lies in the interval.
    const uint32_t sp10 = 10 * (s / 10);
    const uint32_t tp10 = sp10 + 10;
    const bool upIn = vbl + odd <= sp10 << 2;
    const bool wpIn = (tp10 << 2) + odd <= vbr;
    if (upIn != wpIn)
        return Trimmed(upIn ? sp10 : tp10, k);

    // Otherwise s or s + 1, whichever lies in the interval, or the nearer,
    // the even one on a tie.
    const uint32_t t = s + 1;
    const bool uIn = vbl + odd <= s << 2;
    const bool wIn = (t << 2) + odd <= vbr;
    if (uIn != wIn)
        return Trimmed(uIn ? s : t, k);
    const int32_t cmp = static_cast<int32_t>(vb - ((s + t) << 1));
    return Trimmed(cmp < 0 || (cmp == 0 && (s & 1) == 0) ? s : t, k);
}

}  // namespace xIo::xSdl::xNumber
