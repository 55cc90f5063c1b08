// A desktop window: its size, the events pumped to its handler, and a
// device presenting into it.
#include "platform/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render_factory.h"
#include "tests/support/gl_required.h"

namespace {

TEST(Window, TakesItsSizeAndPumpsEventsToItsHandler)
{
    auto window = xPlatform::eWindow::Create("test", 320, 200, xPlatform::eWindow::kHidden);
    REQUIRE_GL(window != nullptr);
    int32_t width = 0, height = 0;
    window->GetSize(&width, &height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 200);
    std::vector<xPlatform::eWindowEvent::eKind> seen;
    window->SetHandler([&](const xPlatform::eWindowEvent& event) { seen.push_back(event.kind); });
    window->SetSize(400, 300);
    window->GetSize(&width, &height);
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 300);
    xPlatform::eWindow::PumpEvents();
    EXPECT_NE(std::find(seen.begin(), seen.end(), xPlatform::eWindowEvent::eKind::resized), seen.end());
    // No event is left for a later pump.
    EXPECT_EQ(xPlatform::eWindow::PumpEvents(), 0u);
    // A ramp that was set reads back; a display without one refuses both.
    uint16_t ramp[256], read[3][256] = {};
    for (int i = 0; i < 256; ++i)
        ramp[i] = uint16_t(i * 257);
    if (window->SetGammaRamp(ramp, ramp, ramp)) {
        ASSERT_TRUE(window->GetGammaRamp(read[0], read[1], read[2]));
        EXPECT_EQ(read[1][128], ramp[128]);
    }
}

TEST(Window, ADeviceOnItPresentsAndResizesIt)
{
    auto window = xPlatform::eWindow::Create("test", 64, 48, xPlatform::eWindow::kHidden);
    REQUIRE_GL(window != nullptr);
    std::unique_ptr<IDirect3D9, void (*)(IDirect3D9*)> factory(xPlatform::CreateRenderFactory("gl", 512u << 20),
                                                                [](IDirect3D9* f) { if (f) f->Release(); });
    REQUIRE_GL(factory != nullptr);
    D3DPRESENT_PARAMETERS parameters;
    parameters.BackBufferWidth = 64;
    parameters.BackBufferHeight = 48;
    parameters.Windowed = 1;
    parameters.hDeviceWindow = window.get();
    IDirect3DDevice9* device = nullptr;
    ASSERT_EQ(factory->CreateDevice(0, D3DDEVTYPE_HAL, window.get(), 0, &parameters, &device), D3D_OK);
    EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00u, 1.0f, 0), D3D_OK);
    EXPECT_EQ(device->Present(), D3D_OK);
    parameters.BackBufferWidth = 100;
    parameters.BackBufferHeight = 80;
    ASSERT_EQ(device->Reset(&parameters), D3D_OK);
    int32_t width = 0, height = 0;
    window->GetSize(&width, &height);
    EXPECT_EQ(width, 100);
    EXPECT_EQ(height, 80);
    EXPECT_EQ(device->Present(), D3D_OK);
    device->Release();
}

}  // namespace
