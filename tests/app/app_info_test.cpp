/*
 * Checks how a program sees itself: its command line cut into options, its name and version, the
 * console commands for quitting and information, and the starting values of its settings. The
 * options, event handlers, console and settings are state of the whole process, so the tests put
 * back or release what they touch. The option tests replace the command line through
 * UseCommandLine and then read it with the public look-ups. The defaults hold only while nothing
 * earlier in the process has changed a setting.
 */
#include <gtest/gtest.h>

#include <typeinfo>
#include <variant>
#include <vector>

#include "app/app_info.h"
#include "app/internal/command_line.h"
#include "base/event.h"
#include "base/global_module.h"
#include "base/set.h"
#include "loombase/console_script.h"
#include "support/console_capture.h"

namespace {

using xApp::xInternal::eCmdOption;
using xApp::xInternal::ParseCommandLine;

// The first word is the program, and quotes let it contain spaces. A word starting with "-" opens
// an option, and the next word, if it is not an option itself, is its value. Other words are
// dropped: in "p  -x   1  2 -y" the 2 belongs to nothing. Repeated names are kept in order.
TEST(AppCommandLine, CutsOptionsAfterTheProgramName)
{
    const struct {
        const char* line;
        std::vector<eCmdOption> options;
    } cases[] = {
        {"p -map test -fast", {{"map", "test"}, {"fast", ""}}},
        {"p x -a -b y", {{"a", ""}, {"b", "y"}}},
        {"\"/opt/my game/p\"", {}},
        {"\"/opt/my game/p\"   -a 1 -a 2", {{"a", "1"}, {"a", "2"}}},
        {"p", {}},
        {"", {}},
        {"p  -x   1  2 -y", {{"x", "1"}, {"y", ""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCommandLine(c.line), c.options) << c.line;
}

// The process's options, set through the seam for the test's life.
class AppOptions : public ::testing::Test {
protected:
    void SetUp() override { xApp::xInternal::UseCommandLine("p -a 1 -a 2"); }
    // An empty line leaves no options at all; it does not bring back the ones this process was
    // started with.
    void TearDown() override { xApp::xInternal::UseCommandLine(""); }
};

TEST_F(AppOptions, LooksUpByNameAndIndex)
{
    EXPECT_EQ(xApp::CmdArgCount(), 2);
    // "a" is given twice: look-up by name returns the first value, "1", and the second can be
    // reached by its index. Names are compared with their case.
    EXPECT_STREQ(xApp::CmdLineArg("a"), "1");
    EXPECT_EQ(xApp::CmdLineArg("A"), nullptr);
    EXPECT_STREQ(xApp::CmdLineArg(1), "2");
    EXPECT_STREQ(xApp::CmdLineArgName(1), "a");
}

TEST_F(AppOptions, AnIndexOutOfRangeIsWarnedOnceAndGivesNull)
{
    xTest::eConsoleCapture capture;
    EXPECT_EQ(xApp::CmdLineArg(5), nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u) << capture.Text();
    EXPECT_NE(capture.Text().find("CmdLineArg: 5 invalid arg no"), string::npos) << capture.Text();
    // Cleared so that the second look-up's warning is counted on its own; each message names the
    // function called and the index it was given.
    capture.Clear();
    EXPECT_EQ(xApp::CmdLineArgName(-1), nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u) << capture.Text();
    EXPECT_NE(capture.Text().find("CmdLineArgName: -1 invalid arg no"), string::npos) << capture.Text();
}

TEST(AppInfo, DescribesTheProgram)
{
    EXPECT_NE(xApp::HInstance(), nullptr);
    EXPECT_EQ(xApp::HInstance(), xApp::HInstance());
    const string& exe = xApp::ExecutableName();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.front(), '/');
    // Compares with the name of the test binary itself, so renaming that target means changing
    // this line.
    EXPECT_EQ(exe.substr(exe.rfind('/') + 1), "app_tests");
    EXPECT_STREQ(xApp::Signature(), "Loom");
    EXPECT_EQ(xApp::Version(), "3.114s.0");
    EXPECT_EQ(xApp::Product(), "");
    // Product() looks up localised texts, which stay loaded until the "mod" group is destroyed;
    // AppAtoms ends in the same way.
    GlobalDestroy("mod");
}

struct eQuitSeen : eEventable {
    eQuitSeen() { SetHandler(16); }
    ~eQuitSeen() override { RemoveHandlers(); }
    // Counts the events whose id is 16; the comparison adds 0 or 1.
    void HandleEvent(eEvent& event) override { seen += static_cast<uint32_t>(event) == 16; }
    int seen = 0;
};

TEST(AppAtoms, QuitVersionAndMemoryCheck)
{
    eQuitSeen quit;
    // The event arrives before ExecString returns, so seen can be checked straight away. The
    // capture is made after this call and holds nothing of it.
    xConsole::ExecString("q", nullptr);
    EXPECT_EQ(quit.seen, 1);

    // Each command's line comes before the line of its value.
    xTest::eConsoleCapture capture;
    xConsole::ExecString("s_version", nullptr);
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines().front(), "Loom 3.114s.0\n") << capture.Text();
    capture.Clear();
    xConsole::ExecString("dbg_checkMemory", nullptr);
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_EQ(capture.Lines().front(), "Build debug version for checking memory\n") << capture.Text();
    GlobalDestroy("mod");  // the localised texts, looked up for the product
}

// The library's console variables as the program starts, before any
// settings file.
TEST(AppSettings, TheDefaults)
{
    using eValue = std::variant<bool, int, float, const char*>;
    // The type of each literal picks the type of the setting looked up: 1 means int, 1.0f float,
    // true bool. Writing 1 for a float setting would search for an int one of that name.
    const struct {
        const char* name;
        eValue value;
    } defaults[] = {
        {"r_sk", false},
        {"r_allowMouseScroll", true},
        {"g_freeflyMoveSpeed", 1.0f},
        {"g_freeflyZoomSpeed", 1.0f},
        {"cam_clip", true},
        {"cam_liftAuto", 1},
        {"cam_liftSteadyUp", 2.5f},
        {"cam_liftSteadyDown", 2.5f},
        {"cam_liftSpeed", 1.0f},
        {"cam_liftAcceleration", 0.015f},
        {"cam_liftRadius", 0.075f},
        {"v_camAutoLiftingVolume", 0},
        {"cam_viewAngleMin", 0.08726646f},
        {"cam_viewAngleMax", 1.4835298f},
        {"cam_distanceMin", 2.5f},
        {"cam_distanceMax", 50.0f},
        {"cam_shake", 1},
        {"g_splash_name", "splash.bmp"},
        {"s_workInBackground", false},
        {"pro_sleepRender", 0},
        {"r_waitForRenderDone", false},
        {"s_shotTga", true},
        {"s_shotJpg", true},
    };
    // Pins the length of the table, so a row lost in an edit is noticed.
    EXPECT_EQ(std::size(defaults), 23u);
    for (const auto& d : defaults) {
        if (const bool* b = std::get_if<bool>(&d.value)) {
            // Find is given the name and the type, and the cast relies on that type being the one
            // in the variant. The null check must come before the value is read; ASSERT ends the
            // test there.
            auto* set = static_cast<xSet::eSet<bool>*>(xSet::Find(d.name, &typeid(bool)));
            ASSERT_NE(set, nullptr) << d.name;
            EXPECT_EQ(set->Value(), *b) << d.name;
        } else if (const int* i = std::get_if<int>(&d.value)) {
            auto* set = static_cast<xSet::eSet<int>*>(xSet::Find(d.name, &typeid(int)));
            ASSERT_NE(set, nullptr) << d.name;
            EXPECT_EQ(set->Value(), *i) << d.name;
        } else if (const float* f = std::get_if<float>(&d.value)) {
            auto* set = static_cast<xSet::eSet<float>*>(xSet::Find(d.name, &typeid(float)));
            ASSERT_NE(set, nullptr) << d.name;
            // Compared exactly, so the literal in the table must round to the same float as the
            // default.
            EXPECT_EQ(set->Value(), *f) << d.name;
        } else {
            auto* set = static_cast<xSet::eSet<string>*>(xSet::Find(d.name, &typeid(string)));
            ASSERT_NE(set, nullptr) << d.name;
            // The last case is text: the table holds a literal, while the setting holds a string,
            // and the comparison is by content.
            EXPECT_EQ(set->Value(), std::get<const char*>(d.value)) << d.name;
        }
    }
}

}  // namespace
