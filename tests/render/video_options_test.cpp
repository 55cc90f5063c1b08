#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "base/event.h"
#include "loombase/options.h"
#include "platform/render_recorder.h"
#include "render/device/device_startup.h"
#include "render/device/filter_options.h"
#include "render/device/gamma_control.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "render/device/screen_options.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/console_capture.h"

namespace {

using xRender::eGammaRamp;
using xRender::eGBCControl;
using xRender::eScreenOptions;
using xRender::screen;
using xRender::screen_options;

// A desktop that keeps the gamma ramps set on it.
class eGammaHost : public xRender::eScreenHost {
public:
    bool InFront(const xPlatform::eWindow*) override { return true; }
    void SetGammaRamp(xPlatform::eWindow*, const eGammaRamp& ramp) override { ramps.push_back(ramp); }
    std::vector<eGammaRamp> ramps;
};

// The sizes event 11018 asked for.
class eWindowSizes : public eEventable {
public:
    eWindowSizes() { SetHandler(11018); }
    void HandleEvent(eEvent& event) override
    {
        sizes.push_back(static_cast<const xRender::eScreenSize*>(event.Data())->size);
    }
    std::vector<ePoint2Generic<int>> sizes;
};

// The screen over a recording machine with a device, its options reached
// as the options screens reach them.
class VideoOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The library's own hooks, put back when the case ends.
        for (size_t m = 0; m < kModules; ++m)
            saved_[m] = xRender::SetDeviceHooks(static_cast<xRender::eDeviceModule>(m), {});
        factory_ = new xPlatform::eRecordingFactory();
        auto& adapter = factory_->Adapters()[0];
        adapter.modes = {{800, 600, 60, D3DFMT_X8R8G8B8},  {1024, 768, 60, D3DFMT_X8R8G8B8},
                         {1024, 768, 85, D3DFMT_R5G6B5},   {1024, 768, 75, D3DFMT_X8R8G8B8},
                         {1280, 1024, 60, D3DFMT_X8R8G8B8}};
        adapter.multiSamples = {{D3DMULTISAMPLE_NONMASKABLE, 4}, {static_cast<D3DMULTISAMPLE_TYPE>(4), 1}};
        screen.Host(&host_);
        screen.Create(factory_);
        xRender::eWindowCreated created(nullptr);
        eEvent(21, &created).Send();
        ASSERT_NE(screen.D3D(), nullptr);
    }
    void TearDown() override
    {
        screen.Destroy();
        for (const char* key : {"video/gamma", "video/brightness", "video/contrast"})
            Set(key, 1.0f);
        options_.ApplyChanges(true);
        screen.Host(nullptr);
        screen_options = eScreenOptions();
        xRender::g_disableFullScreen = false;
        Set("video/anisotropy", string("off"));
        Set("video/texture_filtering", string("bilinear"));
        for (size_t m = 0; m < kModules; ++m)
            xRender::SetDeviceHooks(static_cast<xRender::eDeviceModule>(m), saved_[m]);
    }

    template <class T>
    bool Set(const char* path, const T& value)
    {
        xRix::eValue boxed;
        xRix::Pack(value, &boxed);
        return xRix::xService::Set(&options_, path, boxed, &typeid(T));
    }
    template <class T>
    T Get(const char* path)
    {
        xRix::eValue boxed;
        EXPECT_TRUE(xRix::xService::Get(&options_, path, &boxed, &typeid(T))) << path;
        T value{};
        xRix::Unpack(&value, boxed);
        return value;
    }
    xPlatform::eRecordingDevice& Device() { return static_cast<xPlatform::eRecordingDevice&>(*screen.D3D()); }
    int32_t CurrentMode() { return xRender::screen_info.DeviceInfo()->currentMode; }

    static constexpr size_t kModules = static_cast<size_t>(xRender::eDeviceModule::Count);
    xPlatform::eRecordingFactory* factory_ = nullptr;
    eGammaHost host_;
    eOptions options_;
    xRender::eDeviceHooks saved_[kModules];
};

// A size read picks the highest-refresh 32-bit mode of that size; a size
// no mode has, or text that is no size, keeps the current mode with the
// mode list's warning.
TEST_F(VideoOptions, AResolutionIsReadThroughTheModes)
{
    const auto& modes = xRender::screen_info.DeviceInfo()->modes;
    const struct {
        const char* text;
        const char* warning;
        uint32_t width, refresh;
    } cases[] = {
        {"1024x768", "", 1024, 75},
        {"800x600", "", 800, 60},
        {"640x480", "Can't find video mode : 640x480,0hz,32bpp (screen_info_modes, 61)\n", 1024, 60},
        {"wide", "Can't find video mode : 0x0,0hz,32bpp (screen_info_modes, 61)\n", 1024, 60},
    };
    for (const auto& c : cases) {
        screen_options.changeFlags = 0;
        xTest::eConsoleCapture capture;
        ASSERT_TRUE(Set("video/screen/resolution", string(c.text))) << c.text;
        EXPECT_EQ(capture.Text(), c.warning) << c.text;
        const xRender::eD3DModeInfo& mode = modes[static_cast<size_t>(screen_options.modeIndex)];
        EXPECT_EQ(mode.width, c.width) << c.text;
        EXPECT_EQ(mode.refresh, c.refresh) << c.text;
        EXPECT_EQ(mode.bpp, 32u) << c.text;
        EXPECT_EQ(screen_options.changeFlags, eScreenOptions::ModeChanged) << c.text;
    }
    Set("video/screen/resolution", string("1280x1024"));
    EXPECT_EQ(Get<string>("video/screen/resolution"), "1280x1024");
}

