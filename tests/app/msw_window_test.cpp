#include <gtest/gtest.h>

#include <cstdlib>

#include "app/msw_window.h"
#include "app/msw_window_std.h"
#include "base/event.h"
#include "base/event_value.h"
#include "platform/window.h"
#include "render/device/screen.h"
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
    eWindowStd* Make(const char* kind)
    {
        xApp::xMsw::HWND handle = xApp::xMsw::Create(kind);
        return static_cast<eWindowStd*>(xApp::xMsw::Find(handle));
    }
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

#define REQUIRE_WINDOW(window)                                                        \
    do {                                                                              \
        if ((window) == nullptr) {                                                    \
            if (std::getenv("CI") != nullptr)                                         \
                GTEST_FAIL() << "no window: " << xPlatform::eWindow::Error();         \
            GTEST_SKIP() << "no window: " << xPlatform::eWindow::Error();             \
        }                                                                             \
    } while (false)

TEST_F(MainWindow, KindNamesIgnoreCaseAndAnUnknownKindMakesNothing)
{
    const string text = xTest::ErrorTextOf([] { xApp::xMsw::Create("nosuch"); });
    EXPECT_EQ(text.rfind("nosuch: Unknown msw window  (msw_window, ", 0), 0u) << text;
    EXPECT_TRUE(xApp::xMsw::All().empty());

    eWindowStd* window = nullptr;
    try {
        window = Make("STD");
    } catch (const xTest::eErrorThrown&) {
    }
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
        eWindowStd* window = nullptr;
        try {
            window = Make("std");
        } catch (const xTest::eErrorThrown&) {
        }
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
    eWindowStd* window = nullptr;
    try {
        window = Make("std");
    } catch (const xTest::eErrorThrown&) {
    }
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
    eWindowStd* window = nullptr;
    try {
        window = Make("std");
    } catch (const xTest::eErrorThrown&) {
    }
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

}  // namespace
