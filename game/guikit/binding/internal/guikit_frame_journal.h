#pragma once
// The render cache's record of a frame: each batch opening in order, what
// it asked for (sprite, clip, the bounds of its corners) and where its
// quads went (the batch, the batch's quad it began at, how many). Beside
// each opening, in a list of their own read one after the other by the
// driver's calls, what the render driver was given when one whole textured
// quad made it, so that the same call next frame is known at once.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "game/guikit/guikit_gui_records.h"

namespace xRender::xSprite {
class eSprite;
}

namespace Game::Internal {

// What decides where an opening goes; compared bit for bit.
struct OpenKey {
    xRender::xSprite::eSprite* sprite;
    GUI::ClipRect clip;
    float minX, minY, maxX, maxY;
};

// Bit for bit, field by field, so that each is read as it was written.
inline bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

inline bool Same(const OpenKey& a, const OpenKey& b)
{
    return a.sprite == b.sprite && a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.width == b.clip.width &&
           a.clip.height == b.clip.height && SameBits(a.minX, b.minX) && SameBits(a.minY, b.minY) &&
           SameBits(a.maxX, b.maxX) && SameBits(a.maxY, b.maxY);
}

inline bool Same(const GUI::Vertex& a, const GUI::Vertex& b)
{
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.u, b.u) && SameBits(a.v, b.v) &&
           a.color == b.color;
}

// The key of no call: no texture's address with the key's bits.
constexpr uintptr_t kNoCall = ~uintptr_t(0);
// In a call's key: its texture coordinates are not the whole image, and
// kept apart from the record.
constexpr uintptr_t kOwnTexels = 2;
// The texture coordinates of nearly every call.
inline constexpr GUI::Quad kWholeImage{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};

// What the driver was given for one whole textured quad: its texture and
// filtering in the key (the texture lives on: its going forgets the
// record), place, clip and colour; the texture coordinates are the whole
// image unless the key says otherwise. The key is kNoCall while the opening
// beside it is not what such a call makes: its key and first quad (then the
// opening has that one quad when a frame begins). One cache line, aligned,
// so that each sixteen bytes of the record are compared straight from
// memory.
struct alignas(64) DrawCall {
    GUI::Quad position;
    GUI::ClipRect clip;
    GUI::Color color;
    uintptr_t key = kNoCall;
};
static_assert(sizeof(DrawCall) == 64, "a record is one cache line");

// The call as the record holds it, byte for byte, with the texture
// coordinates it was given (uv) against those it had (texels); the quads and
// the clip sixteen bytes at a time (the arguments where they lie, the record
// aligned).
inline bool Same(const DrawCall& call, const GUI::Quad& texels, const GUI::ClipRect& clip, const GUI::Color& color,
                 const GUI::Quad& uv, const GUI::Quad& position)
{
    if (std::memcmp(&call.color, &color, sizeof(GUI::Color)) != 0)
        return false;
#if defined(__SSE2__)
    static_assert(offsetof(DrawCall, position) % 16 == 0 && offsetof(DrawCall, clip) % 16 == 0);
    const auto block = [](const void* at, size_t i) { return _mm_loadu_si128(static_cast<const __m128i*>(at) + i); };
    const auto same = [&](const void* kept, const void* given, size_t i) {
        return _mm_cmpeq_epi8(_mm_load_si128(static_cast<const __m128i*>(kept) + i), block(given, i));
    };
    const auto sameTexels = [&](size_t i) { return _mm_cmpeq_epi8(block(&texels, i), block(&uv, i)); };
    const __m128i place = _mm_and_si128(same(&call.position, &position, 0), same(&call.position, &position, 1));
    const __m128i coordinates = _mm_and_si128(sameTexels(0), sameTexels(1));
    const __m128i all = _mm_and_si128(_mm_and_si128(place, coordinates), same(&call.clip, &clip, 0));
    return _mm_movemask_epi8(all) == 0xFFFF;
#else
    return std::memcmp(&call.position, &position, sizeof(GUI::Quad)) == 0 &&
           std::memcmp(&texels, &uv, sizeof(GUI::Quad)) == 0 &&
           std::memcmp(&call.clip, &clip, sizeof(GUI::ClipRect)) == 0;
#endif
}

struct Opening {
    OpenKey key;
    uint32_t batch = 0;
    uint32_t firstQuad = 0;
    uint32_t quads = 0;
};

}  // namespace Game::Internal
