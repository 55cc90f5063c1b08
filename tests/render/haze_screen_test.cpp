// The haze as the GL back end draws it: a ground plane seen at a low
// angle fades from its own colour near the eye into the haze colour far
// away. The draw goes through the render device with a small shader that
// reads the haze's registers as every hazed material does.
#include <gtest/gtest.h>

#include <cmath>

#include "render/context/camera.h"
#include "render/context/primitive.h"
#include "render/context/shader_setup.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "test_paths.h"
#include "tests/support/gl_render_device.h"
#include "tests/support/gl_required.h"
#include "tests/support/screen_compare.h"

namespace {

constexpr uint32_t kSize = 256;
const eRGBAColor kGround(90, 140, 60, 255);

// World position to the screen through c9..c12; the eye (c6) and the haze
// parameters (c4) go on to the pixels.
constexpr const char* kVertexShader = R"(out vec4 vColor;
out vec3 vWorld;
out vec3 vEye;
out vec4 vHaze;
void main()
{
    vec4 p = vec4(iPosition.xyz, 1.0);
    gl_Position = vec4(dot(p, vc[9]), dot(p, vc[10]), dot(p, vc[11]), dot(p, vc[12]));
    vColor = iColor0;
    vWorld = iPosition.xyz;
    vEye = vc[6].xyz;
    vHaze = vc[4];
}
)";
// Linear fog by distance: full colour up to start, the haze colour (c11)
// from end on.
constexpr const char* kPixelShader = R"(in vec4 vColor;
in vec3 vWorld;
in vec3 vEye;
in vec4 vHaze;
void main()
{
    float f = saturate((vHaze.y - distance(vWorld, vEye)) * vHaze.x);
    oColor = vec4(mix(pc[11].rgb, vColor.rgb, f), 1.0);
}
)";

struct eVertex {
    float x, y, z;
    D3DCOLOR color;
};

uint32_t Argb(const eRGBAColor& c) { return 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

class HazeScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedCamera_ = *xRender::cameraPerspective;
        savedHaze_ = xRender::haze;
    }
    void TearDown() override
    {
        *xRender::cameraPerspective = savedCamera_;
        xRender::haze = savedHaze_;
    }

    // The pixel a world point lands on.
    static uint32_t At(const xTest::eScreen& shot, const Vec3& world)
    {
        const Vec3 s = xRender::cameraPerspective->Xform(world);
        const auto x = static_cast<uint32_t>((s.x + 1) / 2 * kSize);
        const auto y = static_cast<uint32_t>((1 - s.y) / 2 * kSize);
        return shot.At(x, y);
    }

    xTest::eGlRenderDevice gl_;

private:
    xRender::eCamera savedCamera_;
    xRender::eHaze savedHaze_;
};

TEST_F(HazeScreen, GroundFadesIntoTheHaze)
{
    REQUIRE_GL(gl_.Factory() != nullptr);
    ASSERT_TRUE(gl_.Open(kSize, kVertexShader, kPixelShader));
    // Haze from 60 to 180 for a camera 100 from its look-at point (no push).
    xRender::haze = xRender::eHaze();
    xRender::haze.MinEnd(180);
    xRender::haze.MinStart(60);
    xRender::haze.Enable(true);
    xRender::eCamera& camera = *xRender::cameraPerspective;
    camera.DisableUpdate(true);
    camera.WideScreenCorrect(false);
    camera.NearZOverride(0);
    camera.FarZOverride(0);
    camera.FOV(1.134464f);
    camera.ViewPortSize(Vec2(kSize, kSize));
    camera.Position(Vec3(0, 0, 0));
    camera.Distance(100);
    camera.YawAngle(0);
    camera.ViewAngle(0.34906584f);  // 20 degrees
    camera.DisableUpdate(false);
    camera.Update(nullptr);
    ASSERT_FLOAT_EQ(camera.FarZ(), 180);  // the haze's end caps the far plane

    // Beyond the far plane lies the haze colour itself.
    xRender::dev->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, Argb(xRender::haze.Color()), 1, 0);
    xRender::dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    xRender::dev->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
    xRender::dev->SetVertexShader(reinterpret_cast<uintptr_t>(gl_.VertexShader()));
    xRender::dev->SetPixelShader(reinterpret_cast<uintptr_t>(gl_.PixelShader()));
    xRender::SetupShaderViewProjection(camera);
    xRender::SetupShaderCamera(nullptr);
    const xRender::ePrimitive ground;
    xRender::haze.On(ground);
    ASSERT_TRUE(xRender::haze.On());
    const D3DCOLOR c = Argb(kGround);
    const eVertex quad[6] = {{-400, -400, 0, c}, {400, -400, 0, c}, {400, 80, 0, c},
                             {-400, -400, 0, c}, {400, 80, 0, c},   {-400, 80, 0, c}};
    xRender::dev->SetVertexFormat(0x5);
    xRender::dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, quad, sizeof(eVertex));
    xRender::haze.Off();
    const xTest::eScreen shot = xTest::BackBufferShot(gl_.Device());

    // Nearer than the start: the ground's own colour; the sky and what lies
    // past the end: the haze colour; between, the two mixed by distance.
    EXPECT_EQ(shot.At(kSize / 2, kSize - 2), Argb(kGround));
    EXPECT_EQ(shot.At(kSize / 2, 2), Argb(xRender::haze.Color()));
    const Vec3 middle(0, 10, 0);
    const float f = (180 - std::sqrt((middle - camera.Origin()).Norm2())) / 120;
    const uint32_t mixed = At(shot, middle);
    EXPECT_NEAR(int(mixed >> 16 & 0xFF), 180 + (90 - 180) * f, 3) << std::hex << mixed;
    EXPECT_NEAR(int(mixed >> 8 & 0xFF), 190 + (140 - 190) * f, 3) << std::hex << mixed;
    EXPECT_NEAR(int(mixed & 0xFF), 210 + (60 - 210) * f, 3) << std::hex << mixed;
    EXPECT_TRUE(xTest::MatchesScreen(shot, std::string(VARN_TEST_DATA) + "/screens/haze_ground.png", "haze_ground"));
}

}  // namespace
