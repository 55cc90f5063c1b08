// Every run that takes the tree evaluator's way while calls run compiled,
// counted over the whole test program (every script of the script tests
// and the fuzz corpus) by reason, and printed once the tests end, with one
// text for each: what still stands between the tree and its going. The
// report passes; the tests below check that the reasons are told where
// they arise.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>

#include "both_ways.h"
#include "language_fixture.h"
#include "rix/value.h"
#include "rix/value_pack.h"
#include "script/function.h"
#include "script/atom.h"
#include "script/instance.h"
#include "script/internal/tree_tally.h"
#include "script/stack.h"
#include "support/console_capture.h"
#include "support/tree_tally_report.h"

namespace {

using xScript::xInternal::eTreeReason;

using xTest::CountWhole;
using xTest::eKey;
using xTest::eTally;

const testing::Environment* const environment = xTest::TreeTallyReport();

// The reasons one run told, for a test: the whole program's tally is
// counted as well.
eTally* local = nullptr;
void CountLocal(eTreeReason reason, const xScript::eAtom* body, const xScript::eAtom* where, eTreeReason cause)
{
    xTest::Count(*local, reason, body, where, cause);
    CountWhole(reason, body, where, cause);
}

class TreeFallbacks : public xTest::LanguageFixture {
protected:
    // The reasons a compiled run told, each once.
    template <class F>
    std::set<eKey> ReasonsOf(F run)
    {
        eTally tally;
        local = &tally;
        xScript::xInternal::TreeTallyTo(&CountLocal);
        {
            xTest::eRunBoundScope bound(200, size_t(1) << 16);
            run();
        }
        xScript::xInternal::TreeTallyTo(&CountWhole);
        local = nullptr;
        std::set<eKey> reasons;
        for (const auto& entry : tally.counts)
            reasons.insert(entry.first);
        return reasons;
    }
    std::set<eKey> Reasons(const string& text)
    {
        const xScript::eAtom* code = Compile(text);
        EXPECT_NE(code, nullptr) << text;
        return ReasonsOf([&] {
            if (code)
                (void)xTest::TraceRun(*instance, code, true);
        });
    }
};

// Each text runs on the tree for the one reason given, and a text the
// compact form runs tells none; the tree's own runs (calls compiled off)
// are no fall-backs.
TEST_F(TreeFallbacks, EachPlaceTellsItsReason)
{
    AddModules({{"m",
                 "{echo func {n}}{{return n}}"
                 "{waits func}{{halt} {return 1}}"
                 "{grows func}{{var x 1} {return x}}"
                 "{lets func {n}}{{let t n} {return t}}"
                 "{pair func {v w}}{{return w}}"
                 "{twice func}{{con 1}}"},
                {"o", "{twice func}{{halt} {con 2}}"}});
    const struct {
        const char* text;
        std::set<eKey> reasons;
    } cases[] = {
        {"{for i 1 3 {con {echo i}}}", {}},
        {"{while 1 {halt}}", {}},
        {"{for i 1 3 {halt}} {waits}", {}},
        // Functions sharing a key, the one run first stopping under the
        // other not yet begun.
        {"{for i 1 3 {halt}} {twice}", {}},
        {"{for i 1 3 {break}} {var i 2} {thread {con i}} {signal i}", {}},
        {"{var b {var a 2}} {var a {var c 1}} {con a b c}", {}},
        {"{return {var d 3}} {block {return {var e d}} {con e}} {con d}", {}},
        {"{delay} {wait} {con 1}", {}},
        {"{block {if {var a {var b 1}} {= b 2} {con b}} {con b}}", {}},
        {"{block {var n 0} {while {var a {< n 2}} {+= n 1}}}", {}},
        {"{block {con {for i 1 3 {break}} i}}", {}},
        {"{var n 0} {while {var a {< n 2}} {+= n 1}}", {}},
        {"{var n 0} {while {var a {< n 2}} {+= n 1}} {con a}", {{eTreeReason::namesUnsureVar, ""}}},
        {"{var n 0} {while {< n {halt}} {+= n 1}}", {}},
        {"{switch {halt} {case 1 {con 1}}}", {}},
        // A text on the tree calls a body that stops: that body runs there.
        {"{con {var a 1} {waits} a}", {}},
        {"{echo {while {var q 1} {break}}}", {}},
        {"{con {echo {while {var q 1} {break}}} q} {con 1 {while {var r 0}}}", {}},
        // A "var" among a call's operands stays in the root scope.
        {"{con {pair {while {var q 0}} {var b 2}} q}", {{eTreeReason::declaresOutsideRoot, ""}}},
        // The signal gives the waiting thread one step on the tree.
        {"{var f 0} {thread {wait f} {for i 1 3 {con i}}} {signal f}", {{eTreeReason::singleStep, ""}}},
        {"{block {con {var a 1} {halt} a}}", {}},
        // A "with" among operands runs its items in a frame above the
        // operands of its parent.
        {"{block {con 1 {with g {halt}} 2}}", {}},
        {"{block {var w {with g {halt}}}}", {}},
        // A call's operand a break left keeps its variable only where the
        // call cannot be made, which no stop after it can tell.
        {"{block {echo {for i 1 2 {break}}} {halt}}", {{eTreeReason::stopInExpression, ""}}},
        {"{echo {for i 1 2 {break}}} {halt}", {{eTreeReason::stopInExpression, ""}}},
        // A text calling a body without a compiled form tells that body's
        // reason as well; the body runs on the tree for its own.
        {"{for i 1 3 {con {lets i}}}",
         {{eTreeReason::calleeOnTree, "an atom without a compiled form: let"}, {eTreeReason::atomWithoutCode, "let"}}},
        {"{con {echo {lets 2}}}",
         {{eTreeReason::calleeOnTree, "an atom without a compiled form: let"}, {eTreeReason::atomWithoutCode, "let"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reasons(c.text), c.reasons) << c.text;

    const xScript::eAtom* code = Compile("{while 1 {halt}}");
    EXPECT_TRUE(ReasonsOf([&] { (void)xTest::TraceRun(*instance, code, false); }).empty());
}

// Runs from native code: the values naming the parameters, other names
// past the sets a body keeps forms for, and a body that stops.
TEST_F(TreeFallbacks, NativeRunsTellTheirReasons)
{
    AddModules({{"m", "{echo func {n}}{{return n}}{waits func}{{halt} {return 1}}"}});
    const auto arg = [](const char* name, int v) {
        xScript::eFunction::eArg a;
        a.name = name;
        xRix::Pack(v, &a.value);
        return a;
    };
    const auto index = [&](const char* name) {
        const auto& table = instance->FunctionTable();
        for (size_t k = 0; k < table.size(); ++k)
            if (table[k].function->name == name)
                return int(k);
        return -1;
    };
    const int echo = index("echo");
    EXPECT_TRUE(ReasonsOf([&] { (void)xTest::TraceArgs(*instance, echo, {arg("n", 1)}, true); }).empty());
    // The copies share the functions: the names asked stay built, eight
    // sets of them; a ninth takes the tree.
    const auto runs = [&](std::initializer_list<const char*> names) {
        return ReasonsOf([&] {
            xScript::eInstance copy(*instance);
            xRix::eValue result;
            for (const char* name : names) {
                const std::vector<xScript::eFunction::eArg> values{arg(name, 1)};
                copy.Execute(echo, nullptr, &values, false, &result);
            }
        });
    };
    EXPECT_TRUE(runs({"a", "b", "c", "d", "e", "f", "g", "h", "a"}).empty());
    EXPECT_EQ(runs({"i"}), (std::set<eKey>{{eTreeReason::nativeOtherNames, ""}}));
    // A body that stops runs compiled from native code; on a stack made
    // for the run alike, and started as a thread, with values of other
    // names than its parameters, where it first runs; on a stack a text
    // ran on, where it is run, a body keeps the tree.
    EXPECT_TRUE(ReasonsOf([&] { (void)xTest::TraceArgs(*instance, index("waits"), {}, true); }).empty());
    EXPECT_TRUE(ReasonsOf([&] { (void)xTest::TraceOnStack(*instance, index("waits"), nullptr, true); }).empty());
    const auto asThread = [&](int function, bool used) {
        return ReasonsOf([&] {
            xScript::eInstance copy(*instance);
            const std::vector<xScript::eFunction::eArg> values{arg("n", 1)};
            if (used) {
                xScript::eStack* s = xScript::eStack::Create(&copy);
                s->SetCode(Compile("{var a 1}"));
                s->Exec();
                xRix::eValue result;
                copy.Execute(function, s, &values, false, &result);
            } else {
                copy.Execute(function, nullptr, &values, true, nullptr);
                copy.Checkup();
            }
            copy.StopAll();
        });
    };
    EXPECT_TRUE(asThread(echo, false).empty());
    EXPECT_TRUE(asThread(index("waits"), false).empty());
    EXPECT_EQ(asThread(echo, true), (std::set<eKey>{{eTreeReason::nativeOnStack, ""}}));
    // One that stops and shares its key with one above it, which runs it
    // first, runs compiled too.
    AddModules({{"n", "{waits func}{{halt} {return 2}}"}});
    int upper = -1;
    for (size_t k = 0; k < instance->FunctionTable().size(); ++k)
        if (instance->FunctionTable()[k].function->name == "waits")
            upper = int(k);
    EXPECT_TRUE(ReasonsOf([&] { (void)xTest::TraceArgs(*instance, upper, {}, true); }).empty());
}

// Texts begun on stacks holding variables: pushed there, which the text
// runs compiled over, a form for each set of names up to the sets kept (a
// set past those keeps the tree); left by a text before it, which keeps
// the tree.
TEST_F(TreeFallbacks, TextsOnStacksHoldingVariables)
{
    const xScript::eAtom* code = Compile("{con a}");
    const auto on = [&](std::initializer_list<const char*> names, const char* before) {
        return ReasonsOf([&] {
            xTest::eConsoleCapture quiet;
            xScript::eInstance copy(*instance);
            xScript::eStack* s = xScript::eStack::Create(&copy);
            for (const char* name : names)
                s->VarPush(name, xRix::eValue(), true);
            if (before) {
                s->SetCode(Compile(before));
                s->Exec();
            }
            s->SetCode(code);
            s->Exec();
            s->Destroy();
        });
    };
    EXPECT_TRUE(on({"a"}, nullptr).empty());
    EXPECT_TRUE(on({"a"}, nullptr).empty());
    EXPECT_TRUE(on({"b", "a"}, nullptr).empty());
    using eNames = std::initializer_list<const char*>;
    for (const eNames& names : {eNames{"c"}, eNames{"d", "a"}, eNames{"e"}, eNames{"f"}, eNames{"g"}, eNames{"h"}})
        EXPECT_TRUE(on(names, nullptr).empty()) << *names.begin();
    EXPECT_EQ(on({"i"}, nullptr), (std::set<eKey>{{eTreeReason::textOtherNames, ""}}));
    EXPECT_TRUE(on({"b", "a"}, nullptr).empty());
    EXPECT_EQ(on({}, "{var a 1}"), (std::set<eKey>{{eTreeReason::textMidway, ""}}));
}

}  // namespace
