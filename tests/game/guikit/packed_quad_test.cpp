// The render cache's packed vertices: what is written out into a mesh is
// each vertex whole, byte for byte as built field by field, and nothing
// past the quads asked for.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "game/guikit/binding/internal/guikit_packed_quad.h"

namespace {

using Game::Internal::PackedQuad;
using xRender::xSprite::eVertex;

// A vertex as the cache builds one, from distinct words; some of them
// corner cases of float bits (negative zero, a quiet NaN, a denormal).
eVertex Built(uint32_t seed)
{
    const float special[] = {-0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min()};
    eVertex v;
    v.position = Vec3(seed % 7 == 3 ? special[seed % 3] : float(seed) + 0.25f, -float(seed) - 0.5f, 0.0f);
    v.normal = Vec3(0.0f, 0.0f, 1.0f);
    v.color = eRGBAColor(uint8_t(seed), uint8_t(seed * 3), uint8_t(seed * 7), uint8_t(0x40 + seed));
    v.s = float(seed) / 3.0f;
    v.t = seed % 5 == 1 ? special[(seed + 1) % 3] : 1.0f - float(seed) / 9.0f;
    return v;
}

TEST(PackedQuad, WritesEveryVertexWholeAndNothingPastTheQuads)
{
    for (size_t count : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(7), size_t(64)}) {
        SCOPED_TRACE(count);
        std::vector<PackedQuad> packed(count);
        std::vector<eVertex> expected(4 * count);
        for (size_t i = 0; i < 4 * count; ++i) {
            expected[i] = Built(uint32_t(i + 1));
            Game::Internal::PackVertex(expected[i], packed[i / 4], i % 4);
        }
        // One vertex of guard on each side, filled with a pattern.
        std::vector<unsigned char> out((4 * count + 2) * sizeof(eVertex), 0xA5);
        Game::Internal::UnpackQuads(packed.data(), count, reinterpret_cast<eVertex*>(out.data() + sizeof(eVertex)));
        for (size_t i = 0; i < 4 * count; ++i)
            EXPECT_EQ(std::memcmp(out.data() + (i + 1) * sizeof(eVertex), &expected[i], sizeof(eVertex)), 0)
                << "vertex " << i;
        for (size_t b = 0; b < sizeof(eVertex); ++b) {
            EXPECT_EQ(out[b], 0xA5) << "before, byte " << b;
            EXPECT_EQ(out[out.size() - 1 - b], 0xA5) << "after, byte " << b;
        }
    }
}

}  // namespace
