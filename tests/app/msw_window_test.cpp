#include <gtest/gtest.h>

#include <cstdlib>

#include "app/msw_window.h"
#include "app/msw_window_std.h"
#include "base/event.h"
#include "base/event_value.h"
#include "platform/access_keys.h"
#include "platform/window.h"
#include "app/test_application.h"
#include "app/window_required.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "render/device/screen_options.h"
#include "support/manual_clock.h"
#include "support/setting_guard.h"
#include "support/throwing_handler.h"
#include "ui/dialog.h"
#include "ui/ui_frame.h"

namespace {

using xApp::xMsw::eWindowStd;

// Answers the least size request (11024) and notes the closing events.
struct eWindowListener : eEventable {
    eWindowListener()
    {
        for (uint32_t id : {11024u, 16u, 18u, 20u})
            SetHandler(id);
    }
    ~eWindowListener() override { RemoveHandlers(); }
    void HandleEvent(eEvent& event) override
    {
        switch (static_cast<uint32_t>(event)) {
        case 11024: {
            auto& size = const_cast<xRender::eScreenSize*>(static_cast<const xRender::eScreenSize*>(event.Data()))->size;
            size.x = std::max(size.x, least.x);
            size.y = std::max(size.y, least.y);
            break;
        }
        case 16:
            ++quits;
            break;
        case 18:
            activity.push_back(*static_cast<const eEventValue<bool>*>(event.Data())->value);
            break;
        case 20:
            ++closeRequests;
            if (veto)
                *const_cast<bool*>(static_cast<const eEventValue<bool>*>(event.Data())->value) = true;
            break;
        }
    }
    ePoint2Generic<int> least;
    bool veto = false;
    int quits = 0;
    int closeRequests = 0;
    std::vector<bool> activity;
};

struct eClosingDesktop : xUi::eDialog {
    void Notify(xUi::eDialog* from, int code) override { codes.push_back(code); }
    std::vector<int> codes;
};

class MainWindow : public ::testing::Test {
protected:
    // The "std" window, made by name; null (the case skipped) without a
    // desktop to show it.
    static eWindowStd* Make(const char* kind) { return xTest::MadeWindow<eWindowStd>(kind); }
    void TearDown() override
    {
        while (!xApp::xMsw::All().empty())
            xApp::xMsw::All().back()->Destroy();
        xRender::screen.Destroy();
    }

