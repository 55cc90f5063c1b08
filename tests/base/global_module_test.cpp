/*
 * Checks the collector that creates and destroys modules and plain functions by named group.
 * Registrators built at load enter functions, or a module's id and maker, with an order;
 * GlobalCreate runs a group in ascending order and GlobalDestroy backwards. Both sorts of entry
 * write into one journal, which the fixture clears before each test, so a string comparison checks
 * the sequence. Modules outlive a test, so tests destroy the groups they create or work in a child
 * process.
 */
#include "base/global_module.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "base/event.h"
#include "tests/support/console_capture.h"
#include "tests/support/throwing_handler.h"

namespace {

string journal;

// A module of the test groups that writes its life into the journal.
template <int Kind, int Order>
class eTestModule : public eGlobalModule {
public:
    ~eTestModule() override { journal += "~m" + std::to_string(Order) + ";"; }
    void GM_Create() override { journal += "m" + std::to_string(Order) + ";"; }
    int GM_Id() const override { return id; }

    // GM_Get makes an on-demand module that does not exist yet, while GM_Find only looks; the
    // tests use Find where asking must not create.
    static eTestModule* Get() { return static_cast<eTestModule*>(GM_Get(id)); }
    static eTestModule* Find() { return static_cast<eTestModule*>(GM_Find(id)); }
    static eGlobalModule* Make() { return new eTestModule; }
    static eGlobalModule* Lookup(int id) { return GM_Get(id); }

    static int id;
};
// The registrator is given the address of this number. Constant initialisation sets the -1 before
// any registrator is constructed, so it cannot overwrite an id assigned at load.
template <int Kind, int Order>
int eTestModule<Kind, Order>::id = -1;

using eOrdered = eTestModule<0, 3>;
using eOnDemand = eTestModule<1, 1>;
using eGroupOnly = eTestModule<2, 2>;

template <int Order>
void Created()
{
    journal += "c" + std::to_string(Order) + ";";
}
template <int Order>
void Destroyed()
{
    journal += "d" + std::to_string(Order) + ";";
}

eGlobalModule::eRegistrator five("test.orders", &Created<5>, &Destroyed<5>, 5);
eGlobalModule::eRegistrator lowest("test.orders", &Created<-10000>, &Destroyed<-10000>, -10000);
eGlobalModule::eRegistrator zero("test.orders", &Created<0>, &Destroyed<0>, 0);
eGlobalModule::eRegistrator ordered("test.orders", &eOrdered::id, &eOrdered::Make, {0, 3});
eGlobalModule::eRegistrator createOnly("test.orders", &Created<4>, nullptr, 4);
eGlobalModule::eRegistrator destroyOnly("test.orders", nullptr, &Destroyed<4>, 4);
// Kind 1 is skipped by GlobalCreate and made by the first Get(); kind 2 is made by GlobalCreate,
// and Get() before that is an error.
eGlobalModule::eRegistrator onDemand("test.kinds", &eOnDemand::id, &eOnDemand::Make, {1, 0});
eGlobalModule::eRegistrator groupOnly("test.kinds", &eGroupOnly::id, &eGroupOnly::Make, {2, 0});
eGlobalModule::eRegistrator otherGroup("test.orders.other", &Created<99>, &Destroyed<99>, 0);

class GlobalModuleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(GlobalModuleTest, GroupsRunByOrderAndBackwards)
{
    GlobalCreate("test.orders");
    EXPECT_EQ(journal, "c-10000;c0;m3;c4;c5;");
    EXPECT_NE(eOrdered::Find(), nullptr);

    journal.clear();
    GlobalCreate("test.orders");  // functions again, the module once
    EXPECT_EQ(journal, "c-10000;c0;c4;c5;");

    journal.clear();
    GlobalDestroy("test.orders");
    EXPECT_EQ(journal, "d5;d4;~m3;d0;d-10000;");
    EXPECT_EQ(eOrdered::Find(), nullptr);

    journal.clear();
    GlobalCreate("TEST.orders");  // group names are compared exactly
    GlobalDestroy("test");
    EXPECT_EQ(journal, "");
}

TEST_F(GlobalModuleTest, KindsDecideWhenModulesAreMade)
{
    EXPECT_EQ(eOnDemand::Find(), nullptr);
    GlobalCreate("test.kinds");
    EXPECT_EQ(eOnDemand::Find(), nullptr);  // on demand only
    EXPECT_NE(eGroupOnly::Find(), nullptr);

    eOnDemand* module = eOnDemand::Get();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(eOnDemand::Get(), module);
    EXPECT_EQ(eOnDemand::Find(), module);
    EXPECT_EQ(module->GM_Id(), eOnDemand::id);
    EXPECT_EQ(journal, "m2;m1;");

    journal.clear();
    GlobalDestroy("test.kinds");
    // Both modules have order 0 and groupOnly was registered last, so going backwards deletes m2
    // first, although it was also created first.
    EXPECT_EQ(journal, "~m2;~m1;");
    EXPECT_EQ(eOnDemand::Find(), nullptr);
}

TEST_F(GlobalModuleTest, Errors)
{
    EXPECT_EQ(xTest::ErrorTextOf([] { eGroupOnly::Get(); }),
              "GlobalCollector: module not created (global_collector, 187)\n");
    EXPECT_EQ(xTest::ErrorTextOf([] { eOnDemand stray; }),
              "GlobalCollector: trying to create global module by illeal way (global_collector, 235)\n");
    EXPECT_EQ(eOrdered::Lookup(-1), nullptr);
    EXPECT_EQ(eOrdered::Lookup(1 << 20), nullptr);
}

TEST_F(GlobalModuleTest, DeletingAModuleOutsideTheCollectorEndsTheProcess)
{
    // The statement runs in a child process, so DoneHandler() and the refused deletion leave this
    // process as it was. The pattern is matched against the child's error output.
    EXPECT_EXIT(
        {
            xDebug::DoneHandler();
            delete eOnDemand::Get();
        },
        ::testing::ExitedWithCode(1), "trying to destroy global module by illeal way");
    GlobalDestroy("test.kinds");
}

struct eClosing : eEvent {
    eClosing() : eEvent(24) {}
};

TEST_F(GlobalModuleTest, ClosingEmptiesTheTable)
{
    // The closing event drops the modules from the table without deleting them, hence no "~" in
    // the journal, and afterwards even Get() makes no new on-demand module. _exit skips static
    // destructors; code 2 tells a failed check from the code 1 of a reported error.
    EXPECT_EXIT(
        {
            eOnDemand::Get();
            GlobalCreate("test.orders");
            eClosing closing;
            closing.Send();
            const bool empty = !eOnDemand::Get() && !eOrdered::Find() && !eOrdered::Get();
            GlobalDestroy("test.orders");  // nothing left to delete
            _exit(empty && journal.find("~") == string::npos ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(GlobalModuleTest, StartUpReportsTheLibraries)
{
    // Creating "app.start" must print nothing; the library report comes with "app". The child
    // process keeps both groups out of the other tests.
    EXPECT_EXIT(
        {
            xTest::eConsoleCapture console;
            GlobalCreate("app.start");
            const bool early = console.Text().empty();
            GlobalCreate("app");
            const bool reported = console.Text().find("[INFO] Libraries (zt): base") != string::npos;
            _exit(early && reported ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
