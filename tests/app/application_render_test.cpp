/*
 * Checks which operations the main context draws and in what order, and what one RenderScreen does
 * to the device. The context is built by the first RC() call from the settings and device
 * abilities of that moment, so the tests set those before it. The frame tests send their calls to
 * a recording device and then read its record: clears, issued queries and presents. The screen,
 * the two frame-done queries, the culling flag and the clock rate are global, so what a test
 * changes there it puts back or destroys.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/application_render.h"
#include "app/test_application.h"
#include "base/event.h"
#include "platform/clock.h"
#include "platform/render_recorder.h"
#include "render/context/context.h"
#include "render/context/operation.h"
#include "render/device/device_startup.h"
#include "render/device/render_device.h"
#include "render/device/screen.h"
#include "render/device/screen_info.h"
#include "render/effect/occlusion.h"
#include "render/mesh/poly_mesh.h"
#include "support/setting_guard.h"
#include "support/manual_clock.h"
#include "support/throwing_handler.h"
#include "ui/dialog.h"
#include "ui/ui_frame.h"

namespace {

using xRender::screen;

// Lists the operations in the order the context holds them, so that comparing two lists compares
// the order too.
std::vector<std::string> Names(const xRender::eContext& context)
{
    std::vector<std::string> names;
    for (const xRender::eOperation* operation : context.Operations())
        names.push_back(operation->IR_Name());
    return names;
}

// The render order without the rows whose condition fails: no "zpass", no
// "occlusion_test".
const std::vector<std::string> kPlainOrder = {
    "sprite.batching", "sorting.stripe", "sprite.mesh",   "line.mesh",      "shadowcaster", "water_reflection",
    "fogofwar",        "clear",          "background",    "entity_opaque",  "entity_opaque_biased",
    "ground",          "entity_alphatest", "groundstatic", "grounddecal",   "grounddynamic", "groundshadow",
    "waterscissor",    "water",          "alpha",         "alphazwrite",    "halo",         "glow",   "refraction",
    "debug",           "info",           "pp_bloom",      "pp_motion_blur", "dialog"};

TEST(eApplication, MainContextFollowsTheRenderOrder)
{
    xTest::eThrowingHandlerGuard guard;
    // A device without occlusion queries.
    const bool saved = xRender::xOcclusion::cullingAvailable;
    xTest::eTestApplication plain;
    // The flag is set after the application is made and before RC(), where the list is built; once
    // RC() has returned it may be restored, as the finished list no longer depends on it.
    xRender::xOcclusion::cullingAvailable = false;
    EXPECT_EQ(plain.MainContext(), nullptr);
    plain.RC();
    ASSERT_NE(plain.MainContext(), nullptr);
    EXPECT_EQ(Names(*plain.MainContext()), kPlainOrder);
    EXPECT_EQ(&plain.RC(), plain.MainContext());  // made once only
    EXPECT_EQ(plain.MainContext()->Operations().size(), 29u);

    xTest::eSetting<bool> zpass("r_useZPassLayer", true);
    xTest::eTestApplication withZPass;
    xRender::xOcclusion::cullingAvailable = false;
    withZPass.RC();
    xRender::xOcclusion::cullingAvailable = saved;
    std::vector<std::string> expected = kPlainOrder;
    // "fogofwar" stands at index 6 and "clear" at 7, so inserting at 7 puts the new row between
    // them.
    expected.insert(expected.begin() + 7, "zpass");  // after "fogofwar", before "clear"
    EXPECT_EQ(Names(*withZPass.MainContext()), expected);
}

TEST(eApplication, MainContextTestsOcclusionWhereCullingIsAvailable)
{
    xTest::eThrowingHandlerGuard guard;
    const bool saved = xRender::xOcclusion::cullingAvailable;
    xRender::xOcclusion::cullingAvailable = true;
    xTest::eTestApplication app;
    app.RC();
    xRender::xOcclusion::cullingAvailable = saved;
    std::vector<std::string> expected = kPlainOrder;
    // "ground" has index 11, so the new row takes 12 and the 29 plain rows become 30.
    expected.insert(expected.begin() + 12, "occlusion_test");  // after "ground"
    EXPECT_EQ(Names(*app.MainContext()), expected);
    EXPECT_EQ(app.MainContext()->Operations().size(), 30u);
}

// A frame over the recording machine: cleared, presented, the frame-done
// query issued and swapped, the context popped.
class ApplicationFrame : public ::testing::Test {
protected:
    // The order matters: the factory must be in place before event 21 announces the window, which
    // makes the device, and a mode can be set only on a device. The record is emptied last of the
    // render steps, so that the tests count the calls of their frames and not those of the set-up.
    // The desktop is needed for a frame to be drawn at all.
    void SetUp() override
    {
        screen.Create(new xPlatform::eRecordingFactory());
        xRender::eWindowCreated created(nullptr);
        eEvent(21, &created).Send();
        ASSERT_NE(screen.D3D(), nullptr);
        ASSERT_TRUE(screen.SetMode(*xRender::screen_info.ModeInfo(-1), false));
        app.RC();
        Device().ClearRecord();
        xUi::InstallDesktop(&desktop);
    }
    void TearDown() override
    {
        xUi::Done();
        screen.Destroy();
    }
    // The cast holds because SetUp gave the screen a recording factory; it needs a living device,
    // so it must not be used after screen.Destroy().
    xPlatform::eRecordingDevice& Device() { return static_cast<xPlatform::eRecordingDevice&>(*screen.D3D()); }

    xTest::eThrowingHandlerGuard guard;
    xUi::eDialog desktop;
    xTest::eTestApplication app;
};

TEST_F(ApplicationFrame, ScreenFrameDrawsPresentsAndSwapsTheQueries)
{
    IDirect3DQuery9* first = xRender::frameDoneQuery0;
    IDirect3DQuery9* second = xRender::frameDoneQuery1;
    ASSERT_NE(first, nullptr);
    const int32_t frame = xRender::renderFrame;

    app.RenderScreen();
    const auto& record = Device().Record();
    EXPECT_EQ(record.clears.size(), 1u);  // the "clear" operation
    ASSERT_EQ(record.issues.size(), 1u);
    EXPECT_EQ(record.issues[0].type, D3DQUERYTYPE_EVENT);
    EXPECT_EQ(record.issues[0].flags, D3DISSUE_END);
    EXPECT_EQ(record.presents, 1u);
    // The two queries trade places at the end of the frame, so successive frames use them in turn.
    EXPECT_EQ(xRender::frameDoneQuery0, second);
    EXPECT_EQ(xRender::frameDoneQuery1, first);
    EXPECT_EQ(xRender::eContext::Current(), nullptr);
    EXPECT_EQ(xRender::renderFrame, frame + 1);
    EXPECT_EQ(app.MainContext()->Buffer(), xRender::dev->BackBuffer());
}

TEST_F(ApplicationFrame, BusyWhileTheQueryAnswersNotYet)
{
    // Two frames: the query asked now is the one the frame before issued.
    app.RenderScreen();
    app.RenderScreen();
    // S_FALSE is Direct3D's answer for a query whose result is not there yet, which is what makes
    // the application busy; S_OK means the frame has been finished.
    Device().SetQueryAnswer(S_FALSE, 0);
    EXPECT_TRUE(app.RenderBusy());
    Device().SetQueryAnswer(S_OK, 0);
    EXPECT_FALSE(app.RenderBusy());

    // Without queries: never busy, and the frame goes without an issue.
    IDirect3DQuery9* kept0 = std::exchange(xRender::frameDoneQuery0, nullptr);
    IDirect3DQuery9* kept1 = std::exchange(xRender::frameDoneQuery1, nullptr);
    EXPECT_FALSE(app.RenderBusy());
    Device().ClearRecord();
    app.RenderScreen();
    EXPECT_TRUE(Device().Record().issues.empty());
    EXPECT_EQ(Device().Record().presents, 1u);
    xRender::frameDoneQuery0 = kept0;
    xRender::frameDoneQuery1 = kept1;
}

// Drawing again from inside the frame (a window event pumped while drawing)
// draws nothing; without a ui desktop there is no frame either.
class eReenteringApp : public xTest::eTestApplication {
protected:
    // Asks for a frame from inside the frame. If the inner RenderScreen were not turned away it
    // would come back here without end; draws counts the entries, so 1 means the inner call did
    // nothing.
    void Draw() override
    {
        ++draws;
        RenderScreen();
        eApplication::Draw();
    }

public:
    int draws = 0;
};

TEST_F(ApplicationFrame, NoFrameInsideAFrameNorWithoutADesktop)
{
    eReenteringApp reentering;
    reentering.RenderScreen();
    EXPECT_EQ(reentering.draws, 1);
    EXPECT_EQ(Device().Record().presents, 1u);

    // Removes the desktop. Both counts stay at 1 afterwards, which shows that the frame is given
    // up before Draw and before presenting.
    xUi::Done();
    reentering.RenderScreen();
    EXPECT_EQ(reentering.draws, 1);
    EXPECT_EQ(Device().Record().presents, 1u);
}

TEST_F(ApplicationFrame, TheFrameSpinsUntilItsLeastLengthAfterPresenting)
{
    // With a million ticks to the millisecond, the bounds below are 20 and 23 ms. Each reading
    // through the stepping source adds 1 ms, so the upper bound leaves room for three readings
    // beyond the least length.
    const int64_t rate = eHRTimeImpl::tickPerMSec;
    eHRTimeImpl::tickPerMSec = 1000000;
    xTest::eSetting<int> least("pro_sleepRender", 20);
    {
        xTest::eManualClock clock;
        // The spin reads the clock; each reading lets a millisecond pass.
        static xTest::eManualClock* moving = &clock;
        // The clock source takes plain functions, and a lambda that captures cannot become one, so
        // the clock is reached through a static pointer. The empty second function lets sleeping
        // pass no time: only the readings move the clock.
        static const xPlatform::eClockSource stepping{
            [] {
                moving->AdvanceMs(1);
                return moving->Now();
            },
            [](uint32_t) {}};
        xPlatform::SetClockSource(&stepping);
        // Read from the clock itself and not through the stepping source, so the measurement adds
        // no millisecond of its own.
        const uint64_t start = clock.Now();
        app.RenderScreen();
        EXPECT_GE(clock.Now() - start, 20u * 1000000);
        EXPECT_LE(clock.Now() - start, 23u * 1000000);
    }
    eHRTimeImpl::tickPerMSec = rate;
}

TEST(eApplication, NoFrameWithoutAReadyScreen)
{
    xTest::eThrowingHandlerGuard guard;
    xTest::eTestApplication app;
    // The context is made, so that the missing device is what stops the frame.
    app.RC();
    const int32_t frame = xRender::renderFrame;
    app.RenderScreen();  // no device
    EXPECT_EQ(xRender::renderFrame, frame);
    EXPECT_EQ(xRender::eContext::Current(), nullptr);
    EXPECT_FALSE(app.RenderBusy());
}

}  // namespace
