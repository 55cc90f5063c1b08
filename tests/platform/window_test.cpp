// A desktop window: its size, the events pumped to its handler, and a
// device presenting into it.
#include "platform/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/quit_request.h"
#include "platform/render_factory.h"
#include "platform/render_held.h"
#include "tests/support/gl_required.h"
#include "tests/support/manual_clock.h"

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
    xPlatform::eHeld<IDirect3D9> factory(xPlatform::CreateRenderFactory("gl", 512u << 20));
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

using eKind = xPlatform::eWindowEvent::eKind;

// What a window's handler was given.
struct eSeen {
    eKind kind;
    int32_t x, y;
    uint32_t code;
    std::string text;
    bool operator==(const eSeen&) const = default;
};

std::vector<eSeen>* Record(xPlatform::eWindow& window, std::vector<eSeen>& seen)
{
    window.SetHandler([&seen](const xPlatform::eWindowEvent& e) { seen.push_back({e.kind, e.x, e.y, e.code, e.text}); });
    return &seen;
}

void Drain()
{
    while (xPlatform::eWindow::PumpEvents() != 0) {
    }
}

// Each kind posted goes through the desktop's queue and comes back as it
// went; a keymap change is every window's.
TEST(Window, PostedEventsComeBackAsTheyWent)
{
    auto window = xPlatform::eWindow::Create("posted", 64, 48, xPlatform::eWindow::kHidden);
    auto other = xPlatform::eWindow::Create("other", 64, 48, xPlatform::eWindow::kHidden | xPlatform::eWindow::kPixels);
    REQUIRE_GL(window != nullptr && other != nullptr);
    Drain();
    std::vector<eSeen> seen, otherSeen;
    Record(*window, seen);
    Record(*other, otherSeen);
    const std::vector<eSeen> posted = {
        {eKind::close, 0, 0, 0, ""},       {eKind::resized, 70, 50, 0, ""},  {eKind::moved, -3, 9, 0, ""},
        {eKind::focusGained, 0, 0, 0, ""}, {eKind::focusLost, 0, 0, 0, ""},  {eKind::shown, 0, 0, 0, ""},
        {eKind::hidden, 0, 0, 0, ""},      {eKind::minimized, 0, 0, 0, ""},  {eKind::maximized, 0, 0, 0, ""},
        {eKind::restored, 0, 0, 0, ""},    {eKind::exposed, 0, 0, 0, ""},
    };
    for (const eSeen& each : posted) {
        xPlatform::eWindowEvent event;
        event.kind = each.kind;
        event.x = each.x;
        event.y = each.y;
        window->Post(event);
    }
    Drain();
    EXPECT_EQ(seen, posted);
    EXPECT_TRUE(otherSeen.empty());

    seen.clear();
    xPlatform::eWindowEvent keymap;
    keymap.kind = eKind::keymapChanged;
    window->Post(keymap);
    Drain();
    const std::vector<eSeen> changed = {{eKind::keymapChanged, 0, 0, 0, xPlatform::eWindow::KeyboardLayoutName()}};
    EXPECT_EQ(seen, changed);
    EXPECT_EQ(otherSeen, changed);
}

// What handlers queue comes in the same pump; a handler that pumps or
// waits again gets the events that were waiting first, in their order; a
// pump of a few sends no more and loses none.
TEST(Window, EventsComeInTheirOrderThroughHandlersThatPumpAgain)
{
    auto window = xPlatform::eWindow::Create("nested", 16, 16, xPlatform::eWindow::kHidden | xPlatform::eWindow::kPixels);
    REQUIRE_GL(window != nullptr);
    Drain();
    auto post = [&](eKind kind) {
        xPlatform::eWindowEvent event;
        event.kind = kind;
        window->Post(event);
    };
    std::vector<eKind> seen;
    size_t nestedSent = 0;
    bool waited = false;
    window->SetHandler([&](const xPlatform::eWindowEvent& e) {
        seen.push_back(e.kind);
        if (e.kind == eKind::exposed) {
            post(eKind::hidden);
            nestedSent = xPlatform::eWindow::PumpEvents(1);
        } else if (e.kind == eKind::moved) {
            post(eKind::restored);
            waited = xPlatform::eWindow::WaitEvent(0);
        }
    });
    for (eKind kind : {eKind::exposed, eKind::moved, eKind::shown})
        post(kind);
    EXPECT_EQ(xPlatform::eWindow::PumpEvents(), 3u);  // the moved one and the shown one went inside
    EXPECT_EQ(seen, (std::vector<eKind>{eKind::exposed, eKind::moved, eKind::shown, eKind::hidden, eKind::restored}));
    EXPECT_EQ(nestedSent, 1u);
    EXPECT_TRUE(waited);
    EXPECT_EQ(xPlatform::eWindow::PumpEvents(), 0u);

    seen.clear();
    window->SetHandler([&](const xPlatform::eWindowEvent& e) { seen.push_back(e.kind); });
    for (eKind kind : {eKind::shown, eKind::minimized, eKind::maximized})
        post(kind);
    EXPECT_EQ(xPlatform::eWindow::PumpEvents(2), 2u);
    EXPECT_EQ(seen, (std::vector<eKind>{eKind::shown, eKind::minimized}));
    EXPECT_EQ(xPlatform::eWindow::PumpEvents(), 1u);
    EXPECT_EQ(seen.back(), eKind::maximized);
}

