/*
 * Checks the texts, levels and endings of the error channel, together with the check points,
 * handlers and start-up messages that feed it. Where an error would end the process, a throwing
 * handler turns it into an exception whose text can be compared; where the ending itself is
 * tested, the code runs in a child process and its exit code and stderr are matched. Levels,
 * handler and check point stack are shared by the whole process, so the tests put back what they
 * change and pop what they push.
 */
#include "base/debug.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "base/check_point.h"
#include "base/event.h"
#include "base/format.h"
#include "platform/message_box.h"
#include "tests/support/console_capture.h"
#include "tests/support/throwing_handler.h"

namespace {

using xTest::ErrorTextOf;

// Restores the tuning values a test changes.
class ErrorChannel : public ::testing::Test {
protected:
    // Runs after each test of the fixture, even one that failed. With these levels a warning of
    // level 0 is logged, higher ones are dropped and none is raised.
    void TearDown() override
    {
        xDebug::dbg_exceptions = 0;
        xDebug::dbg_warning_level = 0;
        xDebug::dbg_warningErrorLevel = -1;
        xPlatform::SetMessageBoxAnswer(xPlatform::eMessageBoxAnswer::None);
    }
};

// A check point with fixed answers. It is pushed by address, so it has to stay alive until it is
// popped.
class eTitled : public xDebug::xCheckPoint::eInformer {
public:
    eTitled(const char* title, const char* brief, const char* context = "")
        : title_(title), brief_(brief), context_(context)
    {
    }
    string DebugStack_GetTitle() override { return title_; }
    string DebugStack_GetBrief() override { return brief_; }
    string DebugStack_GetContext() override { return context_; }

private:
    string title_, brief_, context_;
};

TEST(SrcFile, ShortensFromTheLayerOrTheLastSeparator)
{
    // Static, so the registered object outlives this test. Two of the paths below have loom as a
    // directory.
    static xDebug::eRegisterLib loom("loom", "traceable");
    struct {
        const char* path;
        const char* expected;
    } const cases[] = {
        {"d:\\work\\engine\\zt\\base\\set.cpp", "zt\\base\\set.cpp"},
        {"/home/build/engine/zt/base/set.cpp", "zt/base/set.cpp"},
        {"/home/build/loom/geometry/types.cpp", "loom/geometry/types.cpp"},
        {"d:\\work\\loom\\geometry/types.cpp", "loom\\geometry/types.cpp"},
        {".\\set", "\\set"},
        {"/work/main/base/registry.cpp", "/registry.cpp"},
        {"c:\\src\\game\\unit.cpp", "\\unit.cpp"},
        {"/work/zt", "/zt"},
        {"static_checker", "static_checker"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xDebug::SrcFile(c.path), c.expected) << c.path;
}

TEST_F(ErrorChannel, ErrorTextIsMessageAndLocationThenTheCheckPoints)
{
    EXPECT_EQ(ErrorTextOf([] { xDebug::Error("set", 105, "bad value"); }), "bad value (set, 105)\n");
    EXPECT_EQ(ErrorTextOf([] { xDebug::Error("/src/zt/io/name.cpp", 7, string("odd")); }),
              "odd (zt/io/name.cpp, 7)\n");

    auto& stack = xDebug::xCheckPoint::eStack::Get();
    // The error text shows the title after "> " and the context after an empty line, but not the
    // brief; a check point pushed as plain text is shown after ">> ".
    eTitled file("\"a.set\"", ", 12", "   x = 1\n>> y = \n");
    stack.Push("loading map");
    stack.Push(&file);
    EXPECT_EQ(ErrorTextOf([] { xDebug::Error("sdl_reader", 3, format("%1% expected") % "number"); }),
              "number expected (sdl_reader, 3)\n"
              ">> loading map\n"
              "> \"a.set\"\n"
              "\n   x = 1\n>> y = \n");
    // The error does not unwind the stack, so both entries are popped by hand, before the local
    // check point goes out of scope.
    stack.Pop();
    stack.Pop();
}

TEST_F(ErrorChannel, ErrorWritesTheHandledExceptionBlock)
{
    xTest::eConsoleCapture capture;
    // The returned text is ignored here; what counts is the framed block written to the console on
    // the way.
    ErrorTextOf([] { xDebug::Error("set", 1, "boom"); });
    EXPECT_EQ(capture.Text(),
              "============== Handled exception ===============\n"
              "boom (set, 1)\n"
              "------------------------------------------------\n"
              "================================================\n");
}

TEST_F(ErrorChannel, WarningsAreLoggedOrRaisedByTheirLevel)
{
    // The error level is compared first: a warning at or below it is raised. Otherwise one at or
    // below the log level is logged, and the rest vanish. With error level 1 and log level -1, a
    // warning of level 0 is therefore raised although it would not be logged.
    enum eOutcome { Nothing, Logged, Raised };
    struct {
        int errorLevel;
        int logLevel;
        int level;
        eOutcome expected;
    } const cases[] = {
        {-1, 0, 0, Logged},  {-1, 0, 1, Nothing}, {-1, 2, 2, Logged},  {-1, 2, 3, Nothing},
        {0, 0, 0, Raised},   {0, 0, 1, Nothing},  {1, 0, 1, Raised},   {1, -1, 0, Raised},
        {-1, -1, 0, Nothing},
    };
    // Lets a raised warning arrive as an exception in the loop instead of ending the process.
    xTest::eThrowingHandlerGuard guard;
    for (const auto& c : cases) {
        xDebug::dbg_warningErrorLevel = c.errorLevel;
        xDebug::dbg_warning_level = c.logLevel;
        // Made anew for each row, so that output of an earlier row cannot pass for this one's.
        xTest::eConsoleCapture capture;
        eOutcome outcome = Nothing;
        try {
            xDebug::Warning(c.level, "set", 40, "changed");
            if (!capture.Lines().empty())
                outcome = Logged;
        } catch (const xTest::eErrorThrown& error) {
            EXPECT_EQ(error.Text(), "changed (set, 40)\n");
            outcome = Raised;
        }
        EXPECT_EQ(outcome, c.expected) << "error level " << c.errorLevel << ", log level " << c.logLevel
                                       << ", warning level " << c.level;
        if (outcome == Logged) {
            EXPECT_EQ(capture.Text(), "changed (set, 40)\n");
        }
    }
}

TEST_F(ErrorChannel, WarningNamesTheFileChainOfItsCheckPoints)
{
    auto& stack = xDebug::xCheckPoint::eStack::Get();
    xTest::eConsoleCapture capture;
    stack.Push("running");
    xDebug::Warning(0, "set", 40, string("no chain"));
    // The titles are joined from the outermost to the innermost, and just the innermost brief is
    // added: ", 12" appears and ", 3" does not. The plain text "running" adds nothing to the
    // chain. Neither line shows the source position (set, 40), which the level test expects
    // without check points.
    eTitled outer("\"a.set\"", ", 3"), inner("\"b.def\"", ", 12");
    stack.Push(&outer);
    stack.Push(&inner);
    xDebug::Warning(0, "set", 40, "odd");
    stack.Pop();
    stack.Pop();
    stack.Pop();
    EXPECT_EQ(capture.Lines(), (strings{"no chain\n", "odd(\"a.set\">\"b.def\", 12)\n"}));
}

// A handler that offers Retry, recording its hooks.
class eRetryHandler : public xDebug::eErrorHandler {
public:
    void SetupMessageBox(xPlatform::eMessageBoxParams* params) override
    {
        // The style has to be set before the base method runs, because the base chooses the
        // caption by it: with Retry on offer it becomes "Exception, can be retried". The caption
        // is read afterwards for the same reason.
        params->style = xPlatform::MsgBox_RetryCancel;
        eErrorHandler::SetupMessageBox(params);
        caption = params->caption;
    }
    void OnErrorMsgBefore() override { calls += "before "; }
    void OnErrorMsgAfter() override { calls += "after "; }
    void OnRetry() override { calls += "retry "; }

    string caption;
    string calls;
};

TEST_F(ErrorChannel, RetryThrowsAfterTheHooks)
{
    eRetryHandler handler;
    // The handler is a local object, so DoneHandler has to be called before this function ends.
    xDebug::InitHandler(&handler);
    // The prepared answer stands in for a user's choice, so no one has to press a button.
    xPlatform::SetMessageBoxAnswer(xPlatform::eMessageBoxAnswer::Retry);
    ::testing::internal::CaptureStderr();
    // The before and after hooks enclose the message; OnRetry follows for the Retry answer alone,
    // and then the exception leaves Error.
    EXPECT_THROW(xDebug::Error("set", 9, "try again"), xDebug::eEx_Retry);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Exception, can be retried\ntry again (set, 9)\n");
    EXPECT_EQ(handler.caption, "Exception, can be retried");
    EXPECT_EQ(handler.calls, "before after retry ");

    // Any other answer returns (and xDebug::Error would end the process).
    handler.calls.clear();
    xPlatform::SetMessageBoxAnswer(xPlatform::eMessageBoxAnswer::Cancel);
    ::testing::internal::CaptureStderr();
    handler.Error("given up");
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(handler.calls, "before after ");
    xDebug::DoneHandler();
}

TEST(ErrorHandler, DefaultMessageBoxIsAnErrorOnTop)
{
    xDebug::eErrorHandler handler;
    xPlatform::eMessageBoxParams params;
    handler.SetupMessageBox(&params);
    EXPECT_EQ(params.size, 40u);
    EXPECT_EQ(params.style, xPlatform::MsgBox_TopMost | xPlatform::MsgBox_IconError);
    EXPECT_STREQ(params.caption, "Exception");

    // A caption that is already set is kept; "Exception" is a default for a missing one.
    xPlatform::eMessageBoxParams own;
    own.caption = "Mine";
    own.style = xPlatform::MsgBox_RetryCancel;
    handler.SetupMessageBox(&own);
    EXPECT_STREQ(own.caption, "Mine");
}

TEST(ErrorHandler, ModesAndStackDumpsAreFixed)
{
    xDebug::PushErrorHandler(260, "atoms");
    EXPECT_EQ(xDebug::ErrorHandlerMode(), 1);
    xDebug::PopErrorHandler();
    // One pop more than there were pushes is accepted, and the mode still reads 1.
    xDebug::PopErrorHandler();
    EXPECT_EQ(xDebug::ErrorHandlerMode(), 1);
    EXPECT_FALSE(xDebug::StackUnwinding());
    EXPECT_EQ(xDebug::DumpStack(0), "");
    EXPECT_EQ(xDebug::DumpStack(nullptr, 2), "");
}

TEST(CustomException, CarriesTheMessageAndTheFileChain)
{
    xDebug::eEx_Custom empty;
    EXPECT_EQ(empty.message, "");
    EXPECT_EQ(empty.location, "");
    // A null message becomes an empty string.
    EXPECT_EQ(xDebug::eEx_Custom(nullptr).message, "");

    auto& stack = xDebug::xCheckPoint::eStack::Get();
    eTitled file("\"a.set\"", ", 4");
    stack.Push(&file);
    // The location is stored when the exception is made, so it is still there after the check
    // point has been popped. It has the form of a warning's file chain: title, then brief.
    xDebug::eEx_Custom custom("bad block");
    stack.Pop();
    EXPECT_EQ(custom.message, "bad block");
    EXPECT_EQ(custom.location, "\"a.set\", 4");
}

} // namespace

namespace xRegistryTest {
// Named namespace on purpose: the type's name appears in the expected error text, and an unnamed
// namespace would add a prefix to it.
struct eOnce {};
struct eTwice {};
} // namespace xRegistryTest

namespace {

TEST(StaticChecker, ReportsASecondRegistrationOfAType)
{
    // A first registration is silent and outlasts the statement that makes it, so the later one
    // for eTwice is reported while eOnce passes.
    StaticChecker(&typeid(xRegistryTest::eOnce));
    StaticChecker(&typeid(xRegistryTest::eTwice));
    EXPECT_EQ(ErrorTextOf([] { StaticChecker(&typeid(xRegistryTest::eTwice)); }),
              "Multiply static registration of xRegistryTest::eTwice (static_checker, 17)\n");
    EXPECT_EQ(ErrorTextOf([] { StaticChecker(&typeid(int)); StaticChecker(&typeid(int)); }),
              "Multiply static registration of int (static_checker, 17)\n");
}

// The library list and the start-up messages are process-wide and flushed
// once, so they are checked in a child process of their own.
void ReportAndFlush()
{
    // Two entries go under zt and one under loom; the report prints one line for each of these
    // first names.
    static xDebug::eRegisterLib io("zt", "io"), geometry("loom", "geometry"), rix("zt", "rix");
    xTest::eConsoleCapture capture;
    eAddDebugMessage("early");
    xDebug::ReportLibraries();
    // Messages are held back until the flush, the library report included, so this text must be
    // empty. Once flushed, a message such as "late" is written at once.
    string before = capture.Text();
    xDebug::FlushDebugMessages();
    eAddDebugMessage("late");
    // The death test matches the child's stderr, so both texts are passed on there, the early one
    // in brackets to make its emptiness visible.
    std::fprintf(stderr, "before[%s]\n%s", before.c_str(), capture.Text().c_str());
    std::exit(0);
}

TEST(StartupMessages, LibrariesAreReportedWhenTheMessagesAreFlushed)
{
    // This style starts the test program again for the child, so messages flushed by other tests
    // in this process do not matter.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ReportAndFlush(), ::testing::ExitedWithCode(0),
                "^before\\[\\]\n"
                "\\[INFO\\] Hi-resolution time using RDTSC\n"
                "\\[INFO\\] early\n"
                "\\[INFO\\] Libraries \\(zt\\): base, io, rix\n"
                "\\[INFO\\] Libraries \\(loom\\): geometry\n"
                "\\[INFO\\] late\n$");
}

TEST_F(ErrorChannel, FatalErrorEndsTheProcessWithCodeOne)
{
    EXPECT_EXIT(xDebug::Error("set", 105, "no such set"), ::testing::ExitedWithCode(1),
                "^Exception\nno such set \\(set, 105\\)\n$");
    // Set before the child is started, so the child sees it too. A warning of level 0 now takes
    // the path of an error, with the same exit code.
    xDebug::dbg_warningErrorLevel = 0;
    EXPECT_EXIT(xDebug::Warning(0, "set", 7, "too late"), ::testing::ExitedWithCode(1),
                "Exception\ntoo late \\(set, 7\\)\n");
}

// A receiver of the closing announcement.
class eClosingWatcher : public eEventable {
public:
    // Router is not overridden, so the registration goes to the default router, where the
    // announcement is expected.
    eClosingWatcher() { SetHandler(24); }
    void HandleEvent(eEvent& event) override
    {
        std::fprintf(stderr, "closing %u%s\n", uint32_t(event), event.Data() ? " with data" : "");
    }
};

void CloseWatched()
{
    // Has to be alive while CloseApp sends its event; the process ends inside that call.
    eClosingWatcher watcher;
    xDebug::CloseApp();
}

TEST(CloseApp, AnnouncesTheClosingThenExitsWithOne)
{
    EXPECT_EXIT(CloseWatched(), ::testing::ExitedWithCode(1), "^closing 24 with data\n$");
}

// A handler as an application installs it, taking over the fatal signals.
class eFilteringHandler : public xDebug::eErrorHandler {
public:
    eFilteringHandler() { InstallUnhandledExceptionFilter(); }
};

void RaiseUnhandled(int signal)
{
    // Static, so that the installed handler does not vanish with this function's frame.
    static eFilteringHandler handler;
    xDebug::InitHandler(&handler);
    std::raise(signal);
}

TEST(UnhandledException, FatalSignalsAreReportedByName)
{
    struct {
        int signal;
        const char* name;
    } const cases[] = {
        {SIGFPE, "INT_DIVIDE_BY_ZERO"},   {SIGILL, "ILLEGAL_INSTRUCTION"},
        {SIGSEGV, "ACCESS_VIOLATION"},    {SIGBUS, "IN_PAGE_ERROR"},
        {SIGABRT, "NONCONTINUABLE_EXCEPTION"},
    };
    // Each signal ends its process and so needs a child of its own. The handler is installed in
    // the child as well, which leaves the parent's channel as it was.
    for (const auto& c : cases)
        EXPECT_EXIT(RaiseUnhandled(c.signal), ::testing::ExitedWithCode(1),
                    string("^Exception\n") + c.name + "\n\nSee console.log for details.\n$")
            << c.name;
}

} // namespace
