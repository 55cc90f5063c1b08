#include <gtest/gtest.h>

#include <vector>

#include "platform/render_recorder.h"
#include "render/device/screen_info.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"

namespace {

using xRender::eD3DModeInfo;
using xRender::screen_info;

// A machine of one adapter whose desktop and modes the test gives.
class ScreenInfo : public ::testing::Test {
protected:
    ScreenInfo() : factory_(new xPlatform::eRecordingFactory()) {}
    ~ScreenInfo() override { factory_->Release(); }

    xPlatform::eRecordingFactory::eAdapter& Adapter() { return factory_->Adapters()[0]; }
    void Machine(D3DDISPLAYMODE desktop, std::vector<D3DDISPLAYMODE> modes)
    {
        Adapter().desktop = desktop;
        Adapter().modes = std::move(modes);
    }
    void Enumerate() { screen_info.Create(factory_, {32, 32}); }
    const std::vector<eD3DModeInfo>& Modes() { return screen_info.DeviceInfo()->modes; }

    xPlatform::eRecordingFactory* factory_;
};

// 16-bit modes first, then by width, height and refresh rate; the desktop
// mode listed is both the current and the windowed mode.
TEST_F(ScreenInfo, ModesAreSortedAndTheDesktopIsCurrent)
{
    Machine({1024, 768, 60, D3DFMT_X8R8G8B8}, {{1024, 768, 75, D3DFMT_X8R8G8B8},
                                               {1024, 768, 60, D3DFMT_X8R8G8B8},
                                               {800, 600, 60, D3DFMT_X8R8G8B8},
                                               {1024, 768, 60, D3DFMT_R5G6B5}});
    Enumerate();
    const struct {
        uint32_t width, refresh, bpp;
        D3DFORMAT format;
    } expected[] = {{1024, 60, 16, D3DFMT_R5G6B5},
                    {800, 60, 32, D3DFMT_X8R8G8B8},
                    {1024, 60, 32, D3DFMT_X8R8G8B8},
                    {1024, 75, 32, D3DFMT_X8R8G8B8}};
    ASSERT_EQ(Modes().size(), std::size(expected));
    for (size_t i = 0; i < Modes().size(); ++i) {
        EXPECT_EQ(Modes()[i].index, static_cast<int32_t>(i));
        EXPECT_EQ(Modes()[i].width, expected[i].width) << i;
        EXPECT_EQ(Modes()[i].refresh, expected[i].refresh) << i;
        EXPECT_EQ(Modes()[i].bpp, expected[i].bpp) << i;
        EXPECT_EQ(Modes()[i].format, expected[i].format) << i;
    }
    const xRender::eD3DDeviceInfo* device = screen_info.DeviceInfo();
    EXPECT_EQ(device->currentMode, 2);
    EXPECT_EQ(device->windowedMode, 2);
    EXPECT_EQ(screen_info.ModeInfo(-1), &Modes()[2]);
    EXPECT_EQ(device->usable, 1u);
    EXPECT_STREQ(device->typeName, "HAL");
    EXPECT_EQ(screen_info.ModeInfo(4), nullptr);
}

// A desktop refresh rate that is not listed gets a copy of its mode at the
// end with the display's rate; the copy keeps the index it came from.
TEST_F(ScreenInfo, AnUnlistedDesktopRateGetsACopy)
{
    Machine({1024, 768, 72, D3DFMT_X8R8G8B8}, {{1024, 768, 60, D3DFMT_X8R8G8B8}, {1280, 1024, 60, D3DFMT_X8R8G8B8}});
    Adapter().displayRefresh = 72;
    Enumerate();
    ASSERT_EQ(Modes().size(), 3u);
    EXPECT_EQ(Modes()[2].refresh, 72u);
    EXPECT_EQ(Modes()[2].index, 0);
    EXPECT_EQ(screen_info.DeviceInfo()->currentMode, 2);
    EXPECT_EQ(screen_info.DeviceInfo()->windowedMode, 2);
}

// A desktop without any such mode gets a windowed mode of its own and a
// full-screen fallback in a format the game can show.
TEST_F(ScreenInfo, ADesktopWithoutModesGetsFallbacks)
{
    Machine({20, 20, 10, D3DFMT_X8R8G8B8}, {{640, 480, 60, D3DFMT_X8R8G8B8}});
    Adapter().displayRefresh = 10;
    Enumerate();
    ASSERT_EQ(Modes().size(), 3u);
    const eD3DModeInfo& windowed = Modes()[1];
    const eD3DModeInfo& fallback = Modes()[2];
    EXPECT_EQ(screen_info.DeviceInfo()->windowedMode, 1);
    EXPECT_EQ(screen_info.DeviceInfo()->currentMode, 2);
    EXPECT_EQ(windowed.width, 20u);
    EXPECT_EQ(windowed.refresh, 10u);
    EXPECT_EQ(windowed.vertexProcessing, D3DCREATE_SOFTWARE_VERTEXPROCESSING);
    EXPECT_EQ(fallback.width, 32u);
    EXPECT_EQ(fallback.height, 32u);
    EXPECT_EQ(fallback.bpp, 32u);
    EXPECT_EQ(fallback.refresh, 0u);
}

// What the capabilities say decides the vertex processing.
TEST_F(ScreenInfo, VertexProcessingFollowsTheCapabilities)
{
    const struct {
        uint32_t devCaps;
        uint32_t shaders;
        uint32_t flags;
    } cases[] = {
        {0, D3DVS_VERSION(3, 0), D3DCREATE_SOFTWARE_VERTEXPROCESSING},
        {D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE, D3DVS_VERSION(2, 0),
         D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE},
        {D3DDEVCAPS_HWTRANSFORMANDLIGHT, D3DVS_VERSION(1, 1), D3DCREATE_HARDWARE_VERTEXPROCESSING},
        {D3DDEVCAPS_HWTRANSFORMANDLIGHT | D3DDEVCAPS_PUREDEVICE, D3DVS_VERSION(0, 9), D3DCREATE_MIXED_VERTEXPROCESSING},
    };
    for (const auto& c : cases) {
        D3DCAPS9 caps = xPlatform::RecorderCaps();
        caps.DevCaps = c.devCaps;
        caps.VertexShaderVersion = c.shaders;
        Adapter().devices[D3DDEVTYPE_HAL] = caps;
        Enumerate();
        EXPECT_EQ(screen_info.ModeInfo(-1)->vertexProcessing, c.flags) << c.devCaps << " " << c.shaders;
    }
}

// The current device is the last usable HAL; a REF device is kept beside.
TEST_F(ScreenInfo, TheCurrentDeviceIsTheHal)
{
    Adapter().devices[D3DDEVTYPE_REF] = xPlatform::RecorderCaps();
    Enumerate();
    const xRender::eD3DAdapterInfo* adapter = screen_info.AdapterInfo();
    ASSERT_EQ(adapter->deviceCount, 2u);
    EXPECT_STREQ(adapter->devices[1].typeName, "REF");
    EXPECT_EQ(adapter->currentDevice, 0u);
}

TEST_F(ScreenInfo, FindMode)
{
    Machine({1024, 768, 60, D3DFMT_X8R8G8B8}, {{800, 600, 60, D3DFMT_X8R8G8B8},
                                               {800, 600, 85, D3DFMT_X8R8G8B8},
                                               {800, 600, 75, D3DFMT_X8R8G8B8},
                                               {1024, 768, 60, D3DFMT_X8R8G8B8}});
    Enumerate();
    EXPECT_EQ(screen_info.FindMode({800, 600}, 32, 0), 2);  // 85 Hz, the highest
    EXPECT_EQ(screen_info.FindMode({800, 600}, 24, 75), 1);
    xTest::eConsoleCapture capture;
    EXPECT_EQ(screen_info.FindMode({800, 600}, 16, 0), 3);
    EXPECT_EQ(capture.Text(), "Can't find video mode : 800x600,0hz,16bpp (screen_info_modes, 61)\n");
}

// The first depth format that fits 16 bits without stencil and that the
// device takes with the format.
TEST_F(ScreenInfo, FindDepthStencilFormat)
{
    const struct {
        std::vector<D3DFORMAT> offered;
        D3DFORMAT found;
    } cases[] = {
        {{D3DFMT_D16, D3DFMT_D24S8, D3DFMT_D24X8}, D3DFMT_D24X8},
        {{D3DFMT_D16, D3DFMT_D24S8}, D3DFMT_D24S8},
        {{D3DFMT_D16, D3DFMT_D32}, D3DFMT_D32},
        {{D3DFMT_D15S1}, D3DFMT_UNKNOWN},
    };
    for (const auto& c : cases) {
        Adapter().depthFormats = c.offered;
        Enumerate();
        EXPECT_EQ(screen_info.FindDepthStencilFormat(D3DFMT_X8R8G8B8), c.found) << c.found;
    }
}

TEST_F(ScreenInfo, MultiSampleSupported)
{
    Adapter().multiSamples[D3DMULTISAMPLE_NONMASKABLE] = 4;
    Enumerate();
    uint32_t levels = 0;
    EXPECT_TRUE(screen_info.MultiSampleSupported(D3DFMT_X8R8G8B8, true, D3DMULTISAMPLE_NONMASKABLE, &levels));
    EXPECT_EQ(levels, 4u);
    EXPECT_FALSE(screen_info.MultiSampleSupported(D3DFMT_X8R8G8B8, true, static_cast<D3DMULTISAMPLE_TYPE>(4), &levels));
}

// A machine whose device types show none of the formats has nothing to
// offer.
TEST_F(ScreenInfo, NoCompatibleDevices)
{
    Adapter().displayFormats.clear();
    EXPECT_EQ(xTest::ErrorTextOf([this] { Enumerate(); }), "No Compatible devices found (screen_info, 226)\n");
}

}  // namespace