// A title set is told to the handler; a null title clears it.
TEST(Window, TitleSetsAreTold)
{
    auto window = xPlatform::eWindow::Create("titled", 16, 16, xPlatform::eWindow::kHidden | xPlatform::eWindow::kPixels);
    REQUIRE_GL(window != nullptr);
    std::vector<eSeen> seen;
    Record(*window, seen);
    window->SetTitle("step one");
    window->SetTitle(std::string("two"));
    window->SetTitle(nullptr);
    EXPECT_EQ(seen, (std::vector<eSeen>{{eKind::titleSet, 0, 0, 0, "step one"},
                                        {eKind::titleSet, 0, 0, 0, "two"},
                                        {eKind::titleSet, 0, 0, 1, ""}}));
    const uint32_t pixels[16 * 16] = {};
    EXPECT_TRUE(window->ShowPixels(pixels, 16, 16));
    EXPECT_FALSE(window->ShowPixels(nullptr, 16, 16));
}

// Timers come due on the clock, after the events that wait, each at most
// once a pump; a stopped one no more, a restarted one a period on.
TEST(Window, TimersComeDueOnTheClock)
{
    xTest::eManualClock clock;
    auto window = xPlatform::eWindow::Create("timed", 16, 16, xPlatform::eWindow::kHidden | xPlatform::eWindow::kPixels);
    REQUIRE_GL(window != nullptr);
    Drain();
    std::vector<eSeen> seen;
    Record(*window, seen);
    auto due = [&](int64_t ms) {
        clock.AdvanceMs(ms);
        seen.clear();
        xPlatform::eWindow::PumpEvents();
        std::vector<uint32_t> ids;
        for (const eSeen& each : seen)
            ids.push_back(each.kind == eKind::timer ? each.code : 99);
        return ids;
    };
    window->StartTimer(1, 10);
    window->StartTimer(2, 30);
    EXPECT_EQ(due(0), std::vector<uint32_t>{});
    EXPECT_EQ(due(10), std::vector<uint32_t>{1});
    EXPECT_EQ(due(25), (std::vector<uint32_t>{1, 2}));  // late: once each
    window->StopTimer(1);
    window->StartTimer(2, 30);
    EXPECT_EQ(due(20), std::vector<uint32_t>{});
    EXPECT_EQ(due(10), std::vector<uint32_t>{2});

    // A pump of one sends the waiting event before the due timer.
    xPlatform::eWindowEvent exposed;
    exposed.kind = eKind::exposed;
    window->Post(exposed);
    clock.AdvanceMs(30);
    seen.clear();
    EXPECT_EQ(xPlatform::eWindow::PumpEvents(1), 1u);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, eKind::exposed);
    // The wait ends at once on a timer already due.
    EXPECT_TRUE(xPlatform::eWindow::WaitEvent(-1));
    EXPECT_EQ(seen.back().kind, eKind::timer);
    window->StopTimer(2);
    EXPECT_FALSE(xPlatform::eWindow::WaitEvent(0));

    // A period of none is a millisecond: one pump sends it once.
    window->StartTimer(3, 0);
    EXPECT_EQ(due(1), std::vector<uint32_t>{3});
}

// A termination signal only marks the quit request: a wait without limit
// ends on it, and leaves it for the main loop to take.
TEST(Window, AQuitRequestEndsAWaitWithoutLimit)
{
    auto window = xPlatform::eWindow::Create("waiting", 16, 16, xPlatform::eWindow::kHidden);
    REQUIRE_GL(window != nullptr);
    Drain();
    xPlatform::RequestQuit();
    EXPECT_FALSE(xPlatform::eWindow::WaitEvent(-1));
    EXPECT_TRUE(xPlatform::TakeQuitRequest());
    EXPECT_FALSE(xPlatform::QuitRequestPending());
}

// A window that goes with its timers running takes only its own along: the
// timers of the others still come due.
TEST(Window, TimersOfAWindowThatGoesLeaveTheOthersRunning)
{
    xTest::eManualClock clock;
    const uint32_t flags = xPlatform::eWindow::kHidden | xPlatform::eWindow::kPixels;
    auto gone = xPlatform::eWindow::Create("gone", 16, 16, flags);
    auto kept = xPlatform::eWindow::Create("kept", 16, 16, flags);
    REQUIRE_GL(gone != nullptr && kept != nullptr);
    Drain();
    std::vector<eSeen> seen;
    Record(*kept, seen);
    gone->StartTimer(1, 10);
    gone->StartTimer(2, 10);
    kept->StartTimer(3, 10);
    gone.reset();
    clock.AdvanceMs(10);
    xPlatform::eWindow::PumpEvents();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, eKind::timer);
    EXPECT_EQ(seen[0].code, 3u);
    kept->StopTimer(3);
    clock.AdvanceMs(10);
    seen.clear();
    xPlatform::eWindow::PumpEvents();
    EXPECT_TRUE(seen.empty());
}

}  // namespace
