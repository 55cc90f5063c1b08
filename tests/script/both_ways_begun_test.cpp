// Runs that begin where a thread's stack holds more than a fresh one:
// functions run from native code started as threads, which first run at
// a check-up, and texts begun on a stack that already holds variables.
// Each does what the tree evaluator does, compiled or not.
#include <gtest/gtest.h>

#include <exception>
#include <utility>
#include <vector>

#include "base/format.h"
#include "both_ways.h"
#include "language_fixture.h"
#include "rix/value_pack.h"
#include "script/collection.h"
#include "script/function.h"
#include "script/instance.h"
#include "script/stack.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using BothWaysBegun = xTest::LanguageFixture;

using xTest::Arg;

template <class T>
xRix::eValue Value(T v)
{
    xRix::eValue value;
    xRix::Pack(v, &value);
    return value;
}

int IndexOf(const xScript::eInstance& instance, const char* name)
{
    const auto& table = instance.FunctionTable();
    for (size_t k = table.size(); k-- > 0;)
        if (table[k].function->name == name)
            return int(k);
    return -1;
}

// The run both ways does the same, the tree's console as given (unless
// none is); under a bound of one turn, a loop of it spends the bound only
// where the run is compiled.
template <class Run>
void ExpectSameThreads(const Run& run, const char* console, bool compiled, const string& what)
{
    const xTest::eTrace tree = run(false);
    const xTest::eTrace made = run(true);
    if (console[0]) {
        EXPECT_EQ(std::string(tree.console), console) << what;
    }
    EXPECT_EQ(std::string(tree.value), std::string(made.value)) << what;
    EXPECT_EQ(std::string(tree.console), std::string(made.console)) << what;
    EXPECT_EQ(tree.log, made.log) << what;
    EXPECT_EQ(std::string(tree.thrown), std::string(made.thrown)) << what;
    EXPECT_EQ(std::string(tree.stored), std::string(made.stored)) << what;
    xTest::eBudgetScope bound(1, size_t(1) << 20);
    EXPECT_EQ(run(true).thrown == xScript::xInternal::eCodeBudgetSpent().what(), compiled) << what;
}

// Started as a thread, the call first runs at the next check-up: its
// body there is the compiled one where it has one for the values' names
// (a bound of one turn stops its loop then), else the tree's.
TEST_F(BothWaysBegun, FunctionsStartedAsThreads)
{
    AddModules({{"m", "{Hit func {n int} {what string \"none\"}}{{for i 1 2 {con n what}} {return n}}"
                      "{Twice func {n int}}{{return {* n 2}}}"
                      "{Calls func {n int}}{{for i 1 n {con {Twice i}}}}"
                      "{Spawn func {n int}}{{var a {* n 2}} {thread {con a n} {halt} {= a 1} {con a}}"
                      " {for i 1 2 {+= a i}} {con a}}"
                      "{Waits func {n int}}{{halt} {for i 1 n {con i}}}"
                      "{Fails func {n int}}{{for i 1 2 {con {/ n 0}}} {con {nothing n}}}"}});
    const struct {
        const char* function;
        std::vector<xScript::eFunction::eArg> args;
        const char* console;
        bool compiled;
    } runs[] = {
        {"Hit", {Arg("n", 3), Arg("what", string("fire"))}, "3\nfire\n3\nfire\n", true},
        // Values named otherwise than the parameters are its variables.
        {"Hit", {Arg("n", 3)}, "var 'what' not found\n3\n<error>\nvar 'what' not found\n3\n<error>\n", true},
        {"Hit", {Arg("what", 2.5f), Arg("n", string("x"))}, "x\n2.5\nx\n2.5\n", true},
        {"Hit", {}, "var 'n' not found\nvar 'what' not found\n<error>\n<error>\n"
                    "var 'n' not found\nvar 'what' not found\n<error>\n<error>\nvar 'n' not found\n", true},
        {"Calls", {Arg("n", 3)}, "2\n4\n6\n", true},
        {"Spawn", {Arg("n", 2)}, "4\n2\n7\n1\n", true},
        {"Waits", {Arg("n", 2)}, "1\n2\n", true},
        {"Waits", {Arg("k", 1), Arg("n", 2)}, "1\n2\n", true},
        {"Fails", {Arg("n", 4)}, "", true},
    };
    for (const auto& run : runs) {
        const int index = IndexOf(*instance, run.function);
        ExpectSameThreads([&](bool compiled) { return xTest::TraceAsThread(*instance, index, run.args, compiled); },
                          run.console, run.compiled, run.function);
    }
}

// A text started as a thread first runs at the next check-up, compiled
// where it would run so at once: to its end, or to a stop the next
// check-ups go on from.
TEST_F(BothWaysBegun, TextsStartedAsThreads)
{
    AddModules({{"m", "{Twice func {n int}}{{return {* n 2}}}"}});
    const struct {
        const char* text;
        const char* console;
        bool compiled;
    } texts[] = {
        {"{var a 1} {for i 1 3 {+= a {Twice i}}} {con a}", "13\n", true},
        {"{var a 1} {for i 1 3 {+= a i}} {halt} {con a}", "7\n", true},
        {"{var a 1} {for i 1 2 {+= a i}} {con {var b a} b}", "4\n4\n", true},
        {"{for i 1 2 {con {/ i 0}}}", "", true},
    };
    for (const auto& t : texts) {
        const xScript::eAtom* code = Compile(t.text);
        ExpectSameThreads([&](bool compiled) { return xTest::TraceAsThread(*instance, code, compiled); }, t.console,
                          t.compiled, t.text);
    }
}

