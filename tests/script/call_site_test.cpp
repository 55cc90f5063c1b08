// A call of a script function keeps what it found for the next time it
// runs: these tests run one compiled call again after the function table
// or the argument types changed, and on other instances, and check that it
// reaches the function a fresh search would.
#include <gtest/gtest.h>

#include "language_fixture.h"
#include "support/console_capture.h"

namespace {

using CallSites = xTest::LanguageFixture;
using xTest::Describe;

// Runs the compiled call on the instance and describes its value and
// console lines.
xTest::eOutcome RunOn(xScript::eInstance& on, const xScript::eAtom* code)
{
    xTest::eConsoleCapture capture;
    xRix::eValue result;
    xScript::eStack* s = xScript::eStack::Create(&on);
    s->SetCode(code);
    on.Execute(s, false, &result);
    return {Describe(result), capture.Text()};
}

TEST_F(CallSites, AFunctionAddedBetweenTwoCallsIsFound)
{
    AddModules({{"loose", "{f func {x float}}{{return 1}}"}});
    const xScript::eAtom* call = Compile("{f 3}");
    EXPECT_EQ(std::string(RunOn(*instance, call).value), "int 1");
    // An exact fit added later wins over the similar one found before.
    instance->Add(LoadModule("exact", "{f func {x int}}{{return 2}}"));
    EXPECT_EQ(std::string(RunOn(*instance, call).value), "int 2");
    // A table edited in place: the call finds what is there now.
    instance->Functions().erase(instance->Functions().begin() + 1);
    EXPECT_EQ(std::string(RunOn(*instance, call).value), "int 1");
    instance->Functions().clear();
    const xTest::eOutcome gone = RunOn(*instance, call);
    EXPECT_EQ(std::string(gone.value), "error");
    EXPECT_EQ(std::string(gone.console), "f(int): atom not found\n");
}

TEST_F(CallSites, OneCallWithArgumentsOfChangingTypes)
{
    AddModules({{"m", "{f func {x int}}{{return 1}}"
                      "{f func {x string}}{{return 2}}"
                      "{g func {x float} {y int 0}}{{return 3}}"
                      "{through func {v}}{{return {f v}}}"
                      "{named func {v}}{{return {call g {x v}}}}"}});
    // The call inside "through" and "named" is one atom for every case.
    Check({
        {"{through 1}", "int 1", ""},
        {"{through \"s\"}", "int 2", ""},
        {"{through 1}", "int 1", ""},
        {"{through 1.5}", "int 1", ""},
        {"{through {== 1 1}}", "int 1", ""},
        {"{named 1}", "int 3", ""},
        {"{named \"s\"}", "error", "g(string): atom not found\n"},
        {"{named 2.5}", "int 3", ""},
        {"{named \"s\"}", "error", "g(string): atom not found\n"},
    });
}

// A call that keeps its function gives each parameter its value as it
// is only where the value has the parameter's type (or the parameter has
// none) and every parameter gets one: a value of another type is converted
// and a missing one takes its default, on each turn of the same call (the
// first finds the function, the others keep it).
TEST_F(CallSites, OneCallGivesEachParameterItsValueConvertedDefaultedOrAsItIs)
{
    AddModules({{"m", "{half func {x float}}{{return {/ x 2}}}"
                      "{plus func {x} {y int 7}}{{return {+ x y}}}"
                      "{halves func {v}}{{var s 0.0} {for i 1 3 {+= s {half v}}} {return s}}"
                      "{adds func {v}}{{var s 0.0} {for i 1 3 {+= s {plus v}}} {return s}}"
                      "{pairs func {v}}{{var s 0.0} {for i 1 3 {+= s {plus v v}}} {return s}}"
                      "{depth func {n int}}{{if {< n 1} {return 0}} {return {+ 1 {depth {- n 1}}}}}"}});
    Check({
        {"{halves 3}", "float 4.5", ""},
        {"{halves 3.0}", "float 4.5", ""},
        {"{adds 1}", "float 24", ""},
        {"{adds 1.5}", "float 25.5", ""},
        {"{pairs 2}", "float 12", ""},
        {"{pairs 1.5}", "float 7.5", ""},
        // Deep enough that the run's slots and frames grow while it runs.
        {"{depth 300}", "int 300", ""},
    });
}

TEST_F(CallSites, OneCallOnInstancesOfDifferentTables)
{
    const xScript::eModule* one = LoadModule("one", "{f func {x int}}{{return 1}}");
    // In the second table the function is at another index.
    const xScript::eModule* two = LoadModule("two", "{h func {x int}}{{return 9}}{f func {x int}}{{return 2}}");
    instance->Add(one);
    const xScript::eAtom* call = Compile("{f 0}");
    EXPECT_EQ(std::string(RunOn(*instance, call).value), "int 1");
    {
        xScript::eInstance other(&collection, &executor, nullptr);
        other.Add(two);
        EXPECT_EQ(std::string(RunOn(other, call).value), "int 2");
        EXPECT_EQ(std::string(RunOn(*instance, call).value), "int 1");
        // A copy starts with the same functions, then goes its own way.
        xScript::eInstance copy(*instance);
        EXPECT_EQ(std::string(RunOn(copy, call).value), "int 1");
        copy = other;
        EXPECT_EQ(std::string(RunOn(copy, call).value), "int 2");
        EXPECT_EQ(std::string(RunOn(*instance, call).value), "int 1");
    }
    // Instances made one after another, perhaps at the same address.
    for (const xScript::eModule* module : {two, one, two}) {
        xScript::eInstance fresh(&collection, &executor, nullptr);
        fresh.Add(module);
        EXPECT_EQ(std::string(RunOn(fresh, call).value), module == one ? "int 1" : "int 2");
    }
}

TEST_F(CallSites, EveryChangeOfTheTableGivesANewStamp)
{
    const uint64_t made = instance->FunctionsStamp();
    EXPECT_NE(made, 0u);
    instance->Add(LoadModule("m", "{f {return 1}}"));
    const uint64_t added = instance->FunctionsStamp();
    EXPECT_NE(added, made);
    EXPECT_EQ(instance->FunctionTable().size(), 1u);
    EXPECT_EQ(instance->FunctionsStamp(), added);  // reading changes nothing
    instance->Functions();
    EXPECT_NE(instance->FunctionsStamp(), added);
    const xScript::eInstance copy(*instance);
    EXPECT_NE(copy.FunctionsStamp(), instance->FunctionsStamp());
}

}  // namespace
