#include <gtest/gtest.h>

#include "render/light/internal/shadow_map.h"
#include "render/light/shadow.h"
#include "render/light/shadow_device.h"
#include "library_shaders.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"

namespace {

using xRender::xInternal::ShadowMap;

// Every caster shader of the map builds on GL for each shadow type: the
// pixel pair and each named geometry type's vertex variants.
TEST(ShadowScreen, CasterShadersBuild)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(64, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    const int savedType = xRender::xShadow::type;
    for (const int type : {1, 3}) {
        xRender::xShadow::type = type;
        xRender::xShadow::Startup();
        const auto& map = ShadowMap();
        EXPECT_NE(map.target, nullptr) << type;
        for (const auto* shader : map.pixelShaders)
            EXPECT_NE(shader, nullptr) << type;
        for (int g = 0; g < 16; ++g)
            for (const auto& byOpaque : map.vertexShaders[g])
                for (const auto& bySmooth : byOpaque)
                    for (const auto* shader : bySmooth)
                        EXPECT_NE(shader, nullptr) << type << " " << g;
        xRender::xShadow::ReleaseDeviceObjects();
    }
    xRender::xShadow::type = savedType;
}

}  // namespace