    xTest::eThrowingHandlerGuard guard;
    xTest::eSetting<string> device{"v_device", "headless"};
    eWindowListener listener;
};

TEST_F(MainWindow, KindNamesIgnoreCaseAndAnUnknownKindMakesNothing)
{
    const string text = xTest::ErrorTextOf([] { xApp::xMsw::Create("nosuch"); });
    EXPECT_EQ(text.rfind("nosuch: Unknown msw window  (msw_window, ", 0), 0u) << text;
    EXPECT_TRUE(xApp::xMsw::All().empty());

    eWindowStd* window = Make("STD");
    REQUIRE_WINDOW(window);
    EXPECT_STREQ(window->Name(), "std");
    ASSERT_EQ(xApp::xMsw::All().size(), 1u);
    EXPECT_EQ(xApp::xMsw::All().front(), window);
    // The screen took the window and made its device on it.
    EXPECT_EQ(xRender::screen.HWnd(), static_cast<xApp::xMsw::HWND>(*window));
    EXPECT_NE(xRender::screen.D3D(), nullptr);
    EXPECT_EQ(window->SizeMode(), eWindowStd::SIZE_NORMAL);

    xApp::xMsw::Destroy(*window);
    EXPECT_TRUE(xApp::xMsw::All().empty());
    EXPECT_EQ(xRender::screen.D3D(), nullptr);  // the device went first
    xApp::xMsw::Destroy(nullptr);                // unknown: nothing
}

TEST_F(MainWindow, OpensAtLeastEightHundredBySixHundredAndKeepsTheAnsweredMinimum)
{
    const struct {
        ePoint2Generic<int> answer;
        ePoint2Generic<int> client;
    } cases[] = {{{640, 480}, {800, 600}}, {{1024, 768}, {1024, 768}}};
    for (const auto& c : cases) {
        listener.least = c.answer;
        eWindowStd* window = Make("std");
        REQUIRE_WINDOW(window);
        xApp::xMsw::HWND handle = *window;
        int width = 0, height = 0;
        handle->GetSize(&width, &height);
        EXPECT_EQ(width, c.client.x) << c.answer.x;
        EXPECT_EQ(height, c.client.y) << c.answer.x;
        EXPECT_EQ(window->MinimumClientSize().x, c.answer.x);
        EXPECT_EQ(window->MinimumClientSize().y, c.answer.y);
        handle->GetMinimumSize(&width, &height);
        EXPECT_EQ(width, c.answer.x);
        EXPECT_EQ(height, c.answer.y);
        window->Destroy();
    }
}

TEST_F(MainWindow, ClosingAsksFirstThenTheDesktopDecidesOrTheLoopEnds)
{
    eWindowStd* window = Make("std");
    REQUIRE_WINDOW(window);
    xPlatform::eWindowEvent close;
    close.kind = xPlatform::eWindowEvent::eKind::close;

    listener.veto = true;
    EXPECT_EQ(window->Proc(close), 0);
    EXPECT_EQ(listener.closeRequests, 1);
    EXPECT_EQ(listener.quits, 0);
    EXPECT_EQ(xApp::xMsw::All().size(), 1u);  // kept

    listener.veto = false;
    window->Proc(close);
    EXPECT_EQ(listener.quits, 1);  // no desktop: quit

    eClosingDesktop desktop;
    xUi::InstallDesktop(&desktop);
    window->Proc(close);
    xUi::Done();
    EXPECT_EQ(listener.quits, 1);
    EXPECT_EQ(desktop.codes, std::vector<int>{1});
    EXPECT_EQ(xApp::xMsw::All().size(), 1u);  // never destroyed by a close
}

TEST_F(MainWindow, FocusMakesItActiveAndTellsOnlyChanges)
{
    eWindowStd* window = Make("std");
    REQUIRE_WINDOW(window);
    using eKind = xPlatform::eWindowEvent::eKind;
    for (eKind kind : {eKind::focusGained, eKind::focusGained, eKind::focusLost, eKind::hidden, eKind::focusGained,
                       eKind::shown, eKind::focusGained}) {
        xPlatform::eWindowEvent event;
        event.kind = kind;
        window->Proc(event);
    }
    // Hidden (minimised), focus does not make it active.
    EXPECT_EQ(listener.activity, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(window->Active());
}

// The window driven as the desktop drives it: events pushed into SDL's
// queue and pumped, timers due on the manual clock. Each mode the screen
// sets is counted (it announces each with 11016).
class MainWindowPumped : public MainWindow {
protected:
    struct eModeCount : eEventable {
        eModeCount() { SetHandler(11016); }
        ~eModeCount() override { RemoveHandlers(); }
        void HandleEvent(eEvent&) override { ++modes; }
        int modes = 0;
    };

    eWindowStd* Made()
    {
        eWindowStd* window = Make("std");
        Drain();
        modes.modes = 0;
        return window;
    }
    // Everything pending, the timers due now among it.
    static void Drain()
    {
        while (xPlatform::eWindow::PumpEvents() != 0) {
        }
    }
    static void Push(eWindowStd* window, xPlatform::eWindowEvent::eKind kind)
    {
        xPlatform::eWindowEvent event;
        event.kind = kind;
        static_cast<xApp::xMsw::HWND>(*window)->Post(event);
        Drain();
    }

    xTest::eManualClock clock;
    eModeCount modes;
};

// A change of size reaches the screen 1 ms after the last of a burst;
// minimised, restored and maximised set the size mode, a new mode applies
// the size too.
TEST_F(MainWindowPumped, TheSizeReachesTheScreenOnceTheChangesStop)
{
    eWindowStd* window = Made();
    REQUIRE_WINDOW(window);
    xApp::xMsw::HWND handle = *window;
    ASSERT_EQ(xRender::screen.Size().x, 800);

    handle->SetSize(900, 700);
    handle->SetSize(1000, 700);
    Drain();
    EXPECT_EQ(modes.modes, 0);  // not yet
    clock.AdvanceMs(1);
    Drain();
    EXPECT_EQ(modes.modes, 1);
    EXPECT_EQ(xRender::screen.Size().x, 1000);
    EXPECT_EQ(xRender::screen.Size().y, 700);
    clock.AdvanceMs(10);
    Drain();
    EXPECT_EQ(modes.modes, 1);  // the timer went with its one shot

    using eKind = xPlatform::eWindowEvent::eKind;
    const struct {
        eKind pushed;
        eWindowStd::eSizeMode mode;
        bool minimized;
        int modes;  // the modes set 1 ms later
    } steps[] = {{eKind::maximized, eWindowStd::SIZE_MAXIMIZED, false, 1},
                 {eKind::maximized, eWindowStd::SIZE_MAXIMIZED, false, 0},
                 {eKind::minimized, eWindowStd::SIZE_MINIMIZED, true, 0},
                 {eKind::restored, eWindowStd::SIZE_NORMAL, false, 1}};
    for (const auto& step : steps) {
        modes.modes = 0;
        Push(window, step.pushed);
        EXPECT_EQ(window->SizeMode(), step.mode) << int(step.pushed);
        EXPECT_EQ(window->Minimized(), step.minimized) << int(step.pushed);
        clock.AdvanceMs(1);
        Drain();
        EXPECT_EQ(modes.modes, step.modes) << int(step.pushed);
    }
}

// The screen asks for a size (11018): it is kept within the display (or the
// least size, when that is larger) and set at once; 300 ms later it is set
// again only if it changed.
TEST_F(MainWindowPumped, TheSizeTheScreenAsksForFitsTheDisplay)
{
    eWindowStd* window = Made();
    REQUIRE_WINDOW(window);
    xApp::xMsw::HWND handle = *window;
    int displayWidth = 0, displayHeight = 0;
    handle->GetDisplaySize(&displayWidth, &displayHeight);
    ASSERT_GT(displayWidth, 0);
    const struct {
        ePoint2Generic<int> wanted;
        ePoint2Generic<int> set;
    } cases[] = {{{640, 480}, {640, 480}}, {{displayWidth + 500, displayHeight + 400}, {displayWidth, displayHeight}}};
    for (const auto& c : cases) {
        modes.modes = 0;
        xRender::eScreenSize size;
        size.size = c.wanted;
        eEvent(11018, &size).Send();
        EXPECT_EQ(modes.modes, 1) << c.wanted.x;
        EXPECT_EQ(xRender::screen.Size().x, c.set.x);
        EXPECT_EQ(xRender::screen.Size().y, c.set.y);
        clock.AdvanceMs(299);
        Drain();
        clock.AdvanceMs(1);
        Drain();
        EXPECT_EQ(modes.modes, 1) << c.wanted.x;  // unchanged: not set again
    }
}

// In the back with s_workInBackground, timer 0 ends the main loop's wait
// every 20 ms; in front, or without the setting, nothing does.
TEST_F(MainWindowPumped, TheWakeTimerRunsOnlyInTheBackWhenWorkingThere)
{
    using eKind = xPlatform::eWindowEvent::eKind;
    const struct {
        bool inBackground;
        eKind focus;
        bool woken;
    } cases[] = {{true, eKind::focusLost, true}, {true, eKind::focusGained, false}, {false, eKind::focusLost, false}};
    for (const auto& c : cases) {
        xTest::eSetting<bool> background("s_workInBackground", c.inBackground);
        eWindowStd* window = Made();
        REQUIRE_WINDOW(window);
        Push(window, eKind::focusGained);
        if (c.focus == eKind::focusLost)
            Push(window, eKind::focusLost);
        EXPECT_EQ(window->Active(), c.focus == eKind::focusGained);
        EXPECT_FALSE(xPlatform::eWindow::PumpEvents());  // not due yet
        EXPECT_EQ(xPlatform::eWindow::WaitEvent(c.woken ? -1 : 30), c.woken) << c.inBackground;
        window->EnableTimer(false);
        EXPECT_FALSE(xPlatform::eWindow::WaitEvent(30));
        window->EnableTimer(true);
        EXPECT_EQ(xPlatform::eWindow::WaitEvent(c.inBackground ? -1 : 30), c.inBackground);
        window->Destroy();
    }
}

// An application that only counts the screens it was asked to render.
struct eCountingApp : xTest::eTestApplication {
    void RenderScreen() override { ++renders; }
    int renders = 0;
};

// Pushed through the desktop's queue: an exposed window renders while in
// the back; a close without a ui desktop quits.
TEST_F(MainWindowPumped, ExposedInTheBackItRendersAndClosedItQuits)
{
    eCountingApp app;
    eWindowStd* window = Made();
    REQUIRE_WINDOW(window);
    using eKind = xPlatform::eWindowEvent::eKind;
    Push(window, eKind::exposed);
    EXPECT_EQ(app.renders, 1);
    Push(window, eKind::focusGained);
    Push(window, eKind::exposed);
    EXPECT_EQ(app.renders, 1);  // in front the loop renders

    listener.veto = true;
    Push(window, eKind::close);
    EXPECT_EQ(listener.quits, 0);
    listener.veto = false;
    Push(window, eKind::close);
    EXPECT_EQ(listener.closeRequests, 2);
    EXPECT_EQ(listener.quits, 1);
    EXPECT_EQ(xApp::xMsw::All().size(), 1u);
}

// A full-screen mode takes the window to the screen's size; Activate
// applies the screen options' changes.
TEST_F(MainWindowPumped, FullScreenTakesTheScreensSizeAndActivateAppliesTheOptions)
{
    eWindowStd* window = Made();
    REQUIRE_WINDOW(window);
    xApp::xMsw::HWND handle = *window;
    // The options as they were, given back at the end.
    const struct eSaved {
        xRender::eScreenOptions& options = xRender::screen_options;
        const bool fullScreen = options.fullScreen;
        const int32_t modeIndex = options.modeIndex;
        const uint8_t changeFlags = options.changeFlags;
        ~eSaved()
        {
            options.fullScreen = fullScreen;
            options.modeIndex = modeIndex;
            options.changeFlags = changeFlags;
        }
    } saved;
    const int index = xRender::screen_info.FindMode({1024, 768}, 32, 0);
    ASSERT_GE(index, 0);
    xRender::screen_options.fullScreen = true;
    xRender::screen.SetMode(*xRender::screen_info.ModeInfo(index), true);
    xRender::screen_options.fullScreen = false;
    EXPECT_TRUE(handle->FullScreen());
    int width = 0, height = 0;
    handle->GetSize(&width, &height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);

    // Back in a window at the options' mode.
    xRender::screen_options.modeIndex = xRender::screen_info.FindMode({800, 600}, 32, 0);
    xRender::screen_options.changeFlags = xRender::eScreenOptions::ModeChanged;
    ASSERT_GE(xRender::screen_options.modeIndex, 0);
    window->Activate();
    EXPECT_EQ(xRender::screen_options.changeFlags, 0);
    EXPECT_FALSE(handle->FullScreen());
    EXPECT_EQ(xRender::screen.Size().x, 800);
    EXPECT_EQ(xRender::screen.Size().y, 600);
}

// The user's accessibility keys, as a desktop that has them would keep them.
xPlatform::eAccessKeys desktopKeys;

TEST_F(MainWindowPumped, InFrontTheAccessibilityKeysAreOffAndTheUsersComeBack)
{
    const xPlatform::eAccessKeysSource source{[] { return desktopKeys; },
                                              [](const xPlatform::eAccessKeys& keys) { desktopKeys = keys; }};
    xPlatform::SetAccessKeysSource(&source);
    const xPlatform::eAccessKeys users{0x1FF, 0x7E, 0x1B};
    desktopKeys = users;
    eWindowStd* window = Made();
    if (window == nullptr)
        xPlatform::SetAccessKeysSource(nullptr);
    REQUIRE_WINDOW(window);
    using eKind = xPlatform::eWindowEvent::eKind;
    for (int round = 0; round < 2; ++round) {
        Push(window, eKind::focusGained);
        EXPECT_EQ(desktopKeys, xPlatform::eAccessKeys{}) << round;
        Push(window, eKind::focusLost);
        EXPECT_EQ(desktopKeys, users) << round;
    }
    EXPECT_EQ(listener.activity, (std::vector<bool>{true, false, true, false}));
    xPlatform::SetAccessKeysSource(nullptr);
}

}  // namespace
