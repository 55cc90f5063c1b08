// The post-process passes: the quad's mapping, target sizes and copies.
#include <gtest/gtest.h>

#include "render/device/render_device.h"
#include "render/effect/post_process.h"
#include "render/surface/surface.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRender;

// Runs the post-process helpers on a headless device and reads back the shader constants and
// recorded calls that reach it. State set through dev is cached, so a test calls ApplyChanges
// before it looks at the device.
class PostProcess : public testing::Test {
protected:
    xPlatform::eRecordingDevice& Device() { return headless.Device(); }

    // Declared before the device, so it is constructed first and destroyed last.
    xTest::eThrowingHandlerGuard guard;
    eHeadlessDevice headless;
};

// The half-texel offset follows the rectangle's size, not the source's.
TEST_F(PostProcess, TheQuadMapsOntoARectangle)
{
    const struct {
        // Vertex values are x scale, x offset, y scale, y offset. Here the rectangle is 32 wide in
        // a 64 source: scale 32/64 = 0.5, offset 16/64 + 0.5/32 = 0.265625.
        eRect rect;
        ePoint2Generic<int> size;
        float vertex[4], pixel[2];
    } cases[] = {
        {{16, 8, 48, 40}, {64, 64}, {0.5f, 0.265625f, 0.5f, 0.140625f}, {0.015625f, 0.015625f}},
        {{0, 0, 64, 32}, {64, 32}, {1, 0.5f / 64, 1, 0.5f / 32}, {0.5f / 64, 0.5f / 32}},
    };
    for (const auto& c : cases) {
        xPostProcess::SetQuadRect(c.rect, c.size);
        // The constants wait in the cache for shaders to draw with.
        dev->SetVertexShader(1);
        dev->SetPixelShader(1);
        dev->ApplyChanges();
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(Device().VertexConstant(4)[i], c.vertex[i]) << i;
        EXPECT_FLOAT_EQ(Device().PixelConstant(3)[0], c.pixel[0]);
        EXPECT_FLOAT_EQ(Device().PixelConstant(3)[1], c.pixel[1]);
        EXPECT_FLOAT_EQ(Device().PixelConstant(3)[2], 0);
    }
}

TEST_F(PostProcess, TargetsAtAFractionOfTheScreen)
{
    EXPECT_EQ(xPostProcess::Divided({800, 600}, 4).x, 200);
    EXPECT_EQ(xPostProcess::Divided({800, 600}, 4).y, 150);
    // Odd sizes round down: 801 / 2 gives 400.
    EXPECT_EQ(xPostProcess::Divided({801, 599}, 2).x, 400);
    // A divisor of zero leaves the size as it is.
    EXPECT_EQ(xPostProcess::Divided({801, 599}, 0).y, 599);
    eSurface* target = xPostProcess::CreateTargetTexture(xPostProcess::Divided({800, 600}, 4), D3DFMT_A8R8G8B8);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Size().x, 200);
    EXPECT_EQ(target->Size().y, 150);
    ASSERT_NE(target->Texture(), nullptr);
    target->Release();
    // A zero width gives null, not an empty surface.
    EXPECT_EQ(xPostProcess::CreateTargetTexture({0, 16}, D3DFMT_A8R8G8B8), nullptr);
}

TEST_F(PostProcess, CopyOntoItselfDoesNothing)
{
    eSurface* target = xPostProcess::CreateTargetTexture({16, 16}, D3DFMT_A8R8G8B8);
    ASSERT_NE(target, nullptr);
    // Drops whatever creating the target recorded, so the checks below see the copies alone.
    Device().ClearRecord();
    xPostProcess::Copy(target, target, nullptr, nullptr);
    // The shader is a non-null dummy that must not be dereferenced.
    xPostProcess::Copy(target, target, reinterpret_cast<IDirect3DPixelShader9*>(1), nullptr);
    // Sends anything still cached, so a texture left set by a copy would show in the record.
    dev->ApplyChanges();
    EXPECT_TRUE(Device().Record().draws.empty());
    EXPECT_TRUE(Device().Record().renderTargets.empty());
    EXPECT_TRUE(Device().Record().textures.empty());
    target->Release();
}

}  // namespace
