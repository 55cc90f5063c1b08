/*
 * Checks where debug messages go and what follows them. The global output flags choose among log,
 * console and message box, the style picks the error or the normal channel, and the box's answer
 * decides whether a failed assertion goes on or ends the process. The flags, the box's answer, the
 * indent level and the last memory report are shared by the whole process, so tests set what they
 * need and put back what they move. Cases that end the process run as death tests in a child. The
 * rest covers function names, indentation, memory lines and the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_debug_trace.h"
#include "platform/message_box.h"
#include "tests/game/support/log_capture.h"

namespace {

using Lines = std::vector<std::string>;

// Compared as the end of a line, because the log puts a varying prefix in front of it.
constexpr char notSetLine[] =
    "[MessageBox][ShowMessageEx()] g_DebugOutputFlags not intialized! reset g_DebugOutputFlags to "
    "OUTPUT_DEFAULT_TOOLS\r\n";

bool EndsWith(const std::string& text, const std::string& end)
{
    // The size is tested first, as the subtraction would wrap around for a text shorter than the
    // ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    // The search resumes one character after the last hit, so overlapping hits count: "aa" is
    // found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Fixes the message box's answer for one scope. The destructor sets None and not the earlier
// answer, so after a nested guard ends the outer one's answer is gone.
class AnswerGuard {
public:
    explicit AnswerGuard(xPlatform::eMessageBoxAnswer answer) { xPlatform::SetMessageBoxAnswer(answer); }
    ~AnswerGuard() { xPlatform::SetMessageBoxAnswer(xPlatform::eMessageBoxAnswer::None); }
};

TEST(Debug, UnsetFlagsWarnAtEveryCallAndUseTheDefaultTools)
{
    OutputFlagsGuard flags(0);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // A variable called std does not get in the way of std::string below: a name in front of :: is
    // looked up among namespaces and types, not variables.
    LogCapture std(StdLib::LogManager::CHANNEL_STD);
    testing::internal::CaptureStdout();
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(Debug::ShowMessageEx(nullptr, "hello", "Caption", Debug::STYLE_INFO_MESSAGE), Debug::ANSWER_OK);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello\r\nhello\r\n");
    // The flags stay 0 although the warning speaks of a reset. That is why the second call warns
    // again.
    EXPECT_EQ(Debug::g_DebugOutputFlags, 0u);

    ASSERT_EQ(errors.Lines().size(), 2u);
    for (const std::string& line : errors.Lines())
        EXPECT_TRUE(EndsWith(line, notSetLine)) << line;
    // The std log holds the warnings (copied from the error log) and the
    // messages, in order.
    ASSERT_EQ(std.Lines().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(EndsWith(std.Lines()[i], i % 2 ? "[MessageBox][ShowMessageEx()] hello\r\n" : notSetLine));
}

TEST(Debug, StylesRouteTheLogLineAndTheConsoleText)
{
    struct Case {
        uint32_t style;
        bool error;
    };
    // 0x40010 carries a further high bit and must still be routed like 0x10, so the style cannot
    // be compared as a whole number.
    const Case cases[] = {{0x10, true}, {0x30, true}, {0x40010, true}, {0x20, false}, {0x40, false}, {0, false}};
    OutputFlagsGuard flags(Debug::OUTPUT_LOG | Debug::OUTPUT_CONSOLE);
    for (const Case& c : cases) {
        LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
        LogCapture std(StdLib::LogManager::CHANNEL_STD);
        // Both streams are captured because error texts go to standard error and the others to
        // standard output. They are read back before the checks and before the next round, as a
        // stream can have one capture at a time.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Debug::ShowMessageEx(nullptr, "text", "Caption", c.style);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(errors.Lines().size(), c.error ? 1u : 0u) << c.style;
        // The standard log gets one line for either kind, since lines of the error log are copied
        // to it.
        ASSERT_EQ(std.Lines().size(), 1u) << c.style;
        EXPECT_TRUE(EndsWith(std.Lines()[0], "):   [MessageBox][ShowMessageEx()] text\r\n"));
        EXPECT_EQ(out, c.error ? "" : "text\r\n") << c.style;
        // Standard error also carries the log lines, as the debugger output.
        EXPECT_EQ(Count(err, "text\r\n") - Count(err, "] text\r\n"), c.error ? 1 : 0) << c.style;
    }
}

TEST(Debug, TheBoxAnswersWhenShown)
{
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX);
    AnswerGuard answer(xPlatform::eMessageBoxAnswer::Ok);
    EXPECT_EQ(Debug::ShowMessageEx(nullptr, "t", "c", Debug::STYLE_STOP_DIALOG), Debug::ANSWER_OK);
    xPlatform::SetMessageBoxAnswer(xPlatform::eMessageBoxAnswer::None);
    // With no answer set, a stop dialog counts as cancelled. The plain message below returns OK
    // under the same setting, so the fallback depends on the kind of message.
    EXPECT_EQ(Debug::ShowMessageEx(nullptr, "t", "c", Debug::STYLE_STOP_DIALOG), Debug::ANSWER_CANCEL);
    EXPECT_EQ(Debug::ShowMessage(true, "c", "%d items", 3), Debug::ANSWER_OK);
}

TEST(Debug, CancelledAssertionsGoOnAfterTheirLines)
{
    // No answer is set for the box, which counts as Cancel, and a cancelled assertion lets the
    // program go on.
    OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG | Debug::OUTPUT_DEBUGGER);
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    bool wentOn = false;
    // The two assertions must stay on the two lines right after this one. The expected texts are
    // built from this number and the one following it, so even a comment put between them would
    // break the test.
    const int line = __LINE__ + 1;
    Assert(1 + 1 == 3);
    AssertEx(wentOn, "not yet");
    wentOn = true;
    EXPECT_TRUE(wentOn);

    const std::string at = std::string(__FILE__) + "(" + std::to_string(line);
    // Each failed assertion leaves two lines: its place in the source, then the message box text.
    ASSERT_EQ(errors.Lines().size(), 4u);
    EXPECT_EQ(errors.Lines()[0], at + ") : Assert() failed\r\n");
    // The condition is logged as it is written in the source, so here "1 + 1 == 3", and "wentOn"
    // for the second assertion.
    EXPECT_NE(errors.Lines()[1].find("[MessageBox][ShowMessageEx()] Assert failed, 1 + 1 == 3, " + std::string(__FILE__) +
                                     ", "),
              std::string::npos);
    // The function's name contains the names of the suite and the test, so renaming either changes
    // the expected text. Just the end is compared, as the name may carry a namespace in front.
    EXPECT_TRUE(EndsWith(errors.Lines()[1], "Debug_CancelledAssertionsGoOnAfterTheirLines_Test::TestBody, " +
                                                std::to_string(line) + "\r\n"))
        << errors.Lines()[1];
    EXPECT_EQ(errors.Lines()[2], std::string(__FILE__) + "(" + std::to_string(line + 1) +
                                     ") : AssertEx(not yet) failed\r\n");
    EXPECT_NE(errors.Lines()[3].find("] AssertEx failed, wentOn, not yet, " + std::string(__FILE__) + ", "),
              std::string::npos);
}

TEST(DebugDeathTest, AnAssertionAnsweredOkAndAFatalErrorEndTheProcess)
{
    // In this style the child starts the test program anew instead of going on from a fork. The
    // flags and answers set inside the lambdas change the child and leave this process as it was.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto assertOk = [] {
        Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG | Debug::OUTPUT_DEBUGGER;
        xPlatform::SetMessageBoxAnswer(xPlatform::eMessageBoxAnswer::Ok);
        Assert(false);
    };
    EXPECT_EXIT(assertOk(), testing::ExitedWithCode(1), "debug_test.cpp\\([0-9]+\\) : Assert\\(\\) failed");
    // Without the box an assertion stops like a fatal error.
    const auto assertNoBox = [] {
        // Without the message box flag nobody can answer Cancel, so there is no way to go on.
        Debug::g_DebugOutputFlags = Debug::OUTPUT_LOG;
        AssertEx(false, "gone");
    };
    EXPECT_EXIT(assertNoBox(), testing::ExitedWithCode(1), "AssertEx\\(gone\\) failed");
    // Cancel does not save a fatal error.
    const auto fatal = [] {
        // The box is enabled and no answer is set, which let an assertion continue in the test
        // above. A fatal error exits with code 1 all the same.
        Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG;
        Debug::FatalError("Cannot load %s", "x.xml");
    };
    EXPECT_EXIT(fatal(), testing::ExitedWithCode(1), "Application aborted! Cancel to debug.\nCannot load x.xml");
    const auto init = [] {
        // Unset flags are merely warned about when a message is shown, but starting the log
        // manager with them ends the process.
        Debug::g_DebugOutputFlags = 0;
        StdLib::LogManager::Init();
    };
    EXPECT_EXIT(init(), testing::ExitedWithCode(1),
                "You must init Debug::g_DebugOutputFlags before call this function! See Debug.h for details!");
}

TEST(Debug, NamesOfFunctions)
{
    struct Case {
        const char* signature;
        const char* qualified;
    };
    // The return type and the parameters are cut away. The blank inside "Map<int, float>" must not
    // be taken for the end of the return type, and the parameter list starts at its first
    // parenthesis even when it holds a function pointer with parentheses of its own.
    const Case cases[] = {
        {"string FileUtils::ExtractFileExt(const string&)", "FileUtils::ExtractFileExt"},
        {"int main()", "main"},
        {"void StdLib::Map<int, float>::Add(int)", "StdLib::Map<int, float>::Add"},
        {"static const std::vector<int>& A::B::Get(int (*)(int))", "A::B::Get"},
    };
    for (const Case& c : cases) {
        char buffer[128];
        EXPECT_STREQ(Debug::QualifiedName(c.signature, buffer, sizeof buffer), c.qualified);
    }
    // What follows the last "::" is kept. A name without one is returned whole, and null is
    // answered with an empty string, so the result can be printed in any case.
    const char* unqualified[][2] = {{"StdLib::RefString::ToStringSlow", "ToStringSlow"},
                                    {"AppRun", "AppRun"},
                                    {"", ""}};
    for (const auto& c : unqualified)
        EXPECT_STREQ(Debug::UnqualifiedName(c[0]), c[1]);
    EXPECT_STREQ(Debug::UnqualifiedName(nullptr), "");
}

TEST(Debug, IndentLevels)
{
    // Each level is 4 spaces: three levels give 12, two give 8. The level is shared by the
    // process, so the test has to end at 0, which the last DecIndent() sees to.
    for (int i = 0; i < 3; ++i)
        Debug::IncIndent();
    EXPECT_STREQ(Debug::GetIndent(), "            ");
    Debug::DecIndent();
    EXPECT_STREQ(Debug::GetIndent(), "        ");
    Debug::DecIndent();
    Debug::DecIndent();
    EXPECT_STREQ(Debug::GetIndent(), "");
    // If the level went to -1 here, the next IncIndent() would bring it back to 0 and the indent
    // would be empty instead of 4 spaces.
    Debug::DecIndent();  // below 0 stays 0
    Debug::IncIndent();
    EXPECT_STREQ(Debug::GetIndent(), "    ");
    Debug::DecIndent();
}

TEST(Debug, MemoryLinesCountTheirDeltaFromThePreviousReport)
{
    LogCapture std(StdLib::LogManager::CHANNEL_STD);
    // Totals past 4 GiB print whole.
    Debug::MemoryStatus first;
    // 8 GiB in total with 3 GiB available leaves 5 in use: 5368709120 bytes, and 5 / 8 is 62.50%.
    first.total = 8ull << 30;
    first.available = 3ull << 30;
    // The first report counts its change from zero, so the whole used amount shows up as the
    // delta. This must therefore be the first memory line the process logs. The function's name is
    // cut to its last part, "Start".
    Debug::LogMemoryUsage(first, "boot.cpp", 12, "Game::App::Start");
    Debug::MemoryStatus second = first;
    // 1000 bytes more available means 1000 fewer in use, hence -1000. The percentage does not move
    // at two decimals.
    second.available += 1000;
    Debug::LogMemoryUsage(second, "boot.cpp", 13, "Start");
    ASSERT_EQ(std.Lines().size(), 2u);
    EXPECT_EQ(std.Lines()[0], "[Memory] [boot.cpp,12,Start] Memory, used/total: 5368709120 bytes/8589934592 "
                              "bytes, 62.50% used, +5368709120 bytes\r\n");
    EXPECT_EQ(std.Lines()[1], "[Memory] [boot.cpp,13,Start] Memory, used/total: 5368708120 bytes/8589934592 "
                              "bytes, 62.50% used, -1000 bytes\r\n");
    Debug::MemoryStatus machine;
    // The real machine's figures are unknown to the test, so just their relation is checked.
    Debug::GetMemoryStatus(machine);
    EXPECT_GT(machine.total, 0u);
    EXPECT_LE(machine.available, machine.total);
}

TEST(Debug, TheClockCountsSeconds)
{
    Debug::InitTimer();
    const double a = Debug::GetTime();
    const double b = Debug::GetTime();
    EXPECT_GT(a, 0.0);
    // Two readings taken right after each other may be equal, so the clock is required not to run
    // backwards rather than to advance.
    EXPECT_GE(b, a);
}

} // namespace
