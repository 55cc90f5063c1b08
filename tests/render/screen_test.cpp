#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/global_module.h"
#include "loombase/console_script.h"
#include "io/repository.h"
#include "platform/render_recorder.h"
#include "render/bitmap/bitmap.h"
#include "render/device/device_startup.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "render/device/screen_options.h"
#include "render/surface/surface.h"
#include "render/surface/surface_format.h"
#include "render/surface/texture.h"
#include "support/console_capture.h"
#include "support/temp_folder.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"

namespace {

using xRender::screen;

// Everything that happens around a device's reset, in order.
std::vector<std::string> happened;

class eEventLog : public eEventable {
public:
    eEventLog()
    {
        for (uint32_t id : {11016u, 11017u, 11019u, 11020u})
            SetHandler(id);
    }
    void HandleEvent(eEvent& event) override { happened.push_back(std::to_string(static_cast<uint32_t>(event))); }
};

// A desktop that answers as the test says.
class eTestHost : public xRender::eScreenHost {
public:
    bool InFront(const xPlatform::eWindow*) override { return inFront; }
    void Wait(uint32_t milliseconds) override
    {
        waited += milliseconds;
        if (onWait)
            onWait();
    }
    void PumpOne(xPlatform::eWindow*) override { ++pumped; }

    bool inFront = true;
    uint32_t waited = 0;
    int pumped = 0;
    std::function<void()> onWait;
};

// The screen over a recording machine, its device made as the main window
// would make it.
class Screen : public ::testing::Test {
protected:
    void SetUp() override
    {
        happened.clear();
        factory_ = new xPlatform::eRecordingFactory();
        screen.Host(&host_);
        // The library's own hooks, put back when the case ends.
        for (size_t m = 0; m < kModules; ++m)
            saved_[m] = xRender::SetDeviceHooks(static_cast<xRender::eDeviceModule>(m), {});
    }
    void TearDown() override
    {
        screen.Destroy();
        screen.Host(nullptr);
        xRender::screen_options = xRender::eScreenOptions();
        for (size_t m = 0; m < kModules; ++m)
            xRender::SetDeviceHooks(static_cast<xRender::eDeviceModule>(m), saved_[m]);
    }
    void Start()
    {
        screen.Create(factory_);
        xRender::eWindowCreated created(nullptr);
        eEvent(21, &created).Send();
        ASSERT_NE(screen.D3D(), nullptr);
    }
    xPlatform::eRecordingDevice& Device() { return static_cast<xPlatform::eRecordingDevice&>(*screen.D3D()); }
    bool SetCurrentMode(bool force = false) { return screen.SetMode(*xRender::screen_info.ModeInfo(-1), force); }

