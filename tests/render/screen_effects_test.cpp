// The screen effects: inert at strength 0, their target sizes, and what a
// frame without their material does.
#include <gtest/gtest.h>

#include "io/repository.h"
#include "render/context/context.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/effect/screen_effects.h"
#include "render/material/material.h"
#include "render/material/shader.h"
#include "render/surface/surface.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;
using namespace xRender::xPostProcess;

bool Same(ePoint2Generic<int> a, ePoint2Generic<int> b) { return a.x == b.x && a.y == b.y; }

// A context of the given size holding the effect; the library's shaders.
class ScreenEffects : public testing::Test {
protected:
    // The members are built before this body runs, so the device already stands when the shaders
    // are started.
    ScreenEffects()
    {
        xIo::xRepository::Mount(xIo::eFileName(VARN_SHADER_DIR), "/shader/", 0);
        xShader::Init();
        eContext::Push(&context);
    }
    // The effect strengths are globals that outlive the fixture, so they are reset here or the
    // next test would start with an effect switched on. The context is emptied before it is
    // popped, and the device goes last, with the members.
    ~ScreenEffects() override
    {
        context.Clear();
        eContext::Pop();
        bloomIntensity = 0;
        glowIntensity = 0;
        refractionEnabled = false;
        xShader::Release();
        xIo::xRepository::Clear();
    }
    template <class T>
    T* Added(const char* name, int width = 1024, int height = 768)
    {
        // Set before Add, because the glow already has its target once it is added and so needs
        // the size by then.
        context.Viewport(eRect{0, 0, width, height});
        const eOperationId id(name);
        context.Add(id, OP_NONE);
        // Null when the operation found is not a T, which is why the tests assert on the result
        // before using it.
        return dynamic_cast<T*>(context.Find(id));
    }
    // True when nothing has been recorded since the last ClearRecord. ApplyChanges comes first so
    // that state changes still pending are recorded and counted too.
    bool Silent()
    {
        dev->ApplyChanges();
        const auto& r = headless.Device().Record();
        return r.draws.empty() && r.renderStates.empty() && r.textures.empty() && r.renderTargets.empty() &&
               r.clears.empty();
    }

    xTest::eThrowingHandlerGuard guard;
    // Member order matters: the setting is in place before the device is made, and the context is
    // destroyed before the device.
    xTest::eSetting<int> psVersion{"r_psVersion", 0};
    eHeadlessDevice headless;
    eContext context;
};

TEST_F(ScreenEffects, BloomWaitsForItsIntensity)
{
    auto* bloom = Added<eOp_Bloom>("pp_bloom", 1280, 1024);
    ASSERT_NE(bloom, nullptr);
    headless.Device().ClearRecord();
    context.Render();
    EXPECT_TRUE(Silent());
    EXPECT_EQ(bloom->TargetA(), nullptr);

    // The target is made by the first Render with a strength, at a quarter of the viewport: 1280 x
    // 1024 gives 320 x 256.
    bloomIntensity = 0.25f;
    context.Render();
    ASSERT_NE(bloom->TargetA(), nullptr);
    EXPECT_TRUE(Same(bloom->TargetA()->Size(), {320, 256}));
    EXPECT_FALSE(headless.Device().Record().draws.empty());
}

TEST_F(ScreenEffects, GlowTargetsArePowersOfTwo)
{
    // A side is divided by the scale and rounded up to a power of two: 1280 / 8 = 160 gives 256,
    // and 4 / 8 gives 1, never 0.
    const struct {
        eRect rect;
        float scale;
        ePoint2Generic<int> size;
    } cases[] = {
        {{0, 0, 1024, 768}, 8, {128, 128}},
        {{0, 0, 1280, 1024}, 8, {256, 128}},
        {{0, 0, 8, 4}, 8, {1, 1}},
        {{0, 0, 1000, 100}, 4, {256, 32}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Same(GlowTargetSize(c.rect, c.scale), c.size)) << c.rect.right << "x" << c.rect.bottom;

    glowIntensity = 1;
    auto* glow = Added<eLayerGlow>("glow", 1280, 1024);
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(glow->TargetA(), nullptr);
    EXPECT_TRUE(Same(glow->TargetA()->Size(), {256, 128}));
}

// Without luminous materials the glow collects nothing and draws nothing.
TEST_F(ScreenEffects, AFrameWithoutLuminousMaterialsDoesNotGlow)
{
    // The glow has strength and the frame has a primitive, so a count of 0 comes from the plain
    // material and not from an idle effect or an empty frame.
    glowIntensity = 1;
    context.Add(L_OPAQUE, OP_NONE);
    auto* glow = Added<eLayerGlow>("glow");
    ASSERT_NE(glow, nullptr);
    auto* plain = new xMaterial::eMaterial;
    auto* p = new ePrimitive;
    p->layer = L_OPAQUE;
    p->Material(plain, false);
    p->Insert();
    ReleaseReference(plain);
    headless.Device().ClearRecord();
    glow->Render();
    EXPECT_EQ(glow->Glowing(), 0u);
    dev->ApplyChanges();
    EXPECT_TRUE(headless.Device().Record().draws.empty());
}

TEST_F(ScreenEffects, MotionBlurAndRefractionOff)
{
    // A negative amount counts as off, just like 0, and no history surface is made for either.
    for (const float amount : {0.0f, -0.5f}) {
        xTest::eSetting<float> blur("r_blurAmount", amount);
        auto* motion = Added<eOp_MotionBlur>("pp_motion_blur");
        ASSERT_NE(motion, nullptr);
        headless.Device().ClearRecord();
        motion->Process();
        EXPECT_TRUE(Silent()) << amount;
        EXPECT_EQ(motion->History(), nullptr);
    }
    // Being enabled is not enough: with r_psVersion at 0 and no primitive inserted, the layer does
    // not ask to be rendered.
    refractionEnabled = true;
    auto* refraction = Added<eLayerRefraction>("refraction");
    ASSERT_NE(refraction, nullptr);
    EXPECT_FALSE(refraction->NeedRender());
}

}  // namespace
