#include <gtest/gtest.h>

#include "base/set.h"
#include "render/device/render_device.h"

namespace {

using xRender::dev;

TEST(eHeadlessDevice, PublishesItselfForItsLifetime)
{
    xRender::eRenderDevice* before = dev;
    {
        xRender::eHeadlessDevice outer;
        ASSERT_NE(dev, nullptr);
        xRender::eRenderDevice* published = dev;
        {
            xRender::eHeadlessDevice inner;
            EXPECT_NE(dev, published);
        }
        EXPECT_EQ(dev, published);
    }
    EXPECT_EQ(dev, before);
}

// What a draw sent: the states changed (the cache sends the last changed
// first) and the constants, and the draw with the shaders and targets in
// force at the time.
TEST(eHeadlessDevice, RecordsWhatADrawSent)
{
    xRender::eHeadlessDevice headless;
    const float color[4] = {1, 0.5f, 0.25f, 1};
    const float matrix[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    dev->SetSamplerState(1, D3DSAMP_MAGFILTER, 2);
    dev->SetSamplerState(1, D3DSAMP_ADDRESSU, 3);
    dev->SetVertexShader(0x10);
    dev->SetPixelShader(0x20);
    dev->SetVertexShaderConstant(4, matrix, 2);
    dev->SetPixelShaderConstant(11, color, 1);
    dev->SetPaintTargets(4);
    dev->SetBaseVertexIndex(6);
    dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 24, 30, 12);
    dev->SetPaintTargets(0);

    const xPlatform::eDeviceRecord& r = headless.Device().Record();
    ASSERT_EQ(r.samplerStates.size(), 2u);
    EXPECT_EQ(r.samplerStates[1].stage, 1u);
    EXPECT_EQ(r.samplerStates[1].state, D3DSAMP_MAGFILTER);
    EXPECT_EQ(r.samplerStates[0].value, 3u);
    EXPECT_EQ(headless.Device().GetSamplerState(1, D3DSAMP_MAGFILTER), 2u);
    EXPECT_EQ(headless.Device().GetSamplerState(0, D3DSAMP_MAGFILTER), 0u);
    ASSERT_EQ(r.vertexConstants.size(), 1u);
    EXPECT_EQ(r.vertexConstants[0].firstRegister, 4u);
    EXPECT_EQ(r.vertexConstants[0].values, std::vector<float>(matrix, matrix + 8));
    ASSERT_EQ(r.pixelConstants.size(), 1u);
    EXPECT_EQ(r.pixelConstants[0].firstRegister, 11u);
    EXPECT_EQ(r.pixelConstants[0].values, std::vector<float>(color, color + 4));
    ASSERT_EQ(r.primitives.size(), 1u);
    const auto& p = r.primitives[0];
    EXPECT_EQ(p.type, D3DPT_TRIANGLELIST);
    EXPECT_EQ(p.baseVertex, 6);
    EXPECT_EQ(p.vertexCount, 24u);
    EXPECT_EQ(p.startIndex, 30u);
    EXPECT_EQ(p.primitiveCount, 12u);
    EXPECT_EQ(p.vertexShader, 0x10u);
    EXPECT_EQ(p.pixelShader, 0x20u);
    EXPECT_EQ(p.paintTargets, 4u);
    EXPECT_EQ(r.paintTargets, (std::vector<uint32_t>{4, 0}));

    headless.Device().ClearRecord();
    EXPECT_TRUE(headless.Device().Record().primitives.empty());
    EXPECT_EQ(headless.Device().GetSamplerState(1, D3DSAMP_ADDRESSU), 3u);
}

TEST(eHeadlessDevice, UnknownFormatCreatesNothing)
{
    xRender::eHeadlessDevice headless;
    IDirect3DTexture9* texture = nullptr;
    EXPECT_FALSE(dev->CreateTexture(8, 8, 1, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED, &texture, true));
    EXPECT_EQ(texture, nullptr);
}

}  // namespace

namespace {

// "r_mipbias" reaches stages 0 to 2 as the float's bits with the next
// draw after it changes; stage 3 keeps its bias.
TEST(eHeadlessDevice, TheMipBiasSettingAppliesToTheFirstThreeStages)
{
    auto* bias = static_cast<xSet::eSet<float>*>(xSet::Search("r_mipbias", &typeid(float)));
    ASSERT_NE(bias, nullptr);
    EXPECT_EQ(bias->Value(), 0.0f);
    xRender::eHeadlessDevice headless;
    *bias = 0.5f;
    bias->OnChanged();
    dev->ApplyChanges();
    const uint32_t bits = 0x3F000000u;
    const auto& states = headless.Device().Record().samplerStates;
    ASSERT_EQ(states.size(), 3u);
    for (uint32_t stage = 0; stage < 3; ++stage) {
        EXPECT_EQ(states[2 - stage].stage, stage);
        EXPECT_EQ(states[2 - stage].state, D3DSAMP_MIPMAPLODBIAS);
        EXPECT_EQ(states[2 - stage].value, bits);
        EXPECT_EQ(headless.Device().GetSamplerState(stage, D3DSAMP_MIPMAPLODBIAS), bits);
    }
    EXPECT_EQ(headless.Device().GetSamplerState(3, D3DSAMP_MIPMAPLODBIAS), 0u);
    *bias = 0.0f;
    bias->OnChanged();
}

}  // namespace
