// The walk of the module list and the loads of the plug-in modules.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/gamestates/gamestates_app_run.h"
#include "game/gamestates/gamestates_modules.h"
#include "game/stdlib/stdlib_debug.h"
#include "test_paths.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

// What the fake loader was asked, in order.
std::vector<std::string> calls;

xPlatform::eModuleHandle FakeLoad(const string& path, int32_t* error)
{
    calls.push_back("load " + path);
    // The handle is the number of calls so far, this one included: the first load gives 1, never
    // null, and the third gives 3, which FakeFree later prints as "free 3".
    return reinterpret_cast<xPlatform::eModuleHandle>(static_cast<uintptr_t>(calls.size()));
}

void FakeFree(xPlatform::eModuleHandle module)
{
    calls.push_back("free " + std::to_string(reinterpret_cast<uintptr_t>(module)));
}

constexpr ModuleLoader fakeLoader = {&FakeLoad, &FakeFree};

// Clears the call record at the start and not at the end, so a test can still read from it which
// paths the last walk asked for.
std::vector<std::string> Walk(const char* list)
{
    calls.clear();
    ModuleTable table;
    LoadModuleList(list, "/m", table, fakeLoader);
    std::vector<std::string> names;
    for (int i = 0; i < table.Count(); ++i)
        names.push_back(table.FileName(i));
    // One call to the loader for each name in the table: the walk neither tries a module it does
    // not keep nor frees one.
    EXPECT_EQ(calls.size(), names.size());
    return names;
}

// Fatal stops show their box and end with exit code 1.
void FatalStops()
{
    Debug::g_DebugOutputFlags = Debug::OUTPUT_MESSAGEBOX;
}

} // namespace

TEST(EntryModules, TheWalkStopsAtAHyphenOrAFullTable)
{
    EXPECT_EQ(Walk("flowfx emitters -openal_provider features"),
              (std::vector<std::string>{"libflowfx.so", "libemitters.so"}));
    // The names after the hyphen are not even asked for, although "features" has no hyphen of its
    // own: the first hyphen ends the walk.
    EXPECT_EQ(calls, (std::vector<std::string>{"load /m/libflowfx.so", "load /m/libemitters.so"}));
    // Runs of spaces before, between and after the names make no empty names.
    EXPECT_EQ(Walk("  a    b   c  "), (std::vector<std::string>{"liba.so", "libb.so", "libc.so"}));
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "m" + std::to_string(i) + " ";
    // The list is "m0 m1 ... m39 ". The table holds 32, so m0 to m31 stay and m32 to m39 are
    // dropped without an error.
    const std::vector<std::string> names = Walk(forty.c_str());
    ASSERT_EQ(names.size(), 32u);
    EXPECT_EQ(names.back(), "libm31.so");
}

TEST(EntryModules, TheTableFreesTheLastLoadedFirst)
{
    calls.clear();
    ModuleTable table;
    LoadModuleList("a b c", "/m", table, fakeLoader);
    table.FreeAll(fakeLoader);
    // Handles follow the load order, so 3 is libc.so. The reverse order lets a module go before
    // those loaded earlier.
    EXPECT_EQ(calls, (std::vector<std::string>{"load /m/liba.so", "load /m/libb.so", "load /m/libc.so", "free 3",
                                               "free 2", "free 1"}));
    EXPECT_EQ(table.Count(), 0);
}

TEST(EntryModules, ThePlugInsLoadFromBesideTheProgram)
{
    ModuleTable table;
    LoadModuleList(g_moduleList, ProgramFolder(), table, DefaultModuleLoader());
    ASSERT_EQ(table.Count(), 4);
    EXPECT_EQ(table.FileName(2), "libopenal_provider.so");
    // Compares the folders the two paths lead to and not their text, so a slash at the end or a
    // symbolic link makes no difference.
    EXPECT_TRUE(std::filesystem::equivalent(ProgramFolder().c_str(), VARN_BIN_DIR));
    table.FreeAll(DefaultModuleLoader());
}

TEST(EntryModulesDeathTest, ALoadThatFailsOrNoModuleEndsTheStart)
{
    // In this style the child process starts the test program anew and runs this test up to the
    // statement, instead of going on from a bare fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempFolder folder;
    WriteFileBytes(folder / "libjunk.so", "not a module\n");
    // Drops the last character, the path's closing slash, since the loader puts its own between
    // folder and file name.
    const string path = folder.Path().substr(0, folder.Path().size() - 1);
    const auto load = [&path](const char* list) {
        // Set inside the statement, so only the child that is to die has its flags changed.
        FatalStops();
        ModuleTable table;
        LoadModuleList(list, path, table, DefaultModuleLoader());
    };
    EXPECT_EXIT(load("nope"), testing::ExitedWithCode(1),
                "Application aborted! Cancel to debug.\nCan't load specified module - libnope.so, error : 126\n");
    // The file is there but is no module: 193, where a name without a file gives 126.
    EXPECT_EXIT(load("junk"), testing::ExitedWithCode(1),
                "Can't load specified module - libjunk.so, error : 193\n");
    EXPECT_EXIT(load(""), testing::ExitedWithCode(1), "Application aborted! Cancel to debug.\nNo dll's specified\n");
    // The hyphen comes before the first name, so nothing is loaded and the list counts as empty.
    EXPECT_EXIT(load("   -flowfx emitters"), testing::ExitedWithCode(1), "No dll's specified");
}
