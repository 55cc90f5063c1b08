/*
 * Drives the application's life and loop without a window: frame timing, quitting, errors thrown
 * from a frame, the registry load, message box captions and the current-application pointer. Run
 * calls Init, then Working for each frame, then Done; some tests call these steps themselves to
 * look between them. Time comes from a manual clock, and the quants and registry reloads are
 * observed as events. Clock rate, registry, repository and modules are global, so the fixtures and
 * tests restore or clear them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/test_application.h"
#include "base/event.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "base/hr_time.h"
#include "base/registry.h"
#include "io/repository.h"
#include "platform/message_box.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"

namespace {

// Notes the events a frame sends: the quants' milliseconds (10018) and the
// registry reloads (17).
struct eFrameEvents : eEventable {
    eFrameEvents()
    {
        SetHandler(10018);
        SetHandler(17);
    }
    ~eFrameEvents() override { RemoveHandlers(); }
    // Only the two events registered above arrive, so whatever is not 17 is 10018, whose data is
    // an eEventValue<unsigned>. Registering a further event here would make that cast wrong.
    void HandleEvent(eEvent& event) override
    {
        if (static_cast<uint32_t>(event) == 17)
            ++reloads;
        else
            quants.push_back(int(*static_cast<const eEventValue<unsigned>*>(event.Data())->value));
    }
    std::vector<int> quants;
    int reloads = 0;
};

// The manual clock read at a rate of nanoseconds, and the frame's pause
// left out, so that only what the test lets pass counts.
class ApplicationLoop : public ::testing::Test {
protected:
    // One million ticks to the millisecond, so that a clock step in nanoseconds reads as real
    // time; the old global rate is kept for the destructor.
    ApplicationLoop() : rate_(eHRTimeImpl::tickPerMSec) { eHRTimeImpl::tickPerMSec = 1000000; }
    ~ApplicationLoop() override
    {
        eHRTimeImpl::tickPerMSec = rate_;
        GlobalDestroy("app");  // the scheduler the frames made
    }

    xTest::eThrowingHandlerGuard guard;
    xTest::eManualClock clock;
    eFrameEvents events;

private:
    int64_t rate_;
};

TEST_F(ApplicationLoop, AFramesQuantIsItsTimeWithinOneToAHundredMilliseconds)
{
    xTest::eTestApplication app;
    app.FrameSleep(nullptr);
    app.Working();  // the first frame: no earlier reading
    const struct {
        int64_t nanoseconds;
        int quant;
    } frames[] = {{250000000, 100}, {400000, 1}, {7900000, 7}, {100000000, 100}, {1000000, 1}};
    // 250 ms is cut to 100 and 0.4 ms raised to 1. The next 7.9 ms gives 7: fractions are dropped
    // and not carried over, since 0.4 + 7.9 would have given 8. The leading 1 in the expected list
    // is the first frame, which has no earlier reading to measure from.
    for (const auto& frame : frames) {
        clock.Advance(frame.nanoseconds);
        app.Working();
    }
    EXPECT_EQ(events.quants, (std::vector<int>{1, 100, 1, 7, 100, 1}));
}

TEST_F(ApplicationLoop, TheFramePausesThreeMilliseconds)
{
    xTest::eTestApplication app;
    app.Working();
    app.Working();
    // Two frames pause 3 ms each, which makes 6. The second quant is 3 because the first frame's
    // pause was the only time that passed between the readings.
    EXPECT_EQ(clock.SleptMs(), 6u);
    EXPECT_EQ(events.quants, (std::vector<int>{1, 3}));
}

// An application that quits from inside its third quant, and notes the
// order of quants, renderings and Done.
class eQuittingApp : public xTest::eTestApplication {
public:
    // Sends the quit event while the loop is still inside the frame, which lets the test see how
    // much of that frame is still done.
    void Quant(int milliseconds) override
    {
        eApplication::Quant(milliseconds);
        steps.push_back('q');
        if (++quants == 3)
            eEvent(16).Send();
    }
    // Replaces the rendering with a mark, so no screen is needed.
    void RenderScreen() override { steps.push_back('r'); }
    void Done() override
    {
        steps.push_back('d');
        eApplication::Done();
    }
    int quants = 0;
    std::string steps;
};

TEST_F(ApplicationLoop, QuitInsideAQuantEndsTheLoopAfterThatFramesRendering)
{
    eQuittingApp app;
    app.FrameSleep(nullptr);
    app.Run(xApp::HInstance());
    // The third r comes after the quit was sent in the third q: the frame is finished, no fourth
    // begins, and Done runs once.
    EXPECT_EQ(app.steps, "qrqrqrd");
    EXPECT_EQ(app.HInstance(), xApp::HInstance());
}

class eFailingApp : public xTest::eTestApplication {
public:
    // Keeps a copy of the error in a lambda that throws it as type E. One class can thus throw
    // both a standard exception and a plain int.
    template <class E>
    explicit eFailingApp(E error) : fail([error] { throw error; })
    {
    }
    // Throws in the first frame, before any quant or rendering.
    bool Working() override
    {
        fail();
        return true;
    }
    void Done() override
    {
        ++done;
        eApplication::Done();
    }
    std::function<void()> fail;
    int done = 0;
};

TEST_F(ApplicationLoop, AStandardExceptionRunsDoneAndGoesOnWithItsText)
{
    eFailingApp app{std::runtime_error("boom")};
    try {
        app.Run(xApp::HInstance());
        // Reached only if Run swallowed the error, which would otherwise let the test pass
        // unnoticed.
        ADD_FAILURE() << "Run returned";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "boom");
    }
    EXPECT_EQ(app.done, 1);

    // An int is not a std::exception: it leaves Run without Done being called, so the start
    // modules have to be destroyed by hand below.
    eFailingApp other{42};
    EXPECT_THROW(other.Run(xApp::HInstance()), int);
    EXPECT_EQ(other.done, 0);
    GlobalDestroy("app.start");  // Done did not run
}

TEST(Application, TheSkipListsHoldEachItemOnce)
{
    // The skip lists are global, so they are saved here and put back at the end.
    const xIo::xRepository::eSkipItems exts = xIo::xRepository::skip_exts;
    const xIo::xRepository::eSkipItems folders = xIo::xRepository::skip_folders;
    xIo::xRepository::skip_exts = {".txt", ".TXT"};
    xIo::xRepository::skip_folders = {};
    xTest::eTestApplication app;
    app.SetupSkipExts();
    app.SetupSkipExts();
    app.SetupSkipFolders();
    app.SetupSkipFolders();
    // The second call of each set-up added nothing. The two spellings of .txt both stay, so the
    // items already there are not merged by case.
    EXPECT_EQ(xIo::xRepository::skip_exts, (xIo::xRepository::eSkipItems{".txt", ".TXT", ".backup", ".scc", ".s_tmp",
                                                                          ".s_msg", ".org", ".s_bcp", ".msg"}));
    EXPECT_EQ(xIo::xRepository::skip_folders, (xIo::xRepository::eSkipItems{".svn"}));
    xIo::xRepository::skip_exts = exts;
    xIo::xRepository::skip_folders = folders;
}

// The registry read from "/set/registry/": every ".set" file in name order.
class ApplicationRegistry : public ::testing::Test {
protected:
    // Registry and repository outlive the fixture; without this a later test would find these
    // values and the mounted temporary folder.
    ~ApplicationRegistry() override
    {
        eRegistry(true).Clear();
        xIo::xRepository::Clear();
    }
    void Mount() { xIo::xRepository::Mount(xIo::eFileName(folder.Path()), "/", 0); }

    xTest::eThrowingHandlerGuard guard;
    TempFolder folder;
    eFrameEvents events;
    xTest::eTestApplication app;
};

TEST_F(ApplicationRegistry, ReloadsTheRegistryAndTellsUnlessSilent)
{
    WriteFileBytes(folder / "set/registry/a.set", "{languageswitcher {\"00000409\" \"en\"}}");
    WriteFileBytes(folder / "set/registry/b.set", "{video {width 1024}}");
    WriteFileBytes(folder / "set/registry/c.txt", "{ignored 1}");
    Mount();
    // Set before the load to show that loading replaces the registry's contents and does not add
    // to them.
    eRegistry("stale") = 1;
    app.InitRegistry(true);
    EXPECT_EQ(events.reloads, 0);
    EXPECT_FALSE(eRegistry("stale").Exist());
    EXPECT_EQ(eRegistry("languageswitcher/00000409").Value(), "en");
    EXPECT_EQ(int(eRegistry("video/width")), 1024);
    EXPECT_FALSE(eRegistry("ignored").Exist());
    // Not silent this time, so event 17 is sent, and the count goes from 0 to 1.
    app.InitRegistry(false);
    EXPECT_EQ(events.reloads, 1);
}

TEST_F(ApplicationRegistry, ABrokenFileIsAnErrorNamingIt)
{
    // The outer brace is left open, so the text ends before the block does.
    WriteFileBytes(folder / "set/registry/broken.set", "{video {width 1024}");
    Mount();
    const string text = xTest::ErrorTextOf([&] { app.InitRegistry(true); });
    EXPECT_NE(text.find("broken.set"), string::npos) << text;
    EXPECT_EQ(events.reloads, 0);
}

TEST(Application, TheMessageBoxCaptionNamesProductAndSignature)
{
    xTest::eTestApplication app;
    // The caption starts as null, and "Exception" stands in for it; a caption that is given is
    // kept behind the same prefix.
    xPlatform::eMessageBoxParams params;
    app.SetupMessageBox(&params);
    EXPECT_STREQ(params.caption, " [Loom] - Exception");
    params.caption = "Failed";
    app.SetupMessageBox(&params);
    EXPECT_STREQ(params.caption, " [Loom] - Failed");
    GlobalDestroy("mod");  // the localised texts, looked up for the product
}

TEST(Application, OneApplicationIsCurrentAndItsErrorHandlerGoesWithIt)
{
    EXPECT_EQ(xApp::eApplication::current, nullptr);
    xDebug::eErrorHandler* handler = nullptr;
    {
        xTest::eTestApplication app;
        EXPECT_EQ(xApp::eApplication::current, &app);
        EXPECT_EQ(app.HInstance(), nullptr);
        app.Init();
        handler = xDebug::CurrentErrorHandler();
        // The handler is a base of the application, so the cast gives the address of that part,
        // which may differ from the address of the object.
        EXPECT_EQ(handler, static_cast<xDebug::eErrorHandler*>(&app));
        // Init made the start modules and Done is not called here, so they are destroyed by hand.
        GlobalDestroy("app.start");
    }
    EXPECT_EQ(xApp::eApplication::current, nullptr);
    // The application is gone by now, so the old pointer serves only for the comparison.
    EXPECT_NE(xDebug::CurrentErrorHandler(), handler);
}

}  // namespace
