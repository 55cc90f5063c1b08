// The halo view: its block, its visibility eased towards the occlusion
// answer, the direction and constant-size factors, and the paced traces
// without occlusion queries.
#include <gtest/gtest.h>

#include <memory>

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "platform/render_recorder.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/operation_id.h"
#include "render/context/render_random.h"
#include "render/device/render_device.h"
#include "render/effect/occlusion.h"
#include "render/mesh/poly_mesh.h"
#include "render/sprite/sprite.h"
#include "scene/view/view_halo.h"
#include "scene/view/view_halo_layer.h"
#include "tests/support/sdl_text.h"
#include "tests/support/setting_guard.h"
#include "tests/support/throwing_handler.h"

namespace {

// A halo at the origin seen from (0, -50, 50), with occlusion queries on
// the recorder: each frame draws the queued boxes and reads the answer.
class HaloTest : public ::testing::Test {
protected:
    HaloTest() : now_(eQuantImpl::current)
    {
        xRender::xOcclusion::CreateDeviceObjects();
        xRender::cameraPerspective->ViewPortSize(Vec2(640, 480));
        xRender::cameraParallel->ViewPortSize(Vec2(640, 480));
        xRender::cameraPerspective->SetView(Vec3(0, -50, 50), Vec3(0, 0, 0), 0, false);
        context.Add(xRender::L_OCCLUSIONTEST, xRender::eOperationId());
        context.Push();
    }
    ~HaloTest() override
    {
        context.Clear();
        xRender::eContext::Pop();
        xRender::xOcclusion::ReleaseDeviceObjects();
        eQuantImpl::current = now_;
    }
    static std::unique_ptr<eHaloView> Halo(const char* block)
    {
        xTest::eTextReader r(block);
        auto view = std::make_unique<eHaloView>();
        view->Load(r.reader);
        return view;
    }
    // The halo placed by the world matrix; the factor it drew with, 0 when
    // it is not drawn.
    static float Placed(const eHaloView& halo, const Matrix34& world = Matrix34::ID)
    {
        Matrix34 m = world;
        Matrix34* extra = nullptr;
        return halo.GetMatrix(&m, extra) ? m.AxisX().x : 0.0f;
    }
    // The device's answer for the boxes queued so far.
    void Answer(uint32_t pixels)
    {
        auto& layer = *static_cast<xRender::eLayer*>(context.Operation(xRender::L_OCCLUSIONTEST));
        if (layer.NeedRender())
            layer.Render();
        headless.Device().SetQueryAnswer(S_OK, pixels);
        xRender::xOcclusion::Checkup();
    }

    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice headless;
    xRender::eContext context;

private:
    uint32_t now_;
};

TEST_F(HaloTest, ItFadesInAndOutByTheAnswerAndIsNotDrawnWhenGone)
{
    const auto halo = Halo("{screen_occlusion_radius 3}");
    EXPECT_EQ(halo->ScreenOcclusionRadius(), 3.0f);
    EXPECT_EQ(halo->Orientation(), eSpriteView::O_BILLBOARD);
    EXPECT_EQ(halo->Layer(), xRender::L_HALO);
    // Visible: 0.3, 0.6, 0.9, 1, 1.
    for (const float expected : {0.3f, 0.6f, 0.9f, 1.0f, 1.0f}) {
        EXPECT_NEAR(Placed(*halo), expected, 1e-5f);
        Answer(10);
    }
    // Hidden from here: 0.7, 0.4, 0.1, then 0 and not drawn.
    Placed(*halo);
    Answer(0);
    for (const float expected : {0.7f, 0.4f, 0.1f, 0.0f}) {
        EXPECT_NEAR(Placed(*halo), expected, 1e-5f);
        EXPECT_NEAR(halo->Intensity(), expected, 1e-5f);
        Answer(0);
    }
}

// Turned from the camera with "use_direction" a halo is not drawn; facing
// it, it is.
TEST_F(HaloTest, UseDirectionFadesAHaloTurnedAway)
{
    const auto halo = Halo("{use_direction 1}");
    for (int frame = 0; frame < 4; ++frame) {
        Placed(*halo);
        Answer(10);
    }
    Matrix34 away = Matrix34::ID;
    away.AxisX() = Vec3(0, -1, 0);  // towards the camera's side of the halo
    EXPECT_EQ(Placed(*halo, away), 0.0f);
    Matrix34 facing = Matrix34::ID;
    facing.AxisX() = Vec3(0, 1, 0);
    EXPECT_GT(Placed(*halo, facing), 0.0f);
}

// With "constant_size" a halo a quarter of its width beyond the left
// screen edge is drawn at half the strength it has inside the screen on
// the same row (where its size on the screen is the same).
TEST_F(HaloTest, ConstantSizeFadesPastTheScreenEdge)
{
    const auto halo = Halo("{sprite \"glow\"} {constant_size 1}");
    ASSERT_NE(halo->Sprite(), nullptr);
    halo->Sprite()->Create(ePoint2Generic<int>{64, 32},
                           xRender::xSprite::eFormat{{xRender::ST_MANAGED_TEXTURE, 1},
                                                     xRender::xSprite::eSprite::F_VERTEX_COLOR});
    const float half = halo->Sprite()->Width() * 0.5f;
    ASSERT_GT(half, 0.0f);
    const auto onGround = [](float x, float y) {
        Vec3 p = xRender::cameraParallel->Xform(Vec3(x, y, 0));
        return xRender::cameraPerspective->UnXform(p, 0);
    };
    Matrix34 inside = Matrix34::ID;
    inside.Position() = onGround(320, 240);
    for (int frame = 0; frame < 4; ++frame) {
        Placed(*halo, inside);
        Answer(10);
    }
    const float whole = Placed(*halo, inside);
    ASSERT_GT(whole, 0.0f);
    Matrix34 beyond = Matrix34::ID;
    beyond.Position() = onGround(-half / 2, 240);
    EXPECT_NEAR(Placed(*halo, beyond) / whole, 0.5f, 0.01f);
    beyond.Position() = onGround(-2 * half, 240);
    EXPECT_EQ(Placed(*halo, beyond), 0.0f);
}

// Without occlusion queries the centre is traced 15 times a second of
// quant time, starting at the first evaluation; the start is drawn from the
// render generator, never the synchronised one.
TEST(HaloTraces, FifteenASecondOfQuantTime)
{
    const bool culling = xRender::xOcclusion::cullingAvailable;
    xRender::xOcclusion::cullingAvailable = false;
    const uint32_t now = eQuantImpl::current;
    eQuantImpl::current = 1000;
    xRender::cameraPerspective->SetView(Vec3(0, -50, 50), Vec3(0, 0, 0), 0, false);
    const uint32_t synced = xRnd::synced.count;
    xRnd::eRandomizer* const previous = xRnd::randomizer;
    xRnd::randomizer = &xRnd::synced;
    eHaloView halo;
    // No scene: every trace answers visible. Frames of 10 ms over 3
    // seconds; the traces of the second second counted alone.
    uint32_t atSecond = 0, atThird = 0;
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 100)
            atSecond = halo.Traces();
        if (frame == 200)
            atThird = halo.Traces();
        Matrix34 m = Matrix34::ID;
        Matrix34* extra = nullptr;
        halo.GetMatrix(&m, extra);
        eQuantImpl::current += 10;
    }
    EXPECT_EQ(xRnd::synced.count, synced);
    xRnd::randomizer = previous;
    EXPECT_EQ(atThird - atSecond, 15u);
    // The first at the first evaluation, then 15 a second from a start
    // less than one period on.
    EXPECT_GE(halo.Traces(), 45u);
    EXPECT_LE(halo.Traces(), 46u);
    EXPECT_GT(halo.Intensity(), 0.0f);
    xRender::xOcclusion::cullingAvailable = culling;
    eQuantImpl::current = now;
}

}  // namespace
