// The splash window on the desktop SDL offers here (its offscreen driver in
// CI): its picture, its dots, its title sets and closes as the pump gives
// them. The manual clock lets its wait to come in front pass at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "app/internal/msw_splash_text.h"
#include "app/msw_window.h"
#include "app/msw_window_splash.h"
#include "app/window_required.h"
#include "platform/window.h"
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "support/setting_guard.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

using xApp::xMsw::eWindowSplash;

constexpr int kWidth = 80;
constexpr int kHeight = 60;

void Put32(string& bytes, size_t at, uint32_t value) { std::memcpy(&bytes[at], &value, 4); }

// A BMP of one colour (0xAARRGGBB), rows bottom up; 24 bits leave the
// alpha out.
string Bitmap(int bits, uint32_t colour)
{
    const size_t stride = (size_t(kWidth) * size_t(bits / 8) + 3) / 4 * 4;
    string bytes(54 + stride * kHeight, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, uint32_t(bytes.size()));
    Put32(bytes, 10, 54);
    Put32(bytes, 14, 40);
    Put32(bytes, 18, kWidth);
    Put32(bytes, 22, kHeight);
    bytes[26] = 1;
    bytes[28] = char(bits);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            std::memcpy(&bytes[54 + size_t(y) * stride + size_t(x) * size_t(bits / 8)], &colour, size_t(bits / 8));
    return bytes;
}

class SplashWindow : public ::testing::Test {
protected:
    // The splash; null without a desktop to show it.
    static eWindowSplash* Make(const char* kind) { return xTest::MadeWindow<eWindowSplash>(kind); }
    void TearDown() override
    {
        while (!xApp::xMsw::All().empty())
            xApp::xMsw::All().back()->Destroy();
    }

    xTest::eThrowingHandlerGuard guard;
    xTest::eManualClock clock;
    TempFolder folder;
    xTest::eSetting<string> picture{"g_splash_name", folder / "Splash.BMP"};
};

// The white runs of the dots' top row, and how many pixels differ from the
// picture.
struct eDots {
    int runs = 0;
    int changed = 0;
};

eDots DotsOf(const eWindowSplash& splash, uint32_t colour)
{
    eDots dots;
    const std::vector<uint32_t>& shown = splash.Composition();
    for (uint32_t texel : shown)
        dots.changed += texel != colour;
    const int row = kHeight - eWindowSplash::kStripFromBottom + xApp::xInternal::kDotTop;
    bool inRun = false;
    for (int x = 0; x < kWidth; ++x) {
        const bool white = (shown[size_t(row) * kWidth + size_t(x)] & 0xFFFFFFu) == 0xFFFFFFu;
        dots.runs += white && !inRun;
        inRun = white;
    }
    return dots;
}

TEST_F(SplashWindow, EachTitleSetAddsADotAndANullTitleClearsThem)
{
    const struct {
        int bits;
        uint32_t colour;  // as written
        uint32_t shown;   // as read
    } cases[] = {{32, 0x80203040u, 0x80203040u}, {24, 0x00203040u, 0xFF203040u}};
    for (const auto& c : cases) {
        WriteFileBytes(folder / "Splash.BMP", Bitmap(c.bits, c.colour));
        eWindowSplash* splash = Make("Splash");
        REQUIRE_WINDOW(splash);
        EXPECT_STREQ(splash->Name(), "splash");
        ASSERT_EQ(splash->Width(), kWidth);
        ASSERT_EQ(splash->Height(), kHeight);
        ASSERT_EQ(splash->Composition().size(), size_t(kWidth) * kHeight);
        EXPECT_EQ(DotsOf(*splash, c.shown).changed, 0) << c.bits;  // no text yet

        xApp::xMsw::HWND handle = *splash;
        for (int i = 0; i < 5; ++i)
            handle->SetTitle("loading step");
        EXPECT_EQ(splash->Text(), ".....");
        const eDots dots = DotsOf(*splash, c.shown);
        EXPECT_EQ(dots.runs, 5) << c.bits;
        EXPECT_EQ(dots.changed, 5 * xApp::xInternal::kDotSize * xApp::xInternal::kDotSize) << c.bits;
        // White over the picture, its alpha kept.
        const int row = kHeight - eWindowSplash::kStripFromBottom + xApp::xInternal::kDotTop;
        EXPECT_EQ(splash->Composition()[size_t(row) * kWidth + eWindowSplash::kStripLeft + 1],
                  (c.shown & 0xFF000000u) | 0xFFFFFFu);

        handle->SetTitle(nullptr);
        EXPECT_EQ(splash->Text(), "");
        EXPECT_EQ(DotsOf(*splash, c.shown).changed, 0) << c.bits;
        xApp::xMsw::Destroy(handle);
        EXPECT_TRUE(xApp::xMsw::All().empty());
    }
}

// Closing it is swallowed; its wait to come in front ends after 2 s.
TEST_F(SplashWindow, ItCannotBeClosedAndWaitsAtMostTwoSecondsToComeInFront)
{
    WriteFileBytes(folder / "Splash.BMP", Bitmap(32, 0xFF101010u));
    const uint64_t slept = clock.SleptMs();
    eWindowSplash* splash = Make("splash");
    REQUIRE_WINDOW(splash);
    // Under a desktop that brings it forward it waits less.
    EXPECT_LE(clock.SleptMs() - slept, 2000u);
    if (!splash->Active()) {
        EXPECT_GE(clock.SleptMs() - slept, 2000u);
    }

    xApp::xMsw::HWND handle = *splash;
    xPlatform::eWindowEvent close;
    close.kind = xPlatform::eWindowEvent::eKind::close;
    handle->Post(close);
    xPlatform::eWindow::PumpEvents();
    EXPECT_EQ(splash->Proc(close), 1);
    ASSERT_EQ(xApp::xMsw::All().size(), 1u);
    EXPECT_EQ(xApp::xMsw::Find(handle), splash);
}

// No file, a broken one, one cut short: a warning and a window that shows
// nothing, whose title sets still count.
TEST_F(SplashWindow, WithoutItsPictureItWarnsAndShowsNothing)
{
    const struct {
        const char* what;
        bool written;
        string bytes;
    } cases[] = {{"none", false, ""}, {"broken", true, "BM not a bitmap"}, {"cut", true, Bitmap(32, 0).substr(0, 100)}};
    for (const auto& c : cases) {
        if (c.written)
            WriteFileBytes(folder / "Splash.BMP", c.bytes);
        xTest::eConsoleCapture capture;
        eWindowSplash* splash = Make("splash");
        REQUIRE_WINDOW(splash);
        EXPECT_NE(capture.Text().find("Image for splash window not created"), string::npos) << c.what;
        EXPECT_TRUE(splash->Composition().empty()) << c.what;
        static_cast<xApp::xMsw::HWND>(*splash)->SetTitle("step");
        EXPECT_EQ(splash->Text(), ".") << c.what;
        splash->Destroy();
    }
}

}  // namespace