    static constexpr size_t kModules = static_cast<size_t>(xRender::eDeviceModule::Count);
    xPlatform::eRecordingFactory* factory_ = nullptr;
    eTestHost host_;
    xRender::eDeviceHooks saved_[kModules];
};

TEST_F(Screen, TheWindowMakesAWindowedDeviceAtTheCurrentMode)
{
    Start();
    ASSERT_EQ(factory_->Creations().size(), 1u);
    const auto& made = factory_->Creations()[0];
    EXPECT_EQ(made.type, D3DDEVTYPE_HAL);
    EXPECT_EQ(made.behaviourFlags, D3DCREATE_HARDWARE_VERTEXPROCESSING | D3DCREATE_PUREDEVICE | D3DCREATE_FPU_PRESERVE);
    EXPECT_EQ(made.parameters.BackBufferWidth, 1024u);
    EXPECT_EQ(made.parameters.BackBufferHeight, 768u);
    EXPECT_EQ(made.parameters.BackBufferCount, 1u);
    EXPECT_EQ(made.parameters.Windowed, 1u);
    EXPECT_EQ(made.parameters.EnableAutoDepthStencil, 0u);
    EXPECT_NE(xRender::dev, nullptr);
    EXPECT_EQ(xRender::dev->Device(), screen.D3D());
    EXPECT_FALSE(screen.SoftwareVP());

    // Sent to the screen alone: everywhere else 24 closes the process.
    eEvent(24).Send(&screen);
    EXPECT_EQ(screen.D3D(), nullptr);
    EXPECT_EQ(xRender::dev, nullptr);
}

// The same mode again changes nothing; force resets all the same.
TEST_F(Screen, TheSameModeTwiceResetsOnce)
{
    Start();
    EXPECT_TRUE(SetCurrentMode());
    EXPECT_TRUE(SetCurrentMode());
    EXPECT_EQ(Device().Record().resets.size(), 1u);
    EXPECT_TRUE(SetCurrentMode(true));
    EXPECT_EQ(Device().Record().resets.size(), 2u);
    EXPECT_EQ(screen.Size().x, 1024);
    EXPECT_NE(xRender::dev->BackBuffer(), nullptr);
    EXPECT_NE(xRender::dev->DepthBuffer(), nullptr);
}

// Back buffers: 2 to 3 full screen, 1 to 3 in a window; vertical sync
// off presents at once.
TEST_F(Screen, ModeParameters)
{
    Start();
    const struct {
        bool fullScreen;
        int setting;
        uint32_t buffers;
        bool verticalSync;
        uint32_t interval;
    } cases[] = {
        {true, 1, 2, false, D3DPRESENT_INTERVAL_IMMEDIATE},
        {true, 5, 3, true, D3DPRESENT_INTERVAL_DEFAULT},
        {false, 0, 1, false, D3DPRESENT_INTERVAL_IMMEDIATE},
        {false, 2, 2, true, D3DPRESENT_INTERVAL_DEFAULT},
    };
    for (const auto& c : cases) {
        xTest::eSetting<int> count("r_backBufferCount", c.setting);
        xRender::screen_options.fullScreen = c.fullScreen;
        xRender::screen_options.verticalSync = c.verticalSync;
        ASSERT_TRUE(SetCurrentMode(true));
        const D3DPRESENT_PARAMETERS& p = Device().Record().resets.back();
        EXPECT_EQ(p.BackBufferCount, c.buffers) << c.setting;
        EXPECT_EQ(p.PresentationInterval, c.interval) << c.setting;
        EXPECT_EQ(p.Windowed, c.fullScreen ? 0u : 1u);
        EXPECT_EQ(p.EnableAutoDepthStencil, 1u);
        EXPECT_EQ(p.AutoDepthStencilFormat, D3DFMT_D24X8);
        EXPECT_EQ(screen.FullScreen(), c.fullScreen);
    }
}

// Depth surfaces of the screen's kind sample as the back buffer does;
// others do not.
TEST_F(Screen, ScreenDepthSurfacesTakeTheModesMultisampling)
{
    Start();
    xRender::screen_options.antialiasingMode = 4;
    ASSERT_TRUE(SetCurrentMode(true));
    ASSERT_EQ(screen.PresentParameters().MultiSampleType, static_cast<D3DMULTISAMPLE_TYPE>(4));
    const struct {
        uint16_t flags;
        D3DFORMAT format;
        uint32_t samples;
    } cases[] = {{0x22, D3DFMT_D24S8, 4}, {0x21, D3DFMT_D24X8, 4}, {0x02, D3DFMT_D24S8, 0}};
    for (const auto& c : cases) {
        auto* depth = new xRender::eSurface({64, 32}, {xRender::ST_DEPTH_STENCIL, c.flags});
        ASSERT_NE(depth->Surface(), nullptr);
        D3DSURFACE_DESC desc;
        depth->Surface()->GetDesc(&desc);
        EXPECT_EQ(desc.Format, c.format) << c.flags;
        EXPECT_EQ(uint32_t(desc.MultiSampleType), c.samples) << c.flags;
        depth->Release();
    }
}

// What each hook saw: the resets done by then.
xPlatform::eRecordingDevice* hooked = nullptr;
void Note(const char* what) { happened.push_back(what + std::to_string(hooked->Record().resets.size())); }

// A reset is announced, the library shuts down, the device resets, the
// library starts again and the end is announced.
TEST_F(Screen, AResetRunsInItsOrder)
{
    eEventLog log;
    using xRender::eDeviceModule;
    xRender::SetDeviceHooks(eDeviceModule::ShaderCache, {[] { Note("found shaders "); }, [](bool) { Note("lost shaders "); }});
    xRender::SetDeviceHooks(eDeviceModule::Water,
                            {[] { Note("found water "); }, [](bool final) { Note(final ? "gone water " : "lost water "); }});
    xRender::SetDeviceHooks(eDeviceModule::Materials, {nullptr, [](bool) { Note("lost materials "); }});
    Start();
    hooked = &Device();
    ASSERT_TRUE(SetCurrentMode());
    EXPECT_EQ(happened, (std::vector<std::string>{"11016", "11020", "lost water 0", "lost materials 0",
                                                  "lost shaders 0", "found shaders 1", "found water 1", "11019",
                                                  "11017"}));
    EXPECT_NE(xRender::frameDoneQuery0, nullptr);
    EXPECT_NE(xRender::frameDoneQuery1, nullptr);
    happened.clear();
    screen.Destroy();
    EXPECT_EQ(happened, (std::vector<std::string>{"11020", "gone water 1", "lost materials 1", "lost shaders 1"}));
    EXPECT_EQ(xRender::frameDoneQuery0, nullptr);
}

// The dummy bitmap's texture lives from the device's start-up to its
// shut-down, when the bitmap exists.
TEST_F(Screen, TheDummyTextureLivesWithTheDevice)
{
    Start();
    ASSERT_TRUE(SetCurrentMode());
    EXPECT_EQ(xRender::DummyTexture(), nullptr);
    screen.Destroy();
    factory_ = new xPlatform::eRecordingFactory();  // the screen let the first go
    TempFolder temp;
    std::string tga(18, '\0');
    tga[2] = 3;
    tga[12] = tga[14] = 1;
    tga[16] = 8;
    WriteFileBytes(temp / "dummy.tga", tga + "x");
    xIo::xRepository::Mount(xIo::eFileName(temp / "dummy.tga"), xIo::eResourceName("/Texture/[Dummy].tga"), 0);
    Start();
    ASSERT_TRUE(SetCurrentMode());
    ASSERT_NE(xRender::DummyTexture(), nullptr);
    ASSERT_NE(xRender::DummyTexture()->Bitmap(), nullptr);
    EXPECT_EQ(string(xRender::DummyTexture()->Bitmap()->Name()), "/texture/[dummy]");
    screen.Destroy();
    EXPECT_EQ(xRender::DummyTexture(), nullptr);
    xIo::xRepository::Clear();
    GlobalDestroy("mod");
}

// A lost device comes back only while the window is in front.
TEST_F(Screen, ALostDeviceWaitsForTheWindowInFront)
{
    Start();
    ASSERT_TRUE(SetCurrentMode());
    EXPECT_TRUE(screen.GetReady());
    Device().SetCooperativeLevel(D3DERR_DEVICENOTRESET);
    host_.inFront = false;
    EXPECT_FALSE(screen.GetReady());
    EXPECT_EQ(Device().Record().resets.size(), 1u);
    screen.Present();
    EXPECT_EQ(Device().Record().presents, 0u);

    xTest::eConsoleCapture capture;
    host_.inFront = true;
    EXPECT_TRUE(screen.GetReady());
    EXPECT_EQ(Device().Record().resets.size(), 2u);
    // The render objects drop their default-pool buffers around the reset.
    EXPECT_EQ(capture.Text(), "[Render] RecoverLostDevice()\n[Render] RenderObject_DeviceLost()\n"
                              "[Render] RecoverLostDevice() - OK\n[Render] RenderObject_DeviceFound()\n");
    EXPECT_NE(xRender::frameDoneQuery0, nullptr);  // made again with the reset device
    EXPECT_NE(xRender::frameDoneQuery1, nullptr);
    screen.Present();
    EXPECT_EQ(Device().Record().presents, 1u);
}

// A reset asked for is done by the next GetReady; one that finds the
// device still lost leaves it marked lost, and the next try does not shut
// the library down again.
TEST_F(Screen, AResetThatFailsIsTriedAgain)
{
    Start();
    ASSERT_TRUE(SetCurrentMode());
    eEventLog log;
    screen.Reset();
    Device().SetResetResult(D3DERR_DEVICELOST);
    EXPECT_FALSE(screen.GetReady());
    EXPECT_NE(screen.Flags() & xRender::eScreen::DeviceLostFlag, 0);
    EXPECT_NE(screen.Flags() & xRender::eScreen::ResetRequested, 0);
    Device().SetResetResult(D3D_OK);
    EXPECT_TRUE(screen.GetReady());
    EXPECT_EQ(screen.Flags() & (xRender::eScreen::DeviceLostFlag | xRender::eScreen::ResetRequested), 0);
    EXPECT_EQ(happened, (std::vector<std::string>{"11016", "11020", "11019", "11017"}));
}

// "r_reset" asks for a reset; asked twice before a GetReady, the device
// still resets once.
TEST_F(Screen, ResetCommandTwiceResetsOnce)
{
    Start();
    ASSERT_TRUE(SetCurrentMode());
    const size_t before = Device().Record().resets.size();
    xConsole::ExecString("r_reset", nullptr);
    xConsole::ExecString("r_reset", nullptr);
    EXPECT_NE(screen.Flags() & xRender::eScreen::ResetRequested, 0);
    EXPECT_TRUE(screen.GetReady());
    EXPECT_TRUE(screen.GetReady());
    EXPECT_EQ(Device().Record().resets.size(), before + 1);
}

// Acquiring waits a second at a time, handling a window event each time,
// until the device can be reset.
TEST_F(Screen, AcquiringWaitsWhileTheDeviceIsLost)
{
    Start();
    ASSERT_TRUE(SetCurrentMode());
    xTest::eConsoleCapture capture;
    Device().SetCooperativeLevel(D3DERR_DEVICELOST);
    host_.inFront = false;
    int waits = 0;
    host_.onWait = [&] {
        if (++waits == 2) {
            Device().SetCooperativeLevel(D3DERR_DEVICENOTRESET);
            host_.inFront = true;
        }
    };
    screen.RenderAcquireDevice();
    EXPECT_EQ(host_.waited, 2000u);
    EXPECT_EQ(host_.pumped, 2);
    EXPECT_EQ(Device().TestCooperativeLevel(), D3D_OK);
    // Lost once for the render objects, however often the device is asked.
    EXPECT_EQ(capture.Text(), "[Render] RenderAcquireDevice() - D3DERR_DEVICELOST\n"
                              "[Render] RenderObject_DeviceLost()\n"
                              "[Render] RenderAcquireDevice() - D3DERR_DEVICELOST\n"
                              "[Render] RecoverLostDevice()\n[Render] RecoverLostDevice() - OK\n"
                              "[Render] RenderObject_DeviceFound()\n");
}

TEST_F(Screen, AnUnexpectedStatusIsAnError)
{
    Start();
    Device().SetCooperativeLevel(E_FAIL);
    xTest::eConsoleCapture capture;
    EXPECT_EQ(xTest::ErrorTextOf([] { screen.RenderAcquireDevice(); }),
              "INTERNAL ERROR: RenderAcquireDevice(): unexpected status code - see log! (screen_mode, 172)\n");
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines()[0], "INTERNAL ERROR: RenderAcquireDevice(): unexpected status code -2147467259\n");
}

