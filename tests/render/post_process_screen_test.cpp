// The bloom as the GL back end draws it: a bright square on a dark screen,
// blurred and blended back over itself at a quarter.
#include <gtest/gtest.h>

#include <string>

#include "render/context/context.h"
#include "render/device/render_device.h"
#include "render/effect/post_process.h"
#include "render/effect/screen_effects.h"
#include "render/sprite/sprite_types.h"
#include "tests/support/library_shaders.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

using namespace xRender;
using xTest::Near;

constexpr uint32_t kSize = 256;

// A square of the colour between the two corners, in clip space.
void Square(float from, float to, eRGBAColor color)
{
    xSprite::eVertex v[4];
    const float corners[4][2] = {{from, from}, {to, from}, {from, to}, {to, to}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = Vec3(corners[i][0], corners[i][1], 0.5f);
        v[i].color = color;
    }
    dev->SetVertexFormat(xSprite::kVertexFormat);
    dev->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, v, sizeof(xSprite::eVertex));
}

TEST(PostProcessScreen, Bloom)
{
    xTest::eGlRenderDevice gl;
    REQUIRE_GL(gl.Factory() != nullptr);
    ASSERT_TRUE(gl.Open(kSize, xTest::kScreenVertexShader, xTest::kColorPixelShader));
    const xTest::eLibraryShaders shaders;
    dev->Init();
    xPostProcess::CreateDeviceObjects();
    {
        eContext context;
        context.Viewport(eRect{0, 0, int(kSize), int(kSize)});
        eContext::Push(&context);
        context.Add(eOperationId("pp_bloom"), OP_NONE);

        dev->BeginScene();
        xPostProcess::SetDefaultTarget();
        dev->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF101010u, 1.0f, 0);
        dev->SetRenderState(D3DRS_ZENABLE, 0);
        dev->SetRenderState(D3DRS_ALPHABLENDENABLE, 0);
        dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        dev->SetVertexShader(reinterpret_cast<uintptr_t>(gl.VertexShader()));
        dev->SetPixelShader(reinterpret_cast<uintptr_t>(gl.PixelShader()));
        Square(-0.25f, 0.25f, eRGBAColor(255, 255, 255, 255));
        dev->EndScene();

        xPostProcess::bloomIntensity = 0.25f;
        context.Render();
        xPostProcess::bloomIntensity = 0;
        eContext::Pop();
    }

    const xTest::eScreen shot = xTest::BackBufferShot(gl.Device());
    // Far from the square the dark stays; inside, three quarters of white
    // over the blurred square's quarter; just outside, the glow shows.
    EXPECT_TRUE(Near(shot.At(4, 4), 16, 16, 16)) << "the corner";
    const uint32_t centre = shot.At(128, 128);
    EXPECT_GT(int(centre & 0xFF), 230) << "the square's centre";
    const uint32_t halo = shot.At(128, 92);
    EXPECT_GT(int(halo & 0xFF), 20) << "just above the square";
    EXPECT_LT(int(halo & 0xFF), 200) << "just above the square";
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/pp_bloom.png", "pp_bloom"));
    xPostProcess::ReleaseDeviceObjects();
}

}  // namespace
