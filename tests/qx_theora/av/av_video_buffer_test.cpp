/*
 * Checks how pictures become textures and a drawn quad, using a device that records calls and
 * keeps texels readable. The manager creates the buffers, finds the device through the host and
 * passes loss and reset on to them. Tests upload planes or a colour table, draw, and then read
 * back the corners, bound textures, render states and shader. The manager must exist before a
 * buffer is made, and releasing it destroys the buffers that are left.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/render_recorder.h"
#include "qx_theora/av/av_video_buffer.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_video_quad.h"
#include "tests/qx_theora/av/av_video_host.h"
#include "tests/qx_theora/qx_test_application.h"

namespace {

using av::internal::QuadVertex;

// A texture's texels as the buffer wrote them (width texels a row).
std::vector<uint32_t> texels(const IDirect3DTexture9* bound)
{
    auto* texture = const_cast<IDirect3DTexture9*>(bound);
    IDirect3DSurface9* surface = nullptr;
    // The call adds a reference to the surface, which the Release at the end gives back.
    EXPECT_TRUE(texture->GetSurfaceLevel(0, &surface));
    D3DSURFACE_DESC desc;
    surface->GetDesc(&desc);
    D3DLOCKED_RECT locked;
    EXPECT_TRUE(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY));
    std::vector<uint32_t> out(size_t(desc.Width) * desc.Height);
    // Copied row by row because the pitch may be larger than the texels of a row.
    for (uint32_t row = 0; row < desc.Height; ++row)
        std::memcpy(&out[size_t(row) * desc.Width], static_cast<uint8_t*>(locked.pBits) + size_t(row) * locked.Pitch,
                    desc.Width * 4);
    surface->UnlockRect();
    surface->Release();
    return out;
}

class AvVideoBuffer : public ::testing::Test {
protected:
    void SetUp() override { manager = av::createVideoManager(); }
    void TearDown() override { av::releaseVideoManager(); }

    // The textures the last draw bound to a stage.
    const IDirect3DTexture9* bound(uint32_t stage) const { return device.GetTexture(stage); }
    std::vector<QuadVertex> lastQuad() const
    {
        // The four corners travel with the draw call itself, so they can be read from its recorded
        // bytes.
        const auto& draw = device.Record().draws.back();
        std::vector<QuadVertex> corners(4);
        EXPECT_EQ(draw.userBytes.size(), sizeof(QuadVertex) * 4);
        std::memcpy(corners.data(), draw.userBytes.data(), sizeof(QuadVertex) * 4);
        return corners;
    }

    qxTest::TestApplication application;
    xPlatform::eRecordingDevice device{1920, 1080};
    avTest::HostDevice host{&device};
    av::VideoManagerDevice* manager = nullptr;
};

TEST_F(AvVideoBuffer, APictureGetsPowerOfTwoTexturesAndFitsTheTargetWithBars)
{
    av::VideoBufferDevice* buffer = manager->createVideoBuffer(320, 240, 320, 240);
    ASSERT_NE(buffer, nullptr);
    EXPECT_TRUE(manager->hostDevice());
    // Each side is rounded up to a power of two: 320 to 512 and 240 to 256. The colour planes need
    // half of that each way.
    EXPECT_EQ(buffer->textureWidth(), 512u);
    EXPECT_EQ(buffer->textureHeight(), 256u);
    const auto& made = device.Record().texturesMade;
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[1].width, 512u);  // Y
    EXPECT_EQ(made[1].height, 256u);
    EXPECT_EQ(made[2].width, 256u);  // U and V
    EXPECT_EQ(made[2].height, 128u);
    EXPECT_EQ(made[3].width, 256u);  // the colour table
    EXPECT_EQ(made[3].height, 1u);

    buffer->draw(-1, -1, -1, -1);
    std::vector<QuadVertex> quad = lastQuad();
    // 1080 / 240 = 4.5 is the smaller scale, so the picture is 1440 wide and starts at (1920 -
    // 1440) / 2 = 240. Each corner is then moved by half a pixel.
    EXPECT_FLOAT_EQ(quad[0].x, 240.5f);
    EXPECT_FLOAT_EQ(quad[0].y, 0.5f);
    EXPECT_FLOAT_EQ(quad[3].x, 1680.5f);
    EXPECT_FLOAT_EQ(quad[3].y, 1080.5f);
    EXPECT_FLOAT_EQ(quad[3].z, 0.5f);
    // The quad covers only the filled part of the texture: 320 / 512 = 0.625 and 240 / 256 =
    // 0.9375.
    EXPECT_FLOAT_EQ(quad[3].u, 0.625f);
    EXPECT_FLOAT_EQ(quad[3].v, 0.9375f);
    EXPECT_EQ(device.GetRenderState(D3DRS_CULLMODE), uint32_t(D3DCULL_NONE));
    EXPECT_EQ(device.GetRenderState(D3DRS_ZFUNC), uint32_t(D3DCMP_ALWAYS));
    EXPECT_EQ(device.GetSamplerState(1, D3DSAMP_ADDRESSU), uint32_t(D3DTADDRESS_CLAMP));
    EXPECT_EQ(device.PixelShader(), reinterpret_cast<uintptr_t>(manager->pixelShader(false)));

    // A rectangle given is filled as it is.
    buffer->draw(10, 20, 100, 50);
    quad = lastQuad();
    EXPECT_FLOAT_EQ(quad[0].x, 10.5f);
    EXPECT_FLOAT_EQ(quad[3].y, 70.5f);
}

TEST(AvVideoFit, TallerTargetsGetBarsAboveAndBelow)
{
    const struct {
        uint32_t frameWidth, frameHeight, targetWidth, targetHeight;
        av::internal::Rect expected;
    } cases[] = {
        {320, 240, 1920, 1080, {240, 0, 1440, 1080}},
        {1920, 1080, 640, 640, {0, 140, 640, 360}},
        {640, 480, 800, 600, {0, 0, 800, 600}},
    };
    for (const auto& c : cases) {
        // The smaller of the two scales wins. For 1920 x 1080 in 640 x 640 it is 1/3, which gives
        // 360 rows and a bar of (640 - 360) / 2 = 140. Equal shapes leave no bars.
        const av::internal::Rect r = av::internal::fitFrame(c.frameWidth, c.frameHeight, c.targetWidth, c.targetHeight);
        EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.frameWidth << "x" << c.frameHeight;
        EXPECT_FLOAT_EQ(r.y, c.expected.y);
        EXPECT_FLOAT_EQ(r.width, c.expected.width);
        EXPECT_FLOAT_EQ(r.height, c.expected.height);
    }
}

TEST_F(AvVideoBuffer, AnUploadRepeatsTheLastColumnAndRow)
{
    av::VideoBufferDevice* buffer = manager->createVideoBuffer(5, 3, 5, 3);
    ASSERT_NE(buffer, nullptr);
    // Each sample tells where it came from: plane 1, row 1, column 2 is 112, or 0x70.
    avTest::Picture picture(5, 3, [](int plane, int x, int y) { return uint8_t(plane * 100 + y * 10 + x); });
    ASSERT_TRUE(buffer->upload(picture.planes));
    buffer->draw(-1, -1, -1, -1);
    // Y in an 8 x 4 texture: three more texels right, one more row.
    const std::vector<uint32_t> y = texels(bound(0));
    ASSERT_EQ(y.size(), 32u);
    EXPECT_EQ(y[0], 0xFF000000u);
    EXPECT_EQ(y[4], 0xFF040404u);
    EXPECT_EQ(y[7], 0xFF040404u);
    // Row 2, column 1 is 21, or 0x15. The texel in row 3, column 6 lies outside the picture and
    // repeats row 2, column 4, which is 24, or 0x18. Without the repeats, filtering at the edge
    // would mix in texels that are not part of the picture.
    EXPECT_EQ(y[8 * 2 + 1], 0xFF151515u);
    EXPECT_EQ(y[8 * 3 + 6], 0xFF181818u);
    // U (red) and V (green) in a 4 x 2 texture: one more pair right.
    const std::vector<uint32_t> uv = texels(bound(1));
    ASSERT_EQ(uv.size(), 8u);
    EXPECT_EQ(uv[0], 0xFF64C800u);
    // The colour planes of a 5 x 3 picture are 3 x 2, halves rounded up, so column 2 is the last
    // real one and column 3 repeats it.
    EXPECT_EQ(uv[4 + 2], 0xFF70D400u);
    EXPECT_EQ(uv[4 + 3], 0xFF70D400u);
    // Planes smaller than the picture are read no further than they go.
    avTest::Picture small(2, 2, [](int, int, int) { return uint8_t(7); });
    EXPECT_TRUE(buffer->upload(small.planes));
}

TEST_F(AvVideoBuffer, TheColourTableSwapsRedAndBlueAndOutlivesALostDevice)
{
    av::VideoBufferDevice* buffer = manager->createVideoBuffer(64, 64, 64, 64);
    ASSERT_NE(buffer, nullptr);
    uint32_t table[256];
    for (uint32_t i = 0; i < 256; ++i)
        table[i] = 0x00010203u + i;
    ASSERT_TRUE(buffer->setColorTable(table));
    EXPECT_EQ(buffer->colorTable()[0], 0x00030201u);
    // Entry 255 is 0x00010203 + 0xFF = 0x00010302 before the swap; red 01 and blue 02 then change
    // places.
    EXPECT_EQ(buffer->colorTable()[255], 0x00020301u);

    // The loss makes the buffer unready. The reset makes its textures again and fills the colour
    // table from the copy the buffer keeps, so the caller need not set it again.
    manager->onDeviceLost();
    EXPECT_FALSE(buffer->ready());
    manager->onDeviceReset();
    ASSERT_TRUE(buffer->ready());
    EXPECT_TRUE(buffer->hasColorTable());
    buffer->draw(-1, -1, -1, -1);
    EXPECT_EQ(device.PixelShader(), reinterpret_cast<uintptr_t>(manager->pixelShader(true)));
    // After the reset the table's texture is the last but one in the device's list.
    const std::vector<uint32_t> uploaded = texels(device.Record().textures.rbegin()[1].texture);
    ASSERT_EQ(uploaded.size(), 256u);
    EXPECT_EQ(uploaded[0], 0x00030201u);
    EXPECT_EQ(uploaded[255], buffer->colorTable()[255]);

    // A null table stops the look-up.
    EXPECT_TRUE(buffer->setColorTable(nullptr));
    buffer->draw(-1, -1, -1, -1);
    EXPECT_EQ(device.PixelShader(), reinterpret_cast<uintptr_t>(manager->pixelShader(false)));
}

TEST_F(AvVideoBuffer, PresentClearsDrawsAndPresentsOnTheHostsDevice)
{
    av::VideoBufferDevice* buffer = manager->createVideoBuffer(32, 32, 32, 32);
    ASSERT_NE(buffer, nullptr);
    // One call does the whole frame: it clears to opaque black, so that the bars are black, then
    // draws within a scene of its own and presents.
    buffer->present(-1, -1, -1, -1);
    const auto& record = device.Record();
    ASSERT_EQ(record.clears.size(), 1u);
    EXPECT_EQ(record.clears[0].color, 0xFF000000u);
    EXPECT_EQ(record.scenesBegun, 1u);
    EXPECT_EQ(record.draws.size(), 1u);
    EXPECT_EQ(record.presents, 1u);
}

TEST_F(AvVideoBuffer, TheManagerIsOneAndKnowsItsBuffers)
{
    // A second create hands back the same manager and only reports the mistake.
    EXPECT_EQ(av::createVideoManager(), manager);
    EXPECT_EQ(application.messages().back(), "Videomanager already initialized");
    av::VideoBufferDevice* first = manager->createVideoBuffer(16, 16, 16, 16);
    av::VideoBufferDevice* second = manager->createVideoBuffer(16, 16, 16, 16);
    EXPECT_EQ(manager->bufferCount(), 2u);
    manager->deleteVideoBuffer(first);
    EXPECT_EQ(manager->bufferCount(), 1u);
    // Built directly and not through createVideoBuffer, so it is not in the manager's list, and
    // deleting it leaves the count alone.
    auto* stray = new av::VideoBufferDevice(*manager, 8, 8, 8, 8);
    manager->deleteVideoBuffer(stray);
    EXPECT_EQ(application.messages().back(), "Videobuffer not found");
    EXPECT_EQ(manager->bufferCount(), 1u);
    (void)second;  // the manager destroys what is left

    // Textures the device refuses fail the buffer.
    device.FailCreations(1);
    EXPECT_EQ(manager->createVideoBuffer(16, 16, 16, 16), nullptr);
    EXPECT_EQ(manager->bufferCount(), 1u);
}

TEST(AvVideoManager, ReleasingWithoutOneIsReported)
{
    qxTest::TestApplication application;
    // With no manager to release, the call only leaves a message.
    av::releaseVideoManager();
    EXPECT_EQ(application.messages().back(), "Videomanager not initialized");
}

} // namespace
