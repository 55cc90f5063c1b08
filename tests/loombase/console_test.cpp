/*
 * Runs command lines and script files through xConsole and checks their effect on four test sets
 * and on the captured console text. The Console fixture creates the global module, mounts the test
 * scripts, puts the sets back to their defaults and counts changes of t_int through a callback.
 * ExecString runs one line, ExecFile a file, and Update carries on scripts that wait.
 * GeneratedConsole adds scripts written by the test itself, which must be on disk before they are
 * mounted and run.
 */
#include "loombase/console_script.h"

#include <gtest/gtest.h>

#include "base/global_module.h"
#include "base/hr_time.h"
#include "base/set.h"
#include "io/repository.h"
#include "script/error_marker.h"
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "support/temp_folder.h"
#include "support/throwing_handler.h"
#include "tests/io/sdl_fixture.h"
#include "test_paths.h"

namespace {

// These sets live as long as the program, so a value left by one test would reach the next; the
// fixture's constructor resets them.
xSet::eSet<int> tInt("t_int", 5);
xSet::eSet<bool> tBool("t_bool", false);
xSet::eSet<float> tFloat("t_float", 0.5f);
xSet::eSet<string> tString("t_string", "start");

// A global counter, because the callback is a plain function and has no object to count in.
int changes = 0;
void CountChange() { ++changes; }

// The console with the test sets entered and the scripts under
// data/console/ mounted; the sets start from their defaults.
class Console : public testing::Test {
protected:
    Console()
    {
        GlobalCreate("app.start");
        xIo::xRepository::Clear();
        xIo::xRepository::Mount(xIo::eFileName(VARN_TEST_DATA "/console/"), "/", 0);
        tInt = 5;
        tBool = false;
        tFloat = 0.5f;
        tString = "start";
        changes = 0;
        // Added after the reset above, so that putting t_int back to 5 is not counted as a change.
        tInt.NotifyAdd(&CountChange);
    }
    ~Console() override
    {
        // Without this the callback would be added once more for each test, and one change would
        // count several times.
        tInt.NotifyRemove(&CountChange);
        xIo::xRepository::Clear();
        GlobalDestroy("app.start");
    }

