// The whole frame on the desktop SDL offers here (its offscreen driver with
// a GL context in CI): the main window, a headless scene, the loop run
// through Run, a screenshot of the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "app/msw_window.h"
#include "app/msw_window_std.h"
#include "app/profile_on_disk.h"
#include "app/test_application.h"
#include "base/event.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "base/hr_time.h"
#include "io/folders.h"
#include "platform/clock.h"
#include "platform/window.h"
#include "render/context/context.h"
#include "render/device/screen.h"
#include "render/mesh/poly_mesh.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_quant_control.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"
#include "ui/dialog.h"
#include "ui/ui_frame.h"

namespace {

// Three different channel values, so that a screenshot with red and blue exchanged would not pass.
constexpr eRGBAColor kCleared(40, 120, 200, 255);

// Counts the quants that ran and the frames that were drawn.
class eLoopApp : public xTest::eTestApplication {
public:
    // The base runs first because the scene needs the start-up modules, and because the throwing
    // handler has to replace the one the application installs. Without a window it returns early,
    // leaving the member null for REQUIRE_WINDOW to find.
    void Init() override
    {
        eApplication::Init();
        xDebug::InitHandler(&throwing);
        // A scene without a map, made once the start-up modules exist.
        xScene::SetCurrent(&extenders, &router);
        extenders.Init();
        window = static_cast<xApp::xMsw::eWindowStd*>(xApp::xMsw::Find(xApp::xMsw::Create("std")));
        if (window == nullptr)
            return;
        // The focus is given by hand, so that the loop runs freely whatever the video driver
        // reports; an inactive window would make it wait for events.
        xPlatform::eWindowEvent focus;
        focus.kind = xPlatform::eWindowEvent::eKind::focusGained;
        window->Proc(focus);
        xUi::InstallDesktop(&desktop);
        RC().BackGroundColor(kCleared);
    }
    // The base quant runs first, so the scene time noted includes this quant. At the count in
    // quitAfter it saves the picture and sends the quit event; rendering comes after the quant in
    // a frame, so the picture was drawn by earlier frames.
    void Quant(int milliseconds) override
    {
        eApplication::Quant(milliseconds);
        quants.push_back(milliseconds);
        sceneTime = xScene::eQuantControl::SE_Find()->Time();
        if (quants.size() == quitAfter) {
            if (shot)
                ScreenShot("loop.bmp");
            eEvent(16).Send();
        }
    }
    // Takes down the ui and the scene extenders while the application's modules still exist, and
    // unsets the current scene parts before their owner goes.
    void Done() override
    {
        xUi::Done();
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
        eApplication::Done();
    }

    xTest::eThrowingHandler throwing;
    xApp::xMsw::eWindowStd* window = nullptr;
    xUi::eDialog desktop;
    eEventRouter router;
    xScene::eExtenders extenders;
    std::vector<int> quants;
    uint32_t sceneTime = 0;
    size_t quitAfter = 30;
    bool shot = true;
};

class ApplicationLoopOnScreen : public ::testing::Test {
protected:
    ApplicationLoopOnScreen() : rate_(eHRTimeImpl::tickPerMSec)
    {
        // A million ticks to the millisecond makes the manual clock's nanoseconds the unit of
        // time. The rate is global, so the destructor puts the old one back.
        eHRTimeImpl::tickPerMSec = 1000000;
    }
    ~ApplicationLoopOnScreen() override
    {
        eHRTimeImpl::tickPerMSec = rate_;
        GlobalDestroy("app");
        GlobalDestroy("mod");
    }

    xTest::eThrowingHandlerGuard guard;
    xTest::eManualClock clock;

private:
    int64_t rate_;
};

// A macro and not a function, because the fail and skip statements return from the function they
// stand in, which must be the test itself. With CI set in the environment a missing window fails;
// elsewhere it skips.
#define REQUIRE_WINDOW(app)                                                            \
    do {                                                                               \
        if ((app).window == nullptr) {                                                 \
            if (std::getenv("CI") != nullptr)                                          \
                GTEST_FAIL() << "no window: " << xPlatform::eWindow::Error();          \
            GTEST_SKIP() << "no window: " << xPlatform::eWindow::Error();              \
        }                                                                              \
    } while (false)

// Copies the bytes because the header fields read here, at 10, 18 and 22, are not aligned to four
// bytes.
int32_t Int32At(const string& bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof(value));
    return value;
}

TEST_F(ApplicationLoopOnScreen, ThirtyFramesOfSixteenMillisecondsThroughRun)
{
    eLoopApp app;
    // Each frame's pause lets 16 ms pass on the manual clock.
    app.FrameSleep([](uint32_t) { xPlatform::Sleep(16); });
    const int32_t frame = xRender::renderFrame;
    app.Run(xApp::HInstance());
    // Run has already called Done, so the pointer is only compared with null here and must not be
    // followed.
    REQUIRE_WINDOW(app);

    ASSERT_EQ(app.quants.size(), 30u);
    EXPECT_EQ(app.quants.front(), 1);  // no earlier clock reading
    for (size_t i = 1; i < app.quants.size(); ++i)
        EXPECT_EQ(app.quants[i], 16) << i;
    // One first quant of 1 ms and 29 of 16 ms: 1 + 464 = 465.
    EXPECT_EQ(app.sceneTime, 465u);
    EXPECT_EQ(xRender::renderFrame - frame, 30);
    EXPECT_TRUE(xApp::xMsw::All().empty());  // Done took the window

    const string bytes = ReadFileBytes(xTest::ProfileOnDisk() + "screenshots/loop.bmp");
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Int32At(bytes, 18), 800);
    // A bitmap's height may be negative, which marks rows stored from the top down, so only its
    // size is compared.
    EXPECT_EQ(std::abs(Int32At(bytes, 22)), 600);
    // The header holds the offset of the pixel data at byte 10.
    const size_t pixels = size_t(Int32At(bytes, 10));
    ASSERT_GE(bytes.size(), pixels + 3);
    // The corner as blue, green, red.
    EXPECT_EQ(uint8_t(bytes[pixels]), kCleared.b);
    EXPECT_EQ(uint8_t(bytes[pixels + 1]), kCleared.g);
    EXPECT_EQ(uint8_t(bytes[pixels + 2]), kCleared.r);
}

// In the background the loop waits for each window event, and runs one
// quant per event.
TEST_F(ApplicationLoopOnScreen, InactiveTheLoopRunsAQuantPerEvent)
{
    eLoopApp app;
    app.FrameSleep(nullptr);
    app.Init();
    REQUIRE_WINDOW(app);
    xPlatform::eWindowEvent away;
    away.kind = xPlatform::eWindowEvent::eKind::focusLost;
    app.window->Proc(away);
    ASSERT_FALSE(app.window->Active());
    // Empties the queue of what opening the window left there, so that only the three wakes below
    // can feed the loop. They are sent ahead of the Working calls, which would otherwise wait.
    while (xPlatform::eWindow::PumpEvents() != 0) {
    }
    for (int i = 0; i < 3; ++i)
        xPlatform::eWindow::Wake();
    for (int i = 0; i < 3; ++i)
        app.Working();
    EXPECT_EQ(app.quants.size(), 3u);
    app.Done();
}

}  // namespace