// What an apply does: a changed mode resizes the window or sets the mode
// in full screen; a change of vertical sync or multisampling resizes the
// window to the size it has, or asks for a reset in full screen.
TEST_F(VideoOptions, ApplyCarriesOutWhatChanged)
{
    const struct {
        bool fullScreen;  // before the change
        const char* path;
        bool on;
        bool resized, reset, modeSet;
    } cases[] = {
        {false, "video/screen/vertical_sync", true, true, false, false},
        {true, "video/screen/vertical_sync", true, false, true, false},
        {true, "video/screen/full_screen", false, true, false, false},
        {false, "video/screen/full_screen", true, false, false, true},
    };
    for (const auto& c : cases) {
        screen_options = eScreenOptions();
        screen_options.fullScreen = c.fullScreen;
        screen_options.changeFlags = 0;
        ASSERT_TRUE(Set(c.path, c.on)) << c.path;
        const size_t resets = Device().Record().resets.size();
        eWindowSizes sizes;
        options_.ApplyChanges(false);
        EXPECT_EQ(sizes.sizes.size(), c.resized ? 1u : 0u) << c.path << c.fullScreen;
        if (c.resized) {
            EXPECT_EQ(sizes.sizes[0].x, 1024);
            EXPECT_EQ(sizes.sizes[0].y, 768);
        }
        EXPECT_EQ((screen.Flags() & xRender::eScreen::ResetRequested) != 0, c.reset) << c.path << c.fullScreen;
        EXPECT_EQ(Device().Record().resets.size(), resets + (c.modeSet ? 1u : 0u)) << c.path << c.fullScreen;
        if (c.modeSet) {
            EXPECT_TRUE(screen.FullScreen());
        }
        EXPECT_EQ(screen_options.changeFlags, 0) << c.path << c.fullScreen;
        ASSERT_TRUE(screen.GetReady());
    }
}

TEST_F(VideoOptions, CancelledChangesAreDropped)
{
    Set("video/screen/vertical_sync", true);
    eWindowSizes sizes;
    options_.ApplyChanges(true);
    EXPECT_TRUE(sizes.sizes.empty());
    EXPECT_EQ(screen_options.changeFlags, 0);
    // The same value again is no change.
    Set("video/screen/vertical_sync", true);
    EXPECT_EQ(screen_options.changeFlags, 0);
}

TEST_F(VideoOptions, FullScreenCanBeKeptOff)
{
    xRender::g_disableFullScreen = true;
    Set("video/screen/full_screen", true);
    EXPECT_FALSE(screen_options.fullScreen);
    EXPECT_FALSE(Get<bool>("video/screen/full_screen"));
}

// Multisampling by name, case-blind, among the types the device shows;
// the quality levels only for the custom type, within the device's.
TEST_F(VideoOptions, AntialiasingByName)
{
    ASSERT_TRUE(Set("video/screen/antialiasing/mode", string("4X")));
    EXPECT_EQ(screen_options.antialiasingMode, 4u);
    EXPECT_EQ(screen_options.changeFlags & eScreenOptions::ResetNeeded, eScreenOptions::ResetNeeded);
    EXPECT_EQ(Get<string>("video/screen/antialiasing/mode"), "4x");
    EXPECT_FALSE(Set("video/screen/antialiasing/quality", 2));

    xTest::eConsoleCapture capture;
    Set("video/screen/antialiasing/mode", string("32x"));
    EXPECT_EQ(capture.Text(), "mode: unknown choice \"32x\" (video_options, 41)\n");
    EXPECT_EQ(screen_options.antialiasingMode, 4u);

    Set("video/screen/antialiasing/mode", string("Custom"));
    ASSERT_EQ(screen_options.antialiasingMode, 1u);
    for (const auto& [read, kept] : {std::pair{2, 2u}, {9, 3u}, {-1, 0u}}) {
        Set("video/screen/antialiasing/quality", read);
        EXPECT_EQ(screen_options.antialiasingQuality, kept) << read;
    }
}

