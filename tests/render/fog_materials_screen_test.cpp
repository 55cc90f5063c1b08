// The fog map darkening what the material kinds draw in the world, on the
// GL back end: a map dark on its left half and revealed on its right laid
// over the screen, and three rows drawn fogged through it: a mesh of the
// simple material, a ground of the vertex-colour material and a textured
// sprite. Each row keeps its colour where the map is revealed and falls to
// 1 - r_fogAmount of it where the map is dark.
#include <gtest/gtest.h>

#include <string>

#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/fog.h"
#include "render/effect/internal/fog_maps.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/material/render_flags.h"
#include "render/surface/surface.h"
#include "render/surface/surface_iterator.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/library_shaders.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;
using namespace xRender::xMaterial;

constexpr uint32_t kSize = 256;

struct eVertex {
    float x, y, z;
    D3DCOLOR color;
    float u, v;
};

// A surface of the size, each column in its colour.
eSurface* Filled(int width, int height, uint32_t (*colour)(int x))
{
    auto* surface = new eSurface({width, height}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    eSurfaceIterator texel(surface);
    for (int y = 0; y < height; ++y) {
        texel(0, y);
        for (int x = 0; x < width; ++x, ++texel)
            texel.RGBA(colour(x));
    }
    return surface;
}

// The fog map stands in for the device's own maps for the scope, laid over
// the screen: world x, y in -1..1 to map u, v in 0..1.
class eScreenFogmap {
public:
    explicit eScreenFogmap(eSurface* map)
        : map_(map), instant_(xFog::xInternal::maps.instant), merged_(xFog::xInternal::maps.merged),
          transform_(xFog::xInternal::maps.worldToFogmap)
    {
        xFog::xInternal::maps.instant = xFog::xInternal::maps.merged = map;
        Matrix44 m = Matrix44::ID;
        m.e[0] = m.e[5] = 0.5f;
        m.e[12] = m.e[13] = 0.5f;
        xFog::xInternal::maps.worldToFogmap = m;
    }
    ~eScreenFogmap()
    {
        xFog::xInternal::maps.instant = instant_;
        xFog::xInternal::maps.merged = merged_;
        xFog::xInternal::maps.worldToFogmap = transform_;
        map_->Release();
    }
    eScreenFogmap(const eScreenFogmap&) = delete;
    eScreenFogmap& operator=(const eScreenFogmap&) = delete;

private:
    eSurface* map_;
    eSurface* instant_;
    eSurface* merged_;
    Matrix44 transform_;
};

// One fogged row of the kind from the top (row 0 of three), its texture in
// slot 0 when given.
void Row(const char* kind, int row, D3DCOLOR colour, eSurface* texture)
{
    eMaterial* m = Create(kind);
    if (texture != nullptr)
        m->Texture(eTexture(texture), 0);
    m->Filtering(false);
    ePrimitive p;
    p.vertexFormat = VF_POSITION | VF_COLOR1 | (texture != nullptr ? (1u << 4) : 0u);
    p.params = P_VCOLOR;
    m->SetupPrimitive(p);
    p.params &= ~P_HAZE;
    P_FOGOFWAR_TYPE.Set(p.params, 1);
    const float top = 0.9f - 0.6f * float(row), bottom = top - 0.4f;
    const eVertex quad[] = {{-0.9f, top, 0.5f, colour, 0, 0},
                            {0.9f, top, 0.5f, colour, 1, 0},
                            {-0.9f, bottom, 0.5f, colour, 0, 1},
                            {0.9f, bottom, 0.5f, colour, 1, 1}};
    m->RenderBegin(p.params);
    m->PassBegin(0, p);
    dev->SetVertexFormat(p.vertexFormat);
    dev->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(eVertex));
    m->PassEnd(0, p);
    m->RenderEnd(p.params);
    ReleaseReference(m);
}

TEST(FogMaterialsScreen, MeshGroundAndSpriteDarkenAlike)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const eScreenFogmap fog(Filled(8, 8, [](int x) { return x < 4 ? 0xFF000000u : 0xFFFFFFFFu; }));
    eSurface* sprite = Filled(4, 4, [](int) { return 0xFF40C0F0u; });

    dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u, 1.0f, 0);
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev->SetRenderState(D3DRS_ZENABLE, 0);
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    dev->SetVertexShaderConstant(9, identity, 4);
    Row("simple", 0, 0xFFC86432u, nullptr);
    Row("vertex_color", 1, 0xFF32C864u, nullptr);
    Row("simple", 2, 0xFFFFFFFFu, sprite);
    sprite->Release();

    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // Where the map is dark r_fogAmount (0.7) of the colour is gone.
    const struct {
        const char* name;
        uint32_t y;
        int r, g, b;
    } rows[] = {{"mesh", 40, 200, 100, 50}, {"ground", 118, 50, 200, 100}, {"sprite", 195, 64, 192, 240}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(xTest::Near(shot.At(220, row.y), row.r, row.g, row.b));
        EXPECT_TRUE(xTest::Near(shot.At(36, row.y), int(row.r * 0.3f + 0.5f), int(row.g * 0.3f + 0.5f),
                                int(row.b * 0.3f + 0.5f)));
    }
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/fog_materials.png",
                                     "fog_materials"));
}

}  // namespace
