// The picture side drawn by the GL back end and read back.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "qx_theora/av/av_video_buffer.h"
#include "qx_theora/av/av_video_manager.h"
#include "tests/qx_theora/av/av_video_host.h"
#include "tests/qx_theora/qx_test_application.h"
#include "tests/support/gl_required.h"
#include "tests/support/gl_screen.h"

namespace {

// The colour the shader's formulas give a flat picture, 0..255.
struct Rgb {
    double r, g, b;
};
Rgb formulas(int y8, int u8, int v8)
{
    const double y = y8 / 255.0, u = u8 / 255.0, v = v8 / 255.0;
    const auto clamp = [](double c) { return std::fmin(std::fmax(c, 0.0), 1.0) * 255.0; };
    return {clamp(1.164 * y + 1.596 * v - 0.8742), clamp(1.164 * y - 0.3917 * u - 0.8129 * v + 0.5316),
            clamp(1.164 * y + 2.017 * u - 1.0855)};
}

class AvVideoGl : public ::testing::Test {
protected:
    void SetUp() override
    {
        factory.reset(xPlatform::CreateRenderFactory("gl", 512u << 20));
        REQUIRE_GL(factory != nullptr);
        device.reset(xTest::OpenGlDevice(factory.get(), 256, &parameters));
        ASSERT_NE(device.get(), nullptr);
        host = std::make_unique<avTest::HostDevice>(device.get());
        manager = av::createVideoManager();
    }
    void TearDown() override
    {
        if (manager != nullptr)
            av::releaseVideoManager();
    }
    // A flat picture drawn over the whole back buffer, and the texel in its middle.
    uint32_t drawFlat(av::VideoBufferDevice* buffer, int y, int u, int v)
    {
        avTest::Picture picture(64, 48, [&](int plane, int, int) { return uint8_t(plane == 0 ? y : plane == 1 ? u : v); });
        EXPECT_TRUE(buffer->upload(picture.planes));
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF102030u, 1.0f, 0);
        device->BeginScene();
        buffer->draw(0, 0, 256, 256);
        device->EndScene();
        return xTest::BackBufferShot(device.get()).At(128, 128);
    }

    qxTest::TestApplication application;
    xPlatform::eHeld<IDirect3D9> factory;
    D3DPRESENT_PARAMETERS parameters;
    xPlatform::eHeld<IDirect3DDevice9> device;
    std::unique_ptr<avTest::HostDevice> host;
    av::VideoManagerDevice* manager = nullptr;
};

void expectColour(uint32_t texel, const Rgb& expected, double tolerance)
{
    EXPECT_NEAR(double(texel >> 16 & 0xFF), expected.r, tolerance) << std::hex << texel;
    EXPECT_NEAR(double(texel >> 8 & 0xFF), expected.g, tolerance) << std::hex << texel;
    EXPECT_NEAR(double(texel & 0xFF), expected.b, tolerance) << std::hex << texel;
}

TEST_F(AvVideoGl, FlatPicturesGiveTheFormulasColour)
{
    av::VideoBufferDevice* buffer = manager->createVideoBuffer(64, 48, 64, 48);
    ASSERT_NE(buffer, nullptr);
    const struct {
        int y, u, v;
    } cases[] = {{128, 128, 128}, {81, 90, 240}, {145, 54, 34}, {41, 240, 110}, {16, 128, 128}, {235, 128, 128}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << ", " << c.u << ", " << c.v);
        expectColour(drawFlat(buffer, c.y, c.u, c.v), formulas(c.y, c.u, c.v), 1.0);
    }
}

TEST_F(AvVideoGl, TheColourTableMapsEachChannel)
{
    av::VideoBufferDevice* buffer = manager->createVideoBuffer(64, 48, 64, 48);
    ASSERT_NE(buffer, nullptr);
    // Red inverted, green halved, blue kept, as the host writes its entries
    // (red in the low byte).
    uint32_t table[256];
    for (uint32_t i = 0; i < 256; ++i)
        table[i] = (255 - i) | (i / 2) << 8 | i << 16;
    ASSERT_TRUE(buffer->setColorTable(table));
    const Rgb plain = formulas(128, 128, 128);
    // The look-up filters between two entries: allow one step more.
    expectColour(drawFlat(buffer, 128, 128, 128), {255 - plain.r, plain.g / 2, plain.b}, 2.0);
}

} // namespace

namespace {

// Without a host's device the module makes its own and brings it back
// after a loss.
TEST(AvVideoOwnDevice, ALostDeviceIsResetAtThePresentWithItsTextures)
{
    qxTest::TestApplication application;
    xPlatform::eHeld<IDirect3D9> probe(xPlatform::CreateRenderFactory("gl", 512u << 20));
    REQUIRE_GL(probe != nullptr);
    probe.reset();
    av::VideoManagerDevice* manager = av::createVideoManager();
    av::VideoBufferDevice* buffer = manager->createVideoBuffer(64, 48, 64, 48);
    ASSERT_NE(buffer, nullptr);
    EXPECT_FALSE(manager->hostDevice());
    avTest::Picture picture(64, 48, [](int, int, int) { return uint8_t(128); });
    ASSERT_TRUE(buffer->upload(picture.planes));
    buffer->present(-1, -1, -1, -1);
    xPlatform::ForceCooperativeLevel(*manager->device(), D3DERR_DEVICENOTRESET);
    buffer->present(-1, -1, -1, -1);
    EXPECT_EQ(manager->device()->TestCooperativeLevel(), D3D_OK);
    EXPECT_TRUE(buffer->ready());
    // Still lost: the present waits for the device to come back.
    xPlatform::ForceCooperativeLevel(*manager->device(), D3DERR_DEVICELOST);
    buffer->present(-1, -1, -1, -1);
    EXPECT_TRUE(buffer->ready());
    xPlatform::ForceCooperativeLevel(*manager->device(), D3D_OK);
    av::releaseVideoManager();
}

} // namespace