// The two filters follow the two choices, named without regard to case;
// an unknown name keeps the choice with a warning.
TEST_F(VideoOptions, FilteringGivesTheFilters)
{
    const struct {
        const char* filtering;
        const char* anisotropy;
        int filteringValue, anisotropyValue;
        D3DTEXTUREFILTERTYPE mip, min;
        const char* warning;
    } cases[] = {
        {"trilinear", "8x", 2, 8, D3DTEXF_LINEAR, D3DTEXF_ANISOTROPIC, ""},
        {"bilinear", "off", 1, 0, D3DTEXF_POINT, D3DTEXF_LINEAR, ""},
        {"TriLinear", "16X", 2, 16, D3DTEXF_LINEAR, D3DTEXF_ANISOTROPIC, ""},
        {"quadlinear", "OFF", 2, 0, D3DTEXF_LINEAR, D3DTEXF_LINEAR,
         "texture_filtering: unknown choice \"quadlinear\" (video_options, 41)\n"},
        {"none", "3x", 0, 0, D3DTEXF_POINT, D3DTEXF_LINEAR,
         "anisotropy: unknown choice \"3x\" (video_options, 41)\n"},
    };
    for (const auto& c : cases) {
        xTest::eConsoleCapture capture;
        Set("video/texture_filtering", string(c.filtering));
        Set("video/anisotropy", string(c.anisotropy));
        EXPECT_EQ(capture.Text(), c.warning) << c.filtering;
        EXPECT_EQ(xRender::texture_filtering, c.filteringValue) << c.filtering;
        EXPECT_EQ(xRender::anisotropy, c.anisotropyValue) << c.anisotropy;
        EXPECT_EQ(xRender::mip_filter, c.mip) << c.filtering;
        EXPECT_EQ(xRender::min_filter, c.min) << c.anisotropy;
    }
    EXPECT_EQ(Get<string>("video/texture_filtering"), "none");
}

// The base ramp of the control: entry i is i * 256.
eGammaRamp BaseRamp()
{
    eGammaRamp base;
    for (size_t i = 0; i < 256; ++i)
        base.red[i] = base.green[i] = base.blue[i] = static_cast<uint16_t>(i * 256);
    return base;
}

// Neutral choices keep the base within 1/255 of full scale; brightness
// 3.0 adds 0.2 of full scale before the top clamps.
TEST_F(VideoOptions, TheRampOfTheChoices)
{
    const eGammaRamp base = BaseRamp();
    const eGammaRamp neutral = eGBCControl::Build(base, 1.0f, 1.0f, 1.0f);
    const eGammaRamp bright = eGBCControl::Build(base, 1.0f, 3.0f, 1.0f);
    const eGammaRamp gamma = eGBCControl::Build(base, 2.0f, 1.0f, 1.0f);
    const eGammaRamp flat = eGBCControl::Build(base, 1.0f, 1.0f, 0.6f);
    for (size_t i = 0; i < 256; ++i) {
        EXPECT_LE(std::abs(neutral.red[i] - base.red[i]), 257) << i;
        EXPECT_LE(std::abs(neutral.blue[i] - base.blue[i]), 257) << i;
        const int raised = std::min(base.green[i] + 13107, 65535);
        EXPECT_LE(std::abs(bright.green[i] - raised), 1) << i;
        EXPECT_GE(gamma.red[i], neutral.red[i]) << i;
    }
    // Contrast pulls the ends toward the middle.
    EXPECT_NEAR(flat.red[0], 13107, 1);
    EXPECT_LT(flat.red[255], 65535 * 0.81);
    EXPECT_EQ(gamma.red[0], 0);
}

// A change sets the ramp of all three on the window at once, each kept in
// its range; cancelling and the screen going put the base back.
TEST_F(VideoOptions, GammaReachesTheWindowAndCancelRestores)
{
    ASSERT_TRUE(Set("video/brightness", 3.0f));
    ASSERT_EQ(host_.ramps.size(), 1u);
    const eGammaRamp base = BaseRamp();
    EXPECT_EQ(host_.ramps[0].red, eGBCControl::Build(base, 1.0f, 3.0f, 1.0f).red);
    Set("video/gamma", 5.0f);
    Set("video/contrast", 0.1f);
    EXPECT_EQ(Get<float>("video/gamma"), 2.0f);
    EXPECT_EQ(Get<float>("video/contrast"), 0.6f);
    ASSERT_EQ(host_.ramps.size(), 3u);
    EXPECT_EQ(host_.ramps[2].blue, eGBCControl::Build(base, 2.0f, 3.0f, 0.6f).blue);

    // A value past the range that clamps to the one in force is no change.
    Set("video/gamma", 7.0f);
    EXPECT_EQ(host_.ramps.size(), 3u);

    options_.ApplyChanges(false);
    EXPECT_EQ(host_.ramps.size(), 3u);
    options_.ApplyChanges(true);
    ASSERT_EQ(host_.ramps.size(), 4u);
    EXPECT_EQ(host_.ramps[3].green, base.green);
    options_.ApplyChanges(true);
    EXPECT_EQ(host_.ramps.size(), 4u);

    Set("video/contrast", 1.2f);
    screen.Destroy();
    ASSERT_EQ(host_.ramps.size(), 6u);
    EXPECT_EQ(host_.ramps[5].red, base.red);
    screen.Destroy();
    EXPECT_EQ(host_.ramps.size(), 6u);
}

}  // namespace
