// A chrome ball drawn by the GL back end with the envmap kind and a cube
// environment: each pixel shows the face its reflected ray meets, the ray
// turned about the interpolated normal in the vertex stage. Seen from in
// front, the middle reflects the face behind the viewer (-z), the sides
// the faces they turn to (+x right, -x left, +y up, -y down) and the rim
// the face behind the ball (+z). Each face is one colour with its first
// rows' first half darker, which shows how the face lies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "render/context/layer.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/surface/surface.h"
#include "render/surface/texture.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/library_shaders.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;
using namespace xRender::xMaterial;

constexpr uint32_t kSize = 256;
constexpr uint32_t kEdge = 8;
// +x red, -x green, +y blue, -y yellow, +z magenta, -z cyan.
constexpr uint32_t kFaces[6] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFFFF00FFu, 0xFF00FFFFu};

struct eVertex {
    float x, y, z;
    float nx, ny, nz;
    D3DCOLOR color;
};

// The six faces, each its colour, darker in the first half of its first
// half of rows.
eSurface* CubeOfFaces()
{
    IDirect3DTexture9* cube = nullptr;
    if (!dev->CreateCubeTexture(kEdge, 1, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &cube))
        return nullptr;
    for (uint32_t face = 0; face < 6; ++face) {
        IDirect3DSurface9* surface = nullptr;
        if (!cube->GetCubeMapSurface(face, 0, &surface))
            continue;
        D3DLOCKED_RECT locked;
        surface->LockRect(&locked, nullptr, 0);
        for (uint32_t row = 0; row < kEdge; ++row) {
            auto* line = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(locked.pBits) + row * locked.Pitch);
            for (uint32_t x = 0; x < kEdge; ++x)
                line[x] = row < kEdge / 2 && x < kEdge / 2 ? 0xFF000000u | ((kFaces[face] >> 1) & 0x7F7F7F) : kFaces[face];
        }
        surface->UnlockRect();
        surface->Release();
    }
    return eSurface::FromDXTexture(cube, {int(kEdge), int(kEdge)}, true);
}

// A disc of radius 0.8 whose normals are a half sphere's facing the
// viewer, in rings about its middle.
std::vector<eVertex> Ball()
{
    constexpr int kRings = 24, kSegments = 48;
    const auto at = [](int ring, int segment) {
        const float r = 0.99f * float(ring) / kRings, a = 6.2831855f * float(segment) / kSegments;
        const float c = std::cos(a), s = std::sin(a);
        return eVertex{0.8f * r * c, 0.8f * r * s, 0.5f, r * c, r * s, -std::sqrt(1 - r * r), 0xFF000000u};
    };
    std::vector<eVertex> triangles;
    for (int ring = 0; ring < kRings; ++ring)
        for (int segment = 0; segment < kSegments; ++segment) {
            const eVertex a = at(ring, segment), b = at(ring + 1, segment), c = at(ring + 1, segment + 1),
                          d = at(ring, segment + 1);
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    return triangles;
}

uint32_t At(const xTest::eScreen& shot, float x, float y)
{
    const int px = std::clamp(int((x + 1.0f) * 0.5f * kSize), 0, int(kSize) - 1);
    const int py = std::clamp(int((1.0f - y) * 0.5f * kSize), 0, int(kSize) - 1);
    return shot.texels[size_t(py) * kSize + size_t(px)] & 0xFFFFFFu;
}

TEST(EnvmapScreen, ACubeEnvironmentShowsTheFaceEachReflectedRayMeets)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    xTest::eLibraryShaders shaders;
    dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    dev->SetVertexShaderConstant(9, identity, 4);
    // The eye in front of the ball.
    const float eye[4] = {0, 0, -1, 1};
    dev->SetVertexShaderConstant(6, eye, 1);

    eSurface* cube = CubeOfFaces();
    ASSERT_NE(cube, nullptr);
    eMaterial* m = Create("envmap");
    m->Texture(eTexture(cube), 1);
    const std::vector<eVertex> ball = Ball();
    ePrimitive p;
    p.layer = eLayerId(static_cast<eLayerDescription*>(eOperationDescription::Find("entity_opaque")));
    (void)p.layer.operator->();
    p.vertexFormat = VF_POSITION | VF_NORMAL | VF_COLOR1;
    p.params = P_VCOLOR;
    m->SetupPrimitive(p);
    p.params &= ~P_HAZE;
    EXPECT_EQ(p.passCount, 1);
    m->RenderBegin(p.params);
    m->PassBegin(0, p);
    dev->SetVertexFormat(p.vertexFormat);
    dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, uint32_t(ball.size() / 3), ball.data(), sizeof(eVertex));
    m->PassEnd(0, p);
    m->RenderEnd(p.params);
    ReleaseReference(m);
    cube->Release();

    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // Filtered between a face's light and dark texels: its channels alone.
    const auto shows = [&](float x, float y, int face) -> testing::AssertionResult {
        const uint32_t seen = At(shot, x, y);
        for (int c = 0; c < 3; ++c) {
            const uint32_t channel = (seen >> (8 * c)) & 0xFF;
            if (((kFaces[face] >> (8 * c)) & 0xFF) != 0 ? channel < 0x60 : channel > 0x20)
                return testing::AssertionFailure() << "face " << face << ": " << std::hex << seen;
        }
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(shows(0.6f, 0.0f, 0)) << "the right side, +x";
    EXPECT_TRUE(shows(-0.6f, 0.0f, 1)) << "the left side, -x";
    EXPECT_TRUE(shows(0.0f, 0.6f, 2)) << "above, +y";
    EXPECT_TRUE(shows(0.0f, -0.6f, 3)) << "below, -y";
    EXPECT_TRUE(shows(0.785f, 0.0f, 4)) << "the rim, +z";
    EXPECT_TRUE(shows(0.0f, 0.0f, 5)) << "the middle, -z";
    EXPECT_EQ(At(shot, 0.95f, 0.95f), 0u) << "beside the ball";
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/envmap_cube_ball.png",
                                     "envmap_cube_ball"));
}

}  // namespace