    // As a member it is built before the constructor's body and outlives the destructor's, so text
    // written during setup and teardown is captured too.
    xTest::eConsoleCapture capture;
};

TEST_F(Console, ALineRunsOnlyItsCommandBeforeTheComment)
{
    // A semicolon starts a comment, so "t_int 7;t_int 8" stops at 7. The braces around a command
    // may be left out, and 5 marks a line that ran nothing.
    const struct {
        const char* line;
        int value;
    } cases[] = {
        {"t_int 6 ; c", 6},
        {"   t_int 7;t_int 8", 7},
        {"{t_int 9}", 9},
        {"; t_int 10", 5},
        {"    ", 5},
        {"", 5},
    };
    for (const auto& c : cases) {
        tInt = 5;
        xConsole::ExecString(c.line, nullptr);
        EXPECT_EQ(tInt.Value(), c.value) << c.line;
    }
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(Console, ASetNotifiesOnlyWhenItsValueChanges)
{
    xConsole::ExecString("t_int 5", nullptr);
    EXPECT_EQ(changes, 0);
    // Two equal assignments in a row give one call, since the second leaves the value as it is.
    xConsole::ExecString("t_int 6", nullptr);
    EXPECT_EQ(changes, 1);
    xConsole::ExecString("t_int 6", nullptr);
    EXPECT_EQ(changes, 1);
}

TEST_F(Console, ASetWithoutOperandShowsItsValue)
{
    xConsole::ExecString("t_float 1.5", nullptr);
    xConsole::ExecString("t_bool 1", nullptr);
    xConsole::ExecString("t_string \"new text\"", nullptr);
    EXPECT_FLOAT_EQ(tFloat.Value(), 1.5f);
    EXPECT_TRUE(tBool.Value());
    EXPECT_EQ(tString.Value(), "new text");

    capture.Clear();
    // The line's value is written; the line itself gives none.
    xRix::eValue result;
    // Asking for a result does not redirect the value: it still goes to the console, and the
    // result holds an error value.
    xConsole::ExecString("t_int", &result);
    EXPECT_TRUE(xScript::IsErr(result));
    xConsole::ExecString("t_string", nullptr);
    EXPECT_EQ(capture.Lines(), (strings{"5\n", "new text\n"}));
}

TEST_F(Console, WrongOperandsAreWarnedAndChangeNothing)
{
    const struct {
        const char* line;
        const char* warning;
    } cases[] = {
        {"t_int \"six\"", "t_int: type of exprvalue is wrong <string> (req <int>)\n"},
        {"t_string 3", "t_string: type of exprvalue is wrong <int> (req <string>)\n"},
        {"t_int 1 2", "t_int: too many args (req 0 or 1)\n"},
    };
    // Clearing for each row lets the whole text be compared, which also shows that one mistake
    // gives one warning.
    for (const auto& c : cases) {
        capture.Clear();
        xConsole::ExecString(c.line, nullptr);
        EXPECT_EQ(std::string(capture.Text()), c.warning) << c.line;
    }
    EXPECT_EQ(tInt.Value(), 5);
    EXPECT_EQ(tString.Value(), "start");
    EXPECT_EQ(changes, 0);
}

TEST_F(Console, ATypingErrorIsWarnedAndTheProgramGoesOn)
{
    xTest::eThrowingHandlerGuard guard;
    // The open brace is never closed. The error must end inside ExecString, as an exception
    // leaving it would fail the test before the next command.
    xConsole::ExecString("t_int {", nullptr);
    // After the compiler's own report of what it met.
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines().back(), "t_int {: SDL: unexpected token (atom_generic, 602)\n");
    xConsole::ExecString("t_int 8", nullptr);
    EXPECT_EQ(tInt.Value(), 8);
}

TEST_F(Console, AnUnknownCommandIsWarned)
{
    xTest::eThrowingHandlerGuard guard;
    xConsole::ExecString("nosuch 1", nullptr);
    EXPECT_EQ(capture.Text(), "nosuch(int): atom not found\n");
}

TEST_F(Console, ThePassPhraseIsNeverShown)
{
    xRix::eValue result;
    // A set such as t_int prints its value when named without an operand; this name must print
    // nothing, neither then nor when a wrong phrase is given.
    xConsole::ExecString("g_textCipherPassPhrase", &result);
    xConsole::ExecString("g_textCipherPassPhrase \"guess\"", nullptr);
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(Console, FilesPreferConOverCsAndFallBackToTheConsoleFolder)
{
    // A bare name is looked up in /interface/cs/, where the .con file wins: "setup" gives 11,
    // while naming setup.cs gives 12. "only" touches just t_float, so t_int keeps its 5. A name
    // with a path is taken from there, with or without an extension.
    const struct {
        const char* name;
        int value;
        float real;
    } cases[] = {
        {"setup", 11, 0.5f},
        {"SETUP", 11, 0.5f},
        {"/interface/cs/setup.cs", 12, 0.5f},
        {"only", 5, 2.5f},
        {"/scripts/direct", 41, 0.5f},
        {"/scripts/named.txt", 51, 0.5f},
        {"whole", 21, 0.5f},
    };
    for (const auto& c : cases) {
        tInt = 5;
        tFloat = 0.5f;
        xConsole::ExecFile(c.name);
        EXPECT_EQ(tInt.Value(), c.value) << c.name;
        EXPECT_FLOAT_EQ(tFloat.Value(), c.real) << c.name;
    }
    // t_string and t_bool are not reset between rows, so these check what the rows left behind
    // together.
    EXPECT_EQ(tString.Value(), "from con");
    EXPECT_TRUE(tBool.Value());
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(Console, AMissingFileIsWarned)
{
    // The warning repeats the name as it was passed, not a path that was tried.
    for (const char* name : {"missing", "/scripts/missing.con", "../outside"}) {
        capture.Clear();
        xConsole::ExecFile(name);
        EXPECT_EQ(capture.Text(), "\"" + string(name) + "\": file not found\n") << name;
    }
}

TEST_F(Console, ASyntaxErrorInAFileNamesTheFileAndLine)
{
    // The reader's own context of the compiled line follows.
    const string text = xTest::ErrorTextOf([] { xConsole::ExecFile("bad"); });
    const string expected = "SDL: unexpected token (atom_generic, 602)\n>> \"/interface/cs/bad.con\", line 2\n";
    EXPECT_EQ(text.substr(0, expected.size()), expected);
    // 31 was set by the file itself: what ran before the faulty line is not undone.
    EXPECT_EQ(tInt.Value(), 31);
}

// Console scripts written by the test, mounted under "/gen/" once written.
class GeneratedConsole : public Console {
protected:
    void Write(const string& name, const string& text) const { WriteFileBytes(temp / name, text); }
    void Mount() const { xIo::xRepository::Mount(xIo::eFileName(temp.Path()), "/gen", 0); }

    TempFolder temp;
};

// Used both as the start of an error text and after the "line: " part of a warning, so it holds
// the common part with its line break.
string TooDeep()
{
    return "SDL: blocks nested deeper than the 1000 levels g_sdlMaxNesting allows (sdl_reader, 165)\n";
}

// A command line that sets t_int inside blocks, levels deep with the
// "{silent_con ...}" it runs in.
string SetInBlocks(int levels)
{
    // Two levels are already there: the "{silent_con" around the line and the innermost {t_int 9}.
    // For 1000 levels Nested therefore adds 998 blocks.
    return xTest::Nested("{block ", levels - 2, "{t_int 9}");
}

TEST_F(GeneratedConsole, NestingStopsAtTheReadersLimit)
{
    // Exactly 1000 levels are still allowed; the loop below starts at the first depth that is not.
    xConsole::ExecString(SetInBlocks(1000), nullptr);
    EXPECT_EQ(tInt.Value(), 9);
    EXPECT_EQ(capture.Text(), "");
    for (int depth : {1001, 36000}) {
        tInt = 5;
        capture.Clear();
        xConsole::ExecString(SetInBlocks(depth), nullptr);
        // The line is refused before any of it runs, so t_int keeps its 5.
        EXPECT_EQ(tInt.Value(), 5) << depth;
        EXPECT_NE(capture.Text().find(": " + TooDeep()), string::npos) << depth;
    }

    // A file of lines names the file and the line; a whole-file script is
    // read by the reader itself, which names the file.
    Write("lines.con", "t_int 6\n" + SetInBlocks(36000) + "\n");
    Write("whole.con", xTest::Nested("{block\n", 36000));
    Mount();
    const string inLines = xTest::ErrorTextOf([] { xConsole::ExecFile("/gen/lines"); });
    EXPECT_EQ(inLines.substr(0, TooDeep().size()), TooDeep());
    EXPECT_NE(inLines.find(">> \"/gen/lines.con\", line 2\n"), string::npos);
    // The first line of lines.con ran before the second was refused.
    EXPECT_EQ(tInt.Value(), 6);
    const string whole = xTest::ErrorTextOf([] { xConsole::ExecFile("/gen/whole"); });
    EXPECT_EQ(whole.substr(0, TooDeep().size()), TooDeep());
    EXPECT_NE(whole.find("> \"/gen/whole.con\"\n"), string::npos);
    EXPECT_NE(whole.find("\n1001:\t{\xAB" "block\n"), string::npos);
}

// A file that runs itself would never end: the exec is refused with a
// warning, and the file runs on.
TEST_F(GeneratedConsole, AFileAlreadyBeingExecutedIsRefused)
{
    // From 5, the first line gives 6, the exec is refused, and the last line gives 7.
    Write("self.con", "t_int {+ {t_int} 1}\nexec \"/gen/self\"\nt_int {+ {t_int} 1}\n");
    // The name is spelled in another case than the running file's, and must still be recognised as
    // the same file.
    Write("whole.con", "{t_int {+ {t_int} 1}} {exec \"/GEN/Whole.con\"} {t_int {+ {t_int} 1}}");
    // a runs b and b runs c, adding 1, 10 and 100 to 5, which makes 116. c then tries a and b,
    // both still running, hence two warnings.
    Write("a.con", "t_int {+ {t_int} 1}\nexec \"/gen/b\"\n");
    Write("b.con", "t_int {+ {t_int} 10}\nexec \"/gen/c\"\n");
    Write("c.con", "t_int {+ {t_int} 100}\nexec \"/gen/a\"\nexec \"/gen/b\"\n");
    Write("twice.con", "exec \"/gen/once\"\nexec \"/gen/once\"\n");
    Write("once.con", "t_int {+ {t_int} 1}\n");
    Mount();
    const struct {
        const char* name;
        int value;
        const char* warnings;
    } cases[] = {
        {"/gen/self", 7, "\"/gen/self.con\": file is already being executed\n"},
        // Inside a running script the warning names the script's place too.
        {"/gen/whole", 7,
         "\"/gen/whole.con\": file is already being executed(\"/gen/whole.con\", 1: {t_int {+ {t_int} 1}} "
         "{exec \"/GEN/Whole.con\"} {t_int {+ {t_int} 1}})\n"},
        {"/gen/a", 116,
         "\"/gen/a.con\": file is already being executed\n\"/gen/b.con\": file is already being executed\n"},
    };
    for (const auto& c : cases) {
        // Twice: a file that ended may run again.
        for (int run = 0; run < 2; ++run) {
            // Reset for each run, or the second would go on from the first one's value.
            tInt = 5;
            capture.Clear();
            xConsole::ExecFile(c.name);
            EXPECT_EQ(tInt.Value(), c.value) << c.name;
            EXPECT_EQ(std::string(capture.Text()), c.warnings) << c.name;
        }
    }
    // One file run twice in turn, not inside itself, is no cycle.
    tInt = 5;
    capture.Clear();
    xConsole::ExecFile("/gen/twice");
    EXPECT_EQ(tInt.Value(), 7);
    EXPECT_EQ(capture.Text(), "");
}

// A file left by an error is no longer being executed.
TEST_F(GeneratedConsole, AFileLeftByAnErrorMayRunAgain)
{
    // The first line counts the runs and the second fails. t_int is not reset between them, so 5
    // becomes 7 only if the second run gets past the check for running files. The 42 characters
    // compared are the message with its line break.
    Write("broken.con", "t_int {+ {t_int} 1}\n{5}\n");
    Mount();
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(xTest::ErrorTextOf([] { xConsole::ExecFile("/gen/broken"); }).substr(0, 42),
                  "SDL: unexpected token (atom_generic, 602)\n")
            << run;
    EXPECT_EQ(tInt.Value(), 7);
}

TEST_F(Console, ExecRunsAFileByItsLowerCasedName)
{
    // Backslashes and capitals lead to the same script as the bare name "only".
    xConsole::ExecString("exec \"\\Interface\\CS\\Only\"", nullptr);
    EXPECT_FLOAT_EQ(tFloat.Value(), 2.5f);
    xConsole::ExecString("exec 5", nullptr);
    EXPECT_EQ(std::string(capture.Text()), "exec: type of expr is wrong <int> (req <string>)\n");
}

TEST_F(Console, AWaitingScriptGoesOnInLaterUpdates)
{
    xTest::eManualClock clock;
    const int64_t savedRate = eHRTimeImpl::tickPerMSec;
    // One millisecond is 1000000 nanoseconds. The rate is shared by the whole program, so the old
    // one is saved and put back at the end.
    eHRTimeImpl::tickPerMSec = 1000000;  // the clock reads nanoseconds
    // The block runs up to the delay at once, which sets 6. The delay is in seconds: after 1000 ms
    // it is not over, after 1600 ms it is, and the next Update sets 7.
    xConsole::ExecString("{block {t_int 6} {delay 1.5} {t_int 7}}", nullptr);
    EXPECT_EQ(tInt.Value(), 6);
    xConsole::Update();
    EXPECT_EQ(tInt.Value(), 6);
    clock.AdvanceMs(1000);
    xConsole::Update();
    EXPECT_EQ(tInt.Value(), 6);
    clock.AdvanceMs(600);
    xConsole::Update();
    EXPECT_EQ(tInt.Value(), 7);
    xConsole::Update();
    eHRTimeImpl::tickPerMSec = savedRate;
}

}  // namespace
