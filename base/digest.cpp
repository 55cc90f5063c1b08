/*
 * Computes an MD5 digest incrementally. Write gathers input into 64-byte blocks, keeping an
 * incomplete tail in buffer_, and Block mixes each full one into state_. Final pads the tail,
 * appends the message length in bits and stores state_ as the digest bytes.
 */
#include "base/digest.h"

#include <bit>
#include <cstring>

namespace xCrypt {
namespace {

// Per-step additive constants: floor(abs(sin(i + 1)) * 2^32).
constexpr uint32_t K[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

// Left-rotation amounts, four per round.
constexpr int Shift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// The round function and the message word of step i of round R.
template <int R>
inline uint32_t F(uint32_t b, uint32_t c, uint32_t d)
{
    if constexpr (R == 0)
        return (b & c) | (~b & d);
    else if constexpr (R == 1)
        return (d & b) | (~d & c);
    else if constexpr (R == 2)
        return b ^ c ^ d;
    else
        return c ^ (b | ~d);
}

// Picks the message word for step i, counted over all 64 steps. For example, step 17 gives (5 * 17
// + 1) & 15 = 86 & 15 = 6. Within each round the 16 steps use every word once.
constexpr int Word(int i)
{
    switch (i / 16) {
    case 0: return i;
    case 1: return (5 * i + 1) & 15;
    case 2: return (3 * i + 5) & 15;
    default: return (7 * i) & 15;
    }
}

// The 16 steps of round R from step I on, fully unrolled; each step renames
// the four words instead of moving them.
template <int R, int I>
[[gnu::always_inline]] inline void Steps(uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, const uint32_t* m)
{
    if constexpr (I < 16) {
        constexpr int i = 16 * R + I;
        a = b + std::rotl(a + F<R>(b, c, d) + K[i] + m[Word(i)], Shift[R][I & 3]);
        // The word just computed takes the role of b in the next step. Four such rotations restore
        // the original order, so after 16 steps each variable is back in its own place and Block
        // can pass a, b, c, d alike to every round.
        Steps<R, I + 1>(d, a, b, c, m);
    }
}

inline uint32_t Load32(const unsigned char* p)
{
    // Assembling bytes by shifts gives little-endian order on any host and needs no alignment. The
    // casts come before the shifts so that a high byte shifted by 24 cannot overflow a signed int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

inline void Store32(unsigned char* p, uint32_t v)
{
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
    p[2] = static_cast<unsigned char>(v >> 16);
    p[3] = static_cast<unsigned char>(v >> 24);
}

}  // namespace

eMD5::eMD5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

void eMD5::Block(const unsigned char* block)
{
    uint32_t m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = Load32(block + 4 * i);

    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    Steps<0, 0>(a, b, c, d, m);
    Steps<1, 0>(a, b, c, d, m);
    Steps<2, 0>(a, b, c, d, m);
    Steps<3, 0>(a, b, c, d, m);
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    ++blocks_;
}

void eMD5::Write(const unsigned char* data, unsigned length)
{
    if (final_ || !data)
        return;
    // Tops up a partial block first. With fill_ at 60 and 10 new bytes, 4 complete the block and
    // the other 6 end up in buffer_.
    if (fill_) {
        const unsigned take = length < 64 - fill_ ? length : 64 - fill_;
        std::memcpy(buffer_ + fill_, data, take);
        fill_ += take;
        data += take;
        length -= take;
        // Returning here keeps the partial block; falling through would overwrite it and reset
        // fill_.
        if (fill_ < 64)
            return;
        Block(buffer_);
        fill_ = 0;
    }
    for (; length >= 64; data += 64, length -= 64)
        Block(data);
    std::memcpy(buffer_, data, length);
    // The tail is shorter than 64 bytes, so fill_ stays below 64 between calls and Final has room
    // for its marker byte.
    fill_ = length;
}

void eMD5::Final()
{
    if (final_)
        return;
    // Taken before padding, because the marker changes fill_ and Block increments blocks_.
    const uint64_t bits = (blocks_ * 64 + fill_) * 8;
    buffer_[fill_++] = 0x80;
    // The length needs the last 8 bytes. A 55-byte tail reaches 56 with the marker and still fits
    // in one block, whereas a 56-byte tail reaches 57 and needs a second.
    if (fill_ > 56) {
        std::memset(buffer_ + fill_, 0, 64 - fill_);
        Block(buffer_);
        fill_ = 0;
    }
    std::memset(buffer_ + fill_, 0, 56 - fill_);
    Store32(buffer_ + 56, static_cast<uint32_t>(bits));
    Store32(buffer_ + 60, static_cast<uint32_t>(bits >> 32));
    Block(buffer_);
    fill_ = 0;
    for (int i = 0; i < 4; ++i)
        Store32(digest_ + 4 * i, state_[i]);
    final_ = true;
}

}  // namespace xCrypt
