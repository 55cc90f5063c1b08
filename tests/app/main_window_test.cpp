#include <gtest/gtest.h>

#include <cstdlib>

#include "app/main_window.h"
#include "base/event.h"
#include "platform/window.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "support/setting_guard.h"

namespace {

// The main window on the desktop SDL offers here (its offscreen driver in
// CI): made, the screen makes its device on it; the screen's size request
// resizes it; gone, the device went first.
TEST(eMainWindow, MakesTheDeviceAndFollowsTheScreensSize)
{
    xTest::eSetting<string> kind("v_device", "headless");
    std::unique_ptr<xApp::eMainWindow> window = xApp::eMainWindow::Create("main", {320, 240});
    if (window == nullptr) {
        if (std::getenv("CI") != nullptr)
            FAIL() << "no window: " << xApp::eMainWindow::Error();
        GTEST_SKIP() << "no window: " << xApp::eMainWindow::Error();
    }
    EXPECT_EQ(xRender::screen.HWnd(), &window->Window());
    EXPECT_NE(xRender::screen.D3D(), nullptr);

    xRender::eScreenSize size;
    size.size = {400, 300};
    eEvent(11018, &size).Send();
    EXPECT_EQ(window->Size().x, 400);
    EXPECT_EQ(window->Size().y, 300);
    EXPECT_TRUE(window->Pump());

    window.reset();
    EXPECT_EQ(xRender::screen.D3D(), nullptr);
}

}  // namespace
