// A track's pictures drawn by the GL back end, compared with their
// reference images and probed where the colour formulas fix the colour.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "qx_theora/av/av_video_manager.h"
#include "qx_theora/av/internal/av_track.h"
#include "test_paths.h"
#include "tests/qx_theora/av/av_video_host.h"
#include "tests/qx_theora/av/ogg_fixture.h"
#include "tests/qx_theora/qx_test_application.h"
#include "tests/support/gl_required.h"
#include "tests/support/gl_screen.h"
#include "tests/support/manual_clock.h"
#include "tests/support/screen_compare.h"

namespace {

const std::string references = std::string(VARN_TEST_DATA) + "/screens/";

// Clamps first, as an 8-bit target does, so a formula result of 1.07 becomes 255 and a negative
// one 0.
double channel(double value) { return std::fmin(std::fmax(value, 0.0), 1.0) * 255.0; }

// The colour of a bar by the shader's formulas.
uint32_t formulaColour(const uint8_t (&yuv)[3])
{
    // The constants take out the offsets of video-range colour: Y 16 with U and V at 128 gives 0
    // in all three channels, and Y 235 gives 255.
    const double y = yuv[0] / 255.0, u = yuv[1] / 255.0, v = yuv[2] / 255.0;
    const auto r = uint32_t(std::lround(channel(1.164 * y + 1.596 * v - 0.8742)));
    const auto g = uint32_t(std::lround(channel(1.164 * y - 0.3917 * u - 0.8129 * v + 0.5316)));
    const auto b = uint32_t(std::lround(channel(1.164 * y + 2.017 * u - 1.0855)));
    return 0xFF000000u | r << 16 | g << 8 | b;
}

// Compares red, green and blue each on its own and leaves alpha out. The tolerance is inclusive:
// with 4, 0x84 is near 0x80 but 0x85 is not.
bool near(uint32_t actual, uint32_t expected, int tolerance)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int(actual >> shift & 0xFF) - int(expected >> shift & 0xFF)) > tolerance)
            return false;
    return true;
}

TEST(AvTrackGl, BarsDrawnIntoTheTargetMatchTheirPicture)
{
    qxTest::TestApplication application;
    xTest::eManualClock clock;
    // Declared before the device, so it is let go after it.
    xPlatform::eHeld<IDirect3D9> factory(xPlatform::CreateRenderFactory("gl", 512u << 20));
    REQUIRE_GL(factory != nullptr);
    D3DPRESENT_PARAMETERS parameters;
    xPlatform::eHeld<IDirect3DDevice9> device(xTest::OpenGlDevice(factory.get(), 256, &parameters));
    ASSERT_NE(device.get(), nullptr);
    avTest::HostDevice host(device.get());
    av::createVideoManager();
    {
        // The inner scope ends the track before the video manager is released. Inside it the
        // source is declared first, so it outlives the track that reads it.
        avTest::OggOptions options;
        options.bars = true;
        avTest::MemorySource source(avTest::makeOgg(options).bytes);
        av::ManagerImplPosixData track;
        ASSERT_TRUE(track.create(source.source(), av::modeBoth));
        ASSERT_TRUE(track.play());
        // The track draws only its picture, so this colour must still stand in the bars
        // afterwards. The clock has not moved since play, so the picture is the one due at the
        // start.
        device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF102030u, 1.0f, 0);
        device->BeginScene();
        track.render(-1, -1, -1, -1);
        device->EndScene();
        const xTest::eScreen shot = xTest::BackBufferShot(device.get());
        EXPECT_TRUE(xTest::MatchesScreen(shot, references + "qx_theora_track_bars.png", "qx_theora_track_bars"));
        // 64 x 48 fitted into 256 x 256: 32 rows of bars above and below,
        // the target's clear colour there, each bar's colour in its middle.
        EXPECT_EQ(shot.At(128, 10), 0xFF102030u);
        EXPECT_EQ(shot.At(128, 250), 0xFF102030u);
        for (int bar = 0; bar < 4; ++bar) {
            // The picture is scaled by 4 to 256 x 192, so each of the four bars is 64 texels wide,
            // with middles at 32, 96, 160 and 224. Row 128 is the middle of the picture.
            const uint32_t texel = shot.At(uint32_t(32 + bar * 64), 128);
            EXPECT_TRUE(near(texel, formulaColour(avTest::barColours[bar]), 4))
                << bar << ": " << std::hex << texel << " against " << formulaColour(avTest::barColours[bar]);
        }
    }
    av::releaseVideoManager();
}

} // namespace
