#pragma once
// A quad's four engine vertices kept by the words that vary (place x and y,
// colour, s and t), and written out whole into a mesh: the depth 0 and the
// normal (0, 0, 1) are the same in every vertex the cache makes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "render/sprite/sprite_types.h"

namespace Game::Internal {

// The five varying words of each of four vertices, vertex after vertex.
struct PackedQuad {
    uint32_t words[20];
};

constexpr size_t kPackedVertexWords = 5;
constexpr uint32_t kOneBits = 0x3F800000u;  // 1.0f

static_assert(sizeof(xRender::xSprite::eVertex) == 9 * sizeof(uint32_t), "a vertex is nine words, unpadded");

// One vertex's words into its place in a packed quad.
inline void PackVertex(const xRender::xSprite::eVertex& vertex, PackedQuad& quad, size_t index)
{
    uint32_t* out = quad.words + kPackedVertexWords * index;
    std::memcpy(&out[0], &vertex.position.x, sizeof(float));
    std::memcpy(&out[1], &vertex.position.y, sizeof(float));
    std::memcpy(&out[2], &vertex.color, sizeof(uint32_t));
    std::memcpy(&out[3], &vertex.s, sizeof(float));
    std::memcpy(&out[4], &vertex.t, sizeof(float));
}

// The count quads' engine vertices, four each, written whole at out.
inline void UnpackQuads(const PackedQuad* quads, size_t count, xRender::xSprite::eVertex* out)
{
    unsigned char* to = reinterpret_cast<unsigned char*>(out);
#if defined(__SSE2__)
    // Four vertices are nine sixteen-byte blocks; each block is one of the
    // quad's five loaded blocks with the constant words put in.
    const __m128i low2 = _mm_set_epi32(0, 0, -1, -1);
    const __m128i high2 = _mm_set_epi32(-1, -1, 0, 0);
    const __m128i low3 = _mm_set_epi32(0, -1, -1, -1);
    const __m128i high1 = _mm_set_epi32(-1, 0, 0, 0);
    const __m128i low1 = _mm_set_epi32(0, 0, 0, -1);
    const __m128i high3 = _mm_set_epi32(-1, -1, -1, 0);
    const __m128i one1 = _mm_set_epi32(0, 0, int(kOneBits), 0);
    const __m128i one2 = _mm_set_epi32(0, int(kOneBits), 0, 0);
    const __m128i one3 = _mm_set_epi32(int(kOneBits), 0, 0, 0);
    const __m128i one0 = _mm_set_epi32(0, 0, 0, int(kOneBits));
    for (size_t q = 0; q < count; ++q, to += 144) {
        const __m128i* in = reinterpret_cast<const __m128i*>(quads[q].words);
        const __m128i a = _mm_loadu_si128(in + 0);  // x0 y0 c0 s0
        const __m128i b = _mm_loadu_si128(in + 1);  // t0 x1 y1 c1
        const __m128i c = _mm_loadu_si128(in + 2);  // s1 t1 x2 y2
        const __m128i d = _mm_loadu_si128(in + 3);  // c2 s2 t2 x3
        const __m128i e = _mm_loadu_si128(in + 4);  // y3 c3 s3 t3
        __m128i* block = reinterpret_cast<__m128i*>(to);
        _mm_storeu_si128(block + 0, _mm_and_si128(a, low2));                     // x0 y0 0 0
        _mm_storeu_si128(block + 1, _mm_or_si128(_mm_and_si128(a, high2), one1));  // 0 1 c0 s0
        _mm_storeu_si128(block + 2, _mm_and_si128(b, low3));                     // t0 x1 y1 0
        _mm_storeu_si128(block + 3, _mm_or_si128(_mm_and_si128(b, high1), one2));  // 0 0 1 c1
        _mm_storeu_si128(block + 4, c);                                          // s1 t1 x2 y2
        _mm_storeu_si128(block + 5, one3);                                       // 0 0 0 1
        _mm_storeu_si128(block + 6, d);                                          // c2 s2 t2 x3
        _mm_storeu_si128(block + 7, _mm_and_si128(e, low1));                     // y3 0 0 0
        _mm_storeu_si128(block + 8, _mm_or_si128(_mm_and_si128(e, high3), one0));  // 1 c3 s3 t3
    }
#else
    for (size_t q = 0; q < count; ++q) {
        for (size_t i = 0; i < 4; ++i, to += sizeof(xRender::xSprite::eVertex)) {
            const uint32_t* in = quads[q].words + kPackedVertexWords * i;
            const uint32_t words[9] = {in[0], in[1], 0u, 0u, 0u, kOneBits, in[2], in[3], in[4]};
            std::memcpy(to, words, sizeof(words));
        }
    }
#endif
}

}  // namespace Game::Internal
