// Modules: globals and flags merged into an instance, uses of other
// modules, and collections loaded from a resource folder.
#include <gtest/gtest.h>

#include "io/repository.h"
#include "rix/value_pack.h"
#include "language_fixture.h"
#include "support/console_capture.h"
#include "tests/support/sdl_text.h"
#include "test_paths.h"

namespace {

using Modules = xTest::LanguageFixture;

int IntOf(const xRix::eValue& value)
{
    // Stays 0 if nothing is unpacked.
    int n = 0;
    xRix::Unpack(&n, value);
    return n;
}

// Follows three globals through two modules. score is declared in both and ends as 5 with a
// warning; level is extern in both and goes from 2 to 3 silently; empty has no value and holds the
// error marker.
TEST_F(Modules, GlobalsMergeWithTheirWarnings)
{
    // In place before the first module is read, because the repeated score inside one module
    // already warns while loading.
    xTest::eConsoleCapture capture;
    const xScript::eModule* first = LoadModule("first", "{var score 1}{extern level 2}{var score 7}{var empty}");
    EXPECT_EQ(std::string(capture.Text()), "score: global var already declared\n");
    capture.Clear();
    instance->Add(first);
    instance->Add(LoadModule("second", "{var score 5}{extern level 3}"));
    EXPECT_EQ(std::string(capture.Text()), "score: var should be declared as extern in 'second' (instance, 80)\n");
    const std::vector<xScript::eGlobalVar>& globals = instance->Globals();
    ASSERT_EQ(globals.size(), 3u);
    EXPECT_EQ(IntOf(globals[0].value), 5);
    EXPECT_EQ(IntOf(globals[1].value), 3);
    EXPECT_TRUE(globals[1].isExtern);
    EXPECT_EQ(xTest::Describe(globals[2].value), "error");
    // The 6 is one increment of 5. The comparison of both ways works on copies, so it adds nothing
    // to the instance.
    Check({{"{con score level}{+= score 1}{con score}", "none", "5\n3\n6\n"}});
}

// A saved game stores every global under its declared name and must find
// it again under that name, capitals and all.
TEST_F(Modules, GlobalsWithCapitalsComeBackFromTheStoredInstance)
{
    // The two names differ only in one capital and must stay two globals.
    const xScript::eModule* quest = LoadModule("quest", "{var questStage 0}{var queststage 1}");
    instance->Add(quest);
    Check({{"{= questStage 3}{= queststage 4}", "none", ""}});
    const string stored = xTest::Written([&](xIo::xSdl::eWriter& w) { instance->Store(w); });
    EXPECT_NE(stored.find("{var questStage int 3}"), string::npos) << stored;

    xScript::eInstance fresh(&collection, &executor, nullptr);
    // The module comes before the stored text, so that Load finds the declared globals for 3 and
    // 4.
    fresh.Add(quest);
    xTest::eConsoleCapture capture;
    xTest::eTextReader in(stored);
    fresh.Load(in.reader);
    EXPECT_EQ(std::string(capture.Text()), "");
    ASSERT_EQ(fresh.Globals().size(), 2u);
    EXPECT_EQ(fresh.Globals()[0].name, "questStage");
    EXPECT_EQ(IntOf(fresh.Globals()[0].value), 3);
    EXPECT_EQ(IntOf(fresh.Globals()[1].value), 4);
}

TEST_F(Modules, FlagsAreSharedByName)
{
    AddModules({{"first", "{flags open shut open}"}, {"second", "{flags shut}"}});
    // Four mentions of two names: the repeat within first and the shut of second add no flag.
    EXPECT_EQ(instance->Flags().size(), 2u);
    // The refused string gives only a warning; the lines before it show open going from 0 to 1
    // while shut stays 0.
    Check({{"{con open}{= open 1}{con open shut}{= shut \"x\"}", "none",
            "0\n1\n0\nshut: flag can't be assigned with value <string>\n"}});
}

TEST_F(Modules, UsesTakeWholeModulesOrNamedFunctions)
{
    // Nothing is taken from this module by loading it; the later calls of Add do that.
    LoadModule("lib", "{helper {return 1}}{other {return 2}}{var shared 4}");
    xTest::eConsoleCapture capture;
    // The module is found as lib in spite of the capitals.
    instance->Add(LoadModule("user", "{using \"LIB\" helper \"helper\"}{using \"nothing\"}"));
    EXPECT_EQ(std::string(capture.Text()), "nothing: unknown module (instance, 117)\n");
    // Both entries are helper, named once bare and once quoted. other was not named and the
    // module's globals stay out as well.
    EXPECT_EQ(instance->Functions().size(), 2u);
    EXPECT_TRUE(instance->Globals().empty());
    Check({{"{helper}", "int 1", ""}, {"{other}", "error", "other: atom not found\n"}});
    // A second capture, since the first still holds the earlier warning.
    xTest::eConsoleCapture again;
    // The unknown name is warned about and the next one is still added, this time as a whole
    // module with its global.
    instance->Add(strings{"absent", "lib"});
    EXPECT_EQ(std::string(again.Text()), "absent: script module not found (instance, 55)\n");
    Check({{"{other}", "int 2", ""}, {"{con shared}", "none", "4\n"}});
}

// Modules that use each other would be taken in without end.
TEST_F(Modules, UsingCyclesAreErrors)
{
    // c does not exist yet when b is read, which is fine because uses are followed by Add. From a
    // the path is b, c and b again, where the error is raised.
    LoadModule("b", "{using \"c\"}{fb {return 2}}");
    LoadModule("c", "{using \"b\"}");
    const xScript::eModule* a = LoadModule("a", "{using \"b\"}{var g 1}{fa {return 1}}");
    EXPECT_EQ(std::string(xTest::ErrorTextOf([&] { instance->Add(a); })),
              "b: modules use each other in a cycle (instance, 121)\n");
    // The failed Add leaves nothing behind, neither fa and g of the module itself nor fb of the
    // one it uses.
    EXPECT_TRUE(instance->Functions().empty());
    EXPECT_TRUE(instance->Globals().empty());
    // Two uses of one module are no cycle.
    instance->Add(LoadModule("d", "{using \"lib\"}{using \"lib\"}"));
}

TEST_F(Modules, CollectionsLoadTheMatchingModulesOfAFolder)
{
    xIo::xRepository::Mount(VARN_TEST_DATA "/modules/", "/scripts/", 0);
    collection.LoadCollection("/scripts/", ".SCR");
    // The modules are already read by now, so the folder is no longer needed when they run.
    xIo::xRepository::Unmount("/scripts/");
    ASSERT_EQ(collection.Modules().size(), 2u);
    EXPECT_NE(collection.ModuleFind("common"), nullptr);
    EXPECT_EQ(collection.ModuleFind("notes"), nullptr);
    instance->Add(strings{"mission"});
    Check({{"{OnStart}", "none", "hello crew\n"}, {"{con visits}", "none", "0\n"}});
    // Comes last, as the instance was filled from these modules. The numbering of atoms goes back
    // to zero with them.
    collection.Clear();
    EXPECT_TRUE(collection.Modules().empty());
    EXPECT_EQ(collection.AtomCount(), 0);
}

}  // namespace
