#pragma once
// A big-mesh ground for tests: 4 × 3 squares of 10 on cells of 10, two
// faces each (square (i, j) has faces 2 (4j + i) and 2 (4j + i) + 1), one
// sub-mesh of positions and one texture set; the vertex at the point (X, Y)
// stands at height (X + Y) / 10 with texture coordinates (X / 40, Y / 30).
//
//     xBigMesh::eBigMesh mesh(20, xTest::kGroundFormat);
//     xTest::MakeTexturedGround(mesh);
#include <cstdint>
#include <cstring>

#include "geometry/matrix44.h"
#include "render/material/render_flags.h"
#include "scene/view/view_big_mesh.h"

namespace xTest {

constexpr uint16_t kGroundFormat = xRender::VF_POSITION | (1u << 4);

inline void MakeTexturedGround(xBigMesh::eBigMesh& mesh)
{
    mesh.Grid().cellSize = 10;
    mesh.GrowVertexBuffer(5 * 4, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const int v = y * 5 + x;
            mesh.Position(v, Vec3(x * 10.0f, y * 10.0f, float(x + y)));
            const float uv[2] = {x * 10.0f / 40, y * 10.0f / 30};
            std::memcpy(mesh.VertexData(v) + 12, uv, sizeof uv);
        }
    for (uint32_t j = 0; j < 3; ++j)
        for (uint32_t i = 0; i < 4; ++i) {
            const uint32_t a = j * 5 + i, b = a + 1, c = a + 5, d = a + 6;
            for (uint32_t v : {a, b, d, a, d, c})
                mesh.Indices().push_back(v);
        }
    mesh.AddSubMesh({kGroundFormat, 0, 24, nullptr});
    mesh.Create();
}

// A parallel projection of the XY window onto the clip square, depth 0.5:
// a camera or shadow transform that sees exactly that window.
inline Matrix44 ClipWindow(float x0, float x1, float y0, float y1)
{
    Matrix44 m;
    for (float& e : m.e)
        e = 0;
    m.e[0] = 2 / (x1 - x0), m.e[12] = -(x1 + x0) / (x1 - x0);
    m.e[5] = 2 / (y1 - y0), m.e[13] = -(y1 + y0) / (y1 - y0);
    m.e[10] = 0.001f, m.e[14] = 0.5f, m.e[15] = 1;
    return m;
}

}  // namespace xTest