// Textures are clamped to the largest the device makes.
TEST_F(Screen, TexturesAreClampedToTheDevice)
{
    D3DCAPS9 caps = xPlatform::RecorderCaps();
    caps.MaxTextureWidth = caps.MaxTextureHeight = 2048;
    factory_->Adapters()[0].devices[D3DDEVTYPE_HAL] = caps;
    Start();
    IDirect3DTexture9* texture = nullptr;
    ASSERT_TRUE(xRender::dev->CreateTexture(4096, 4096, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, false));
    IDirect3DSurface9* level = nullptr;
    ASSERT_TRUE(texture->GetSurfaceLevel(0, &level));
    D3DSURFACE_DESC desc;
    level->GetDesc(&desc);
    EXPECT_EQ(desc.Width, 2048u);
    EXPECT_EQ(desc.Height, 2048u);
    level->Release();
    texture->Release();
}

// Less render-target memory than the game needs stops it.
TEST_F(Screen, TooLittleMemoryIsAnError)
{
    factory_->SetTextureMemory(32u << 20);
    Start();
    EXPECT_EQ(xRender::dev->AllocatableMemory(), 32u << 20);
    EXPECT_EQ(xTest::ErrorTextOf([this] { SetCurrentMode(); }), "fail_minimum_memory (device_startup, 74)\n");
    // The local texts looked in were made for the look.
    GlobalDestroy("mod");
}

