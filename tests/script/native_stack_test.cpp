// Runs from native code on a stack made for the run (a handler's run, with
// the stack's contexts): a body that does not wait runs compiled to its
// end there, and does what the tree does; one that waits stays a thread
// of the instance, which runs compiled from its stops as well.
#include <gtest/gtest.h>

#include <vector>

#include "both_ways.h"
#include "language_fixture.h"
#include "rix/value_pack.h"
#include "script/function.h"
#include "script/instance.h"

namespace {

using NativeStacks = xTest::LanguageFixture;

xScript::eFunction::eArg Arg(const char* name, int v)
{
    xScript::eFunction::eArg a;
    a.name = name;
    xRix::Pack(v, &a.value);
    return a;
}

// Each function is run once, the first names it is run with being the
// ones its body is built for.
TEST_F(NativeStacks, ABodyRunsCompiledOnTheStackGiven)
{
    AddModules({{"a", "{Sum func {n int}}{{var s 0} {for i 1 n {+= s i}} {con s} {return s}}"
                      "{Bare func {n int}}{{for t 1 3 {+ 1 1}} {con n} {return 1}}"
                      "{Plain func}{{for t 1 3 {+ 1 1}} {con \"plain\"} {return 2}}"
                      "{Hook func {n int}}{{for t 1 3 {+ 1 1}} {con \"a\" n} {return n}}"
                      "{Waits func {n int}}{{for t 1 3 {+ 1 1}} {halt} {con n} {return n}}"},
                {"b", "{Hook func {n int}}{{for t 1 3 {+ 1 1}} {con \"b\" n} {return 0}}"}});
    const std::vector<xScript::eFunction::eArg> three{Arg("n", 3)};
    const struct {
        const char* function;
        const std::vector<xScript::eFunction::eArg>* args;
        const char* value;
        const char* console;
        bool compiled;
    } runs[] = {
        {"Sum", &three, "int 6", "6\n", true},
        // Without values the parameters are no variables.
        {"Bare", nullptr, "int 1", "var 'n' not found\n<error>\n", true},
        {"Plain", nullptr, "int 2", "plain\n", true},
        {"Hook", &three, "int 3", "b\n3\na\n3\n", true},
        {"Waits", &three, "error", "", true},
    };
    const auto index = [&](const char* name) {
        const auto& table = instance->FunctionTable();
        for (size_t k = table.size(); k-- > 0;)
            if (table[k].function->name == name)
                return int(k);
        return -1;
    };
    for (const auto& run : runs) {
        const xTest::eTrace tree = xTest::TraceOnStack(*instance, index(run.function), run.args, false);
        const xTest::eTrace compiled = xTest::TraceOnStack(*instance, index(run.function), run.args, true);
        EXPECT_EQ(std::string(tree.value), run.value) << run.function;
        EXPECT_EQ(std::string(tree.console), run.console) << run.function;
        EXPECT_EQ(std::string(tree.value), std::string(compiled.value)) << run.function;
        EXPECT_EQ(std::string(tree.console), std::string(compiled.console)) << run.function;
        EXPECT_EQ(std::string(tree.stored), std::string(compiled.stored)) << run.function;
        EXPECT_EQ(std::string(tree.thrown), std::string(compiled.thrown)) << run.function;
        // Three turns spend a bound of one only where the body runs compiled.
        xTest::eBudgetScope bound(1, size_t(1) << 20);
        const xTest::eTrace bounded = xTest::TraceOnStack(*instance, index(run.function), run.args, true);
        EXPECT_EQ(bounded.thrown == xScript::xInternal::eCodeBudgetSpent().what(), run.compiled) << run.function;
    }
}

}  // namespace