// A text set on a stack that holds variables pushed there (no data base
// counts them) reads, assigns and shadows them as the tree's look-up by
// name does, and leaves the stack as the tree leaves it: the variables'
// values, the stored form while a thread it began waits, the stack's
// warnings when it goes. The same text begun over a second set of names
// runs compiled over those as well. A text that stops runs compiled to
// its stops too, and a stack stopped by either evaluator, stored and read
// back, goes on under the other as the tree goes on.
TEST_F(BothWaysBegun, TextsBegunOnAStackHoldingVariables)
{
    const struct {
        const char* text;
        const char* shown;
        bool compiled;
    } texts[] = {
        {"{for i 1 2 {con a b}}", "2\nx\n2\nx\n", true},
        {"{for i 1 3 {+= a i}} {= b 7} {con a b}", "8\n7\n", true},
        {"{var a 5} {block {var b 4} {for i 1 2 {+= b i}} {con b}} {con a b}", "a: local 'a' already declared\n7\n2\nx\n", true},
        // The thread's copies of the variables: the tree's, oldest last.
        {"{thread {con a} {halt} {con a b}} {for i 1 2 {= a 9}} {con a}", "1\n9\n1\nx\n", true},
        {"{halt} {for i 1 2 {+= a i}} {con a}", "5\n", true},
        {"{var c 3} {for i 1 2 {+= c i}} {for i 1 2 {halt} {+= c a}} {con c b}", "10\nx\n", true},
        {"{block {var a 4} {for i 1 2 {+= a i}} {halt} {con a}} {con {+ a {halt}} b}", "7\ninvalid types {+ <int> <error>}\n<error>\nx\n",
         true},
    };
    using eVariables = std::vector<std::pair<const char*, xRix::eValue>>;
    const eVariables sets[] = {
        {{"a", Value(1)}, {"b", Value(string("x"))}, {"a", Value(2)}},
        {{"b", Value(string("y"))}, {"a", Value(3)}},
    };
    // Crossed, the stack stopped at the first run is stored and read back
    // under the other evaluator (the warnings of the stack gone unseen).
    const auto run = [&](const xScript::eAtom* code, const eVariables& variables, bool compiled, string* thrown,
                         bool crossed = false) {
        xTest::eCompiledScope scope(compiled);
        xScript::eInstance copy(*instance);
        string seen;
        string before;
        xTest::eConsoleCapture capture;
        xScript::eStack* s = xScript::eStack::Create(&copy);
        for (const auto& [name, value] : variables)
            s->VarPush(name, value, true);
        try {
            s->SetCode(code);
            s->Exec();
            seen += xTest::Written([&](xIo::xSdl::eWriter& w) { copy.Store(w); }) + "\n";
            if (crossed && !s->Completed()) {
                xScript::eChangeCollection current(&collection, &xTest::TestBase());
                xTest::eTextReader in(xTest::Written([&](xIo::xSdl::eWriter& w) { s->Store(w); }));
                before = capture.Text();
                s->Destroy();
                s = nullptr;
                capture.Clear();
                xScript::xInternal::CompiledCalls(!compiled);
                s = xScript::eStack::Load(in.reader, &copy);
            }
            for (int k = 0; k < 4; ++k) {
                copy.Checkup();
                if (!s->Completed())
                    s->Exec();
            }
        } catch (const std::exception& e) {
            *thrown = e.what();
        }
        if (!s)
            return seen + before;
        seen += xTest::Describe(s->Result()) + "\n";
        for (const xScript::eStack::eVariable& v : s->Variables())
            seen += format("%1% %2% %3% %4% %5%\n") % v.name % v.index % v.depth % v.id %
                    (size_t(v.index) < s->Data().size() ? xTest::Describe(s->Data()[size_t(v.index)]) : "-");
        s->Destroy();
        copy.StopAll();
        return seen + before + capture.Text();
    };
    for (const auto& t : texts) {
        const xScript::eAtom* code = Compile(t.text);
        for (const eVariables& variables : sets) {
            const string what = format("%1% over %2% names") % t.text % variables.size();
            string thrown[3];
            const string tree = run(code, variables, false, &thrown[0]);
            EXPECT_EQ(run(code, variables, true, &thrown[1]), tree) << what;
            EXPECT_EQ(thrown[0], thrown[1]) << what;
            for (const bool compiled : {false, true}) {
                string crossed;
                EXPECT_EQ(run(code, variables, compiled, &crossed, true), tree) << what << " crossed " << compiled;
                EXPECT_EQ(crossed, thrown[0]) << what;
            }
            if (&variables == &sets[0]) {
                EXPECT_NE(tree.find(t.shown), string::npos) << what << "\n" << tree;
            }
            EXPECT_NE(tree.find("Data stack not empty"), string::npos) << what;
            xTest::eBudgetScope bound(1, size_t(1) << 20);
            (void)run(code, variables, true, &thrown[2]);
            EXPECT_EQ(thrown[2] == xScript::xInternal::eCodeBudgetSpent().what(), t.compiled) << what;
        }
    }
}

}  // namespace