TEST_F(Screen, NoBackEndIsAnError)
{
    factory_->Release();
    factory_ = nullptr;
    xTest::eSetting<string> kind("v_device", "none");
    EXPECT_EQ(xTest::ErrorTextOf([] { screen.Create(); }), "Cannot create Direct3D 9.0c object (screen, 133)\n");
}

// Without a device the user is told, and the program ends.
TEST_F(Screen, ADeviceThatCannotBeMadeEndsTheProgram)
{
    factory_->SetCreateResult(D3DERR_NOTAVAILABLE);
    screen.Create(factory_);
    EXPECT_EXIT(
        {
            xRender::eWindowCreated created(nullptr);
            eEvent(21, &created).Send();
        },
        ::testing::ExitedWithCode(1), "Error initializing Direct3D! Device is not available.");
}

// Nobody asking for more, modes start at 32 x 32.
TEST_F(Screen, ModesStartAtTheLeastSize)
{
    auto& adapter = factory_->Adapters()[0];
    adapter.modes.push_back({16, 16, 60, D3DFMT_X8R8G8B8});
    adapter.modes.push_back({32, 32, 60, D3DFMT_X8R8G8B8});
    screen.Create(factory_);
    const auto& modes = xRender::screen_info.DeviceInfo()->modes;
    auto has = [&](uint32_t side) {
        return std::any_of(modes.begin(), modes.end(), [&](const auto& m) { return m.width == side; });
    };
    EXPECT_FALSE(has(16));
    EXPECT_TRUE(has(32));
}

}  // namespace
