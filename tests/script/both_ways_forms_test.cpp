// Forms the compact form takes on beside the tree evaluator's reading of
// them: breaks in a loop's own test, counted at run time or past the
// loops around them, and variables declared inside an expression.
#include <gtest/gtest.h>

#include <vector>

#include "both_ways.h"
#include "language_fixture.h"
#include "rix/value_pack.h"
#include "script/function.h"
#include "script/instance.h"

namespace {

using BothWaysForms = xTest::LanguageFixture;

using xTest::Arg;

// A run from native code (eInstance::Execute) of the function of that
// name (the last entry of the table that has it), with what the tree
// shows, and whether compiled code makes the turns of the body's loop.
struct eNativeRun {
    const char* function;
    std::vector<xScript::eFunction::eArg> args;
    const char* value;
    const char* console;
    bool compiled;
};

void CheckNativeRuns(const xScript::eInstance& instance, const std::vector<eNativeRun>& runs)
{
    const auto index = [&](const char* name) {
        const auto& table = instance.FunctionTable();
        for (size_t k = table.size(); k-- > 0;)
            if (table[k].function->name == name)
                return int(k);
        return -1;
    };
    for (const eNativeRun& run : runs) {
        const xTest::eTrace tree = xTest::TraceArgs(instance, index(run.function), run.args, false);
        const xTest::eTrace compiled = xTest::TraceArgs(instance, index(run.function), run.args, true);
        EXPECT_EQ(std::string(tree.value), run.value) << run.function;
        EXPECT_EQ(std::string(tree.console), run.console) << run.function;
        EXPECT_EQ(std::string(tree.value), std::string(compiled.value)) << run.function;
        EXPECT_EQ(std::string(tree.console), std::string(compiled.console)) << run.function;
        EXPECT_EQ(std::string(tree.stored), std::string(compiled.stored)) << run.function;
        // Three turns spend a bound of one only where the body runs compiled.
        xTest::eBudgetScope bound(1, size_t(1) << 20);
        const xTest::eTrace bounded = xTest::TraceArgs(instance, index(run.function), run.args, true);
        EXPECT_EQ(bounded.thrown == xScript::xInternal::eCodeBudgetSpent().what(), run.compiled) << run.function;
    }
}

// A loop's test runs outside its turns: a break in the condition of
// "while", or in the bounds of "for" read again after a turn, leaves the
// loops around it, as on the tree.
TEST_F(BothWaysForms, BreaksInALoopsTestLeaveTheLoopsAroundIt)
{
    Check({
        {"{for i 1 3 {for j 1 {if {> i 1} {break}} {con j}} {con i}}", "int 2",
         "for: type of expr2 is wrong <unknown> (req <int>)\n1\n"},
        {"{for i 1 3 {while {if {> i 1} {break}} {con 1}} {con i}}", "int 2",
         "while: type of expr is wrong <unknown> (req <bool>)\n1\n"},
    });
    xTest::ExpectCompiledBodies(*instance, {{"{for i 1 3 {while {if {> i 1} {break}} {con 1}}}", true}});
}

// A "var" inside an expression names the place of its value among its
// parent's operands: the operands after it read and assign that value.
// Code that names it once the parent has read them (where the tree finds
// other values, or none) keeps the tree, as does a test of "if".
TEST_F(BothWaysForms, VariablesDeclaredInsideAnExpression)
{
    Check({
        {"{con {var a 3} a}", "none", "3\n3\n"},
        // "=" has no value of its own: it prints nothing and adds nothing.
        {"{con {var a 3} {= a 5} a}", "none", "5\n5\n"},
        {"{con {+ {var a 2} a {= a 4}}}", "none", "6\n"},
        {"{block {var a 1} {con {var a 2} a}}", "int 1", "a: local 'a' already declared\n1\n"},
        {"{con {var a}}", "none", ""},
    });
    xTest::ExpectCompiledBodies(*instance, {
                                               {"{for t 1 2 {con {var a t} a}}", true},
                                               {"{for t 1 2 {con {var a t} {= a 5}} {var b 1}}", true},
                                               {"{for t 1 2 {con {var a t}} {con a}}", false},
                                               {"{for t 1 2 {if {var a t} {con a}}}", true},
                                               {"{var a 1} {for t 1 2 {con {var a t} a}}", true},
                                           });
}

// A "var" whose operand is a "var": both variables name the place of the
// one value, so that assigning either changes the other; where the outer
// name is declared already, that place holds the statement's empty value.
TEST_F(BothWaysForms, VariablesAVarDeclaresInItsOperand)
{
    Check({
        {"{var b {var a 2}} {= a 5} {con b} {= b 7} {con a}", "int 7", "5\n7\n"},
        {"{var b 0} {var b {var a 2}} {con a b}", "int 0", "b: local 'b' already declared\n0\n"},
        {"{var a 0} {var b {var a 2}} {con a b}", "int 0", "a: local 'a' already declared\n0\n"},
        // The outer one does not find the inner one of its name, whose
        // place lies past the data stack's end then: both name it.
        {"{var a {var a 2}} {con a}", "int 2", "2\n"},
        {"{var b {var a}} {con a b} {+= a 1} {con b}", "int 1", "1\n"},
    });
    const string before = "{for t 1 2 {+ 1 1}} ";
    xTest::ExpectCompiledBodies(*instance, {
                                               {before + "{var b {var a t}} {= a 5} {con b}", true},
                                               {before + "{var b 0} {var b {var a 2}} {con a b}", true},
                                               {before + "{var a {var a 2}} {con a}", true},
                                               {"{var b {var a 2}} {for t 1 2 {con {+ a b}}}", true},
                                           });
}

// A "var" as the test of "while" declares in the scope around the loop
// on the first reading, where the tree's variable then names a place that
// later holds other values or none, and afresh after each turn, gone at
// once. A body that never names it again runs compiled; one that names it
// (the loop's statements, a "var" of that name after the loop, a thread
// seeing it) keeps the tree.
TEST_F(BothWaysForms, VariablesAWhileTestDeclares)
{
    Check({
        {"{var n 0} {while {var a {< n 2}} {+= n 1} {con n}} {return n}", "int 2", "1\n2\n"},
        {"{while {var a 0}} {return 1}", "error", ""},
        {"{var a 1} {while {var a 0}} {return a}", "int 1",
         "a: local 'a' already declared\nwhile: type of expr is wrong <unknown> (req <bool>)\n"},
        // The place the tree's variable names holds the value of "+=".
        {"{var n 0} {while {var a {< n 2}} {+= n 1} {con a}}", "int 2", "1\n2\n"},
        {"{var n 0} {while {var a {< n 2}} {+= n 1}} {var a 5} {return a}", "int 2",
         "a: local 'a' already declared\n"},
        {"{var n 0} {while {var a {< n 2}} {+= n 1} {var a 7} {con a}} {return n}", "int 2", "7\n7\n"},
        {"{var n 0} {while {var a {< n 1}} {+= n 1} {thread {con n}}} {return n}", "int 1", "1\n"},
        // Inside a text's block, gone with it.
        {"{block {var n 0} {while {var a {< n 2}} {+= n 1} {con n}}} {con a}", "int 2",
         "1\n2\nvar 'a' not found\n<error>\n"},
        {"{for t 1 2 {while {var a {< t 0}}} {con t}}", "error", "1\n2\n"},
    });
    xTest::ExpectCompiledBodies(*instance, {
                                               {"{var n 0} {while {var a {< n 2}} {+= n 1}}", true},
                                               {"{var n 0} {while {var a {< n 2}} {+= n 1} {var a 7} {con a}}", true},
                                               {"{var n 0} {while {var a {< n 2}} {+= n 1} {con a}}", false},
                                               {"{var n 0} {while {var a {< n 2}} {+= n 1}} {var a 5}", false},
                                               {"{var a 1} {var n 0} {while {var a {< n 2}} {+= n 1}}", false},
                                           });
}

// A "var" as the test of "if", or as the value of "return", is gone
// before any code names it: the test or the call reads its value, and a
// name its scope holds already is warned about and gives an empty value.
// A test is read in the branch's own scope, the operand of "switch" and
// a loop's test after a turn in scopes the tree makes afresh: a "while"'s
// test is built twice, the second reading in a scope of its own, where
// a name the loop's scope holds is no longer declared already.
TEST_F(BothWaysForms, VariablesATestOrAReturnReads)
{
    Check({
        {"{if {var a 1} {con a}}", "none", "var 'a' not found\n<error>\n"},
        {"{block {var a 5} {if {var a 1} {con a}}}", "int 5", "5\n"},
        {"{block {var a 5} {if {== {var a 1} 1} {con a}} {con a}}", "int 5", "5\n5\n"},
        {"{block {var a 5} {if {var a 0} {con 0} elif {var a 2} {con a}}}", "int 5", "5\n"},
        {"{if {var a \"x\"} {con 1}}", "error", "if: type of expr is wrong <string> (req <bool>)\n"},
        {"{if {var a} {con 1}}", "error", "if: type of expr is wrong <unknown> (req <bool>)\n"},
        {"{for i 1 2 {if {var i 3} {con i}}}", "error", "1\n2\n"},
        {"{block {var a 2} {block {con {var a 3} a}} {con a}}", "int 2", "3\n3\n2\n"},
        {"{var n 0} {while {< {+ {var a n} 0} 2} {+= n 1}} {con n}", "int 2", "2\n"},
        // A "switch" reads its value first in the scope it stands in, its
        // cases' values and the value again each in a scope of their own.
        {"{var a 1} {switch {+ {var a 2} 0} {case 2 {con a}} {default {con {+ {var a 3} a}}}}", "int 1",
         "a: local 'a' already declared\n6\n"},
        {"{switch 2 {case {+ {var a 1} 0} {con a}} {case {+ {var a 2} 0} {con a}}}", "none",
         "var 'a' not found\n<error>\n"},
        // Only the first reading finds the loop's scope holding the name.
        {"{var n 0} {var a 5} {while {< {+ {var a n} 0} 2} {+= n 1}} {con n a}", "int 2",
         "a: local 'a' already declared\n2\n5\n"},
        {"{var n 0} {while {< {+ {var a n} {var a 1}} 2} {+= n 1}} {con n}", "int 2",
         "a: local 'a' already declared\na: local 'a' already declared\na: local 'a' already declared\n2\n"},
        // Outside a call a statement's "return" is its value: a "var" it
        // holds stays, as that "var" alone would. A "var" over a "var" as
        // an "if"'s test is gone as one alone is.
        {"{return {var d 3}} {con d}", "int 3", "3\n"},
        {"{var c 1} {return {var c 2}} {con c}", "int 1", "c: local 'c' already declared\n1\n"},
        {"{block {return {var d 3}} {+= d 1} {con d}} {con d}", "int 4", "4\nvar 'd' not found\n<error>\n"},
        {"{return {var a {var b 4}}} {= b 5} {con a b}", "int 5", "5\n5\n"},
        {"{return {var d}} {con d}", "none", ""},
        {"{block {if {var a {var b 1}} {con b a}} {con b}}", "none",
         "var 'b' not found\nvar 'a' not found\n<error>\n<error>\nvar 'b' not found\n<error>\n"},
        {"{block {var b 1} {if {var a {var b 1}} {con a}} {con b}}", "int 1", "var 'a' not found\n<error>\n1\n"},
        {"{block {if {var a {var b 1}} {= b 2} {con b}} {con b}}", "none",
         "var 'b' not found\nvar 'b' not found\nvar 'b' not found\n<error>\nvar 'b' not found\n<error>\n"},
        {"{if {var a {var a 1}} {con a}}", "none", "var 'a' not found\n<error>\n"},
        {"{block {var a 3} {if {var a {var b 1}} {con a b}}}", "int 3", "var 'b' not found\n3\n<error>\n"},
        {"{block {var a 3} {if {var a {var a 1}} {con a}} {con a}}", "int 3", "3\n3\n"},
        {"{if {var a {var b 1}} {con 7 b a}}", "none", "var 'b' not found\nvar 'a' not found\n7\n<error>\n<error>\n"},
    });
    // As a function's body, called once: the call's value.
    const struct {
        const char* body;
        const char* value;
        const char* console;
    } bodies[] = {
        {"{return {var a 4}}", "int 4", ""},
        {"{var a 1} {return {var a 2}}", "none", "a: local 'a' already declared\n"},
        {"{return {var a}}", "none", ""},
        {"{var a 1} {block {return {var a 2}}}", "int 2", ""},
        {"{return {var a {+ {var a 1} 2}}}", "int 3", ""},
        {"{return {var a {var b 4}}}", "int 4", ""},
        {"{return {var a {var a 5}}}", "int 5", ""},
        {"{var a 1} {return {var a {var a 5}}}", "none",
         "a: local 'a' already declared\na: local 'a' already declared\n"},
        {"{var b 1} {return {var a {var b 5}}}", "none", "b: local 'b' already declared\n"},
        {"{var a 1} {return {var a {var b 6}}}", "none", "a: local 'a' already declared\n"},
    };
    for (const auto& body : bodies) {
        const xTest::eTrace tree = xTest::TraceBody(*instance, body.body, false);
        EXPECT_EQ(std::string(tree.value), body.value) << body.body;
        EXPECT_EQ(std::string(tree.console), body.console) << body.body;
        const xTest::eTrace made = xTest::TraceBody(*instance, body.body, true);
        EXPECT_EQ(std::string(made.value), std::string(tree.value)) << body.body;
        EXPECT_EQ(std::string(made.console), std::string(tree.console)) << body.body;
    }
    const string before = "{for t 1 2 {+ 1 1}} ";
    xTest::ExpectCompiledBodies(*instance, {
                                               {"{for t 1 2 {block {var a 1} {if {== {var a t} 1} {con a}}}}", true},
                                               {"{for t 1 2 {var a 1} {if {var a t} {con a}}}", true},
                                               {before + "{return {var a 2}}", true},
                                               {before + "{var a 1} {return {var a 2}}", true},
                                               {before + "{var a 1} {return {var a {var b 2}}}", true},
                                               {"{for t 1 2 {var a 1} {switch {+ {var a 2} 0} {case 2 {con a}}}}",
                                                true},
                                               {"{for t 1 2 {switch t {case {+ {var a 1} 0} {con a}}"
                                                " {case {+ {var a 2} t} {con 2}}}}",
                                                true},
                                               {"{for t 1 2 {var a 1} {while {== {+ {var a 2} 0} 3}}}", true},
                                               {"{var n 0} {while {< {+ {var a n} 0} 2} {+= n 1}}", true},
                                               {"{var n 0} {var a 0} {while {< {+ {var a n} 0} 2} {+= n 1}}",
                                                true},
                                           });
}

// The variable a "for" left by a break keeps lives on where the loop's
// value lies, on that path only: code after the loop reads and assigns
// it while it lives, else what the name reaches without it (an older
// local, or a global), and the list's value is it when the loop is first.
TEST_F(BothWaysForms, TheVariableABreakKeeps)
{
    Check({
        {"{block {for i 1 3 {break}} {con i}}", "int 1", "1\n"},
        {"{block {var i 10} {for i 1 3 {if {== i 2} {break}}} {con i} {for i 1 2} {con i}}", "int 10", "2\n2\n"},
        {"{block {var i 10} {for i 1 3 {if {== i 9} {break}}} {con i {+ i 1}}}", "int 10", "10\n11\n"},
        {"{con {block {for i 1 3 {break}} {= i 7}}}", "none", "7\n"},
        {"{con {block {for i 1 3 {if {> i 5} {break}}} {= i 7}}}", "none",
         "var 'i' not found\nvar 'i' not found\n<error>\n"},
        {"{for t 1 2 {block {for i 1 3 {if {== i t} {break}}} {+= i 5} {con i}}}", "error", "6\n7\n"},
        {"{block {while 1 {for i 1 3 {break 2}}} {con i}}", "none", "var 'i' not found\n<error>\n"},
        {"{block {for i 1 2 {while 1 {break 2}}} {con i}}", "int 1", "1\n"},
        {"{block {for i 1 3 {break}} {thread {con i}}}", "int 1", "1\n"},
    });
    const string before = "{for t 1 2 {+ 1 1}} ";
    xTest::ExpectCompiledBodies(*instance, {
                                               {before + "{for i 1 3 {break}} {con {+ i 1}}", true},
                                               {"{for t 1 2 {for i 1 3 {if {== i t} {break}}} {= i 4}}", true},
                                               {before + "{for i 1 3 {break}} {var i 2}", true},
                                               {before + "{for i 1 3 {break}} {thread {con i}}", true},
                                               {before + "{for i 1 3 {break}} {signal i}", true},
                                           });
}

// A "var" naming what a break may have kept in its scope is declared only
// while that does not live (else it is warned about and its value is
// empty); a thread sees the kept variable, and a signal flips it, only
// while it lives.
TEST_F(BothWaysForms, NamesOfTheVariableABreakMayKeep)
{
    Check({
        {"{block {for i 1 3 {break}} {var i {con 4}} {con i}}", "int 1",
         "4\ni: local 'i' already declared\n1\n"},
        {"{block {for i 1 3 {if {== i 9} {break}}} {var i 2} {con i} {= i 3} {con i}}", "error",
         "2\n3\n"},
        {"{for t 1 2 {block {for i 1 t {if {== i 2} {break}}} {var i 5} {con i}}}", "error",
         "5\ni: local 'i' already declared\n2\n"},
        {"{block {for i 1 2 {if {== i 9} {break}}} {for i 1 3 {if {== i 2} {break}}} {var i} {con i}}", "error",
         "i: local 'i' already declared\n2\n"},
        {"{block {var i 10} {for i 1 3 {break}} {var i 2} {con i}}", "int 10",
         "i: local 'i' already declared\n1\n"},
        {"{for i 1 3 {break}} {var i 2} {con i}", "int 1",
         "i: local 'i' already declared\n1\n"},
        {"{for i 1 3 {if {== i 9} {break}}} {var i 2} {con i}", "error",
         "2\n"},
        {"{block {var i 10} {for i 1 3 {if {== i 9} {break}}} {thread {con i}}}", "int 10",
         "10\n"},
        {"{block {var i 10} {for i 1 3 {break}} {thread {con i}}}", "int 10",
         "10\n"},
        {"{block {for i 1 3 {if {== i 9} {break}}} {thread {con i}}}", "error",
         "var 'i' not found\n<error>\n"},
        {"{block {for f 0 3 {break}} {thread {wait f} {con \"woke\"}} {signal f} {con f}}", "int 0",
         "0\n"},
        {"{block {var f 0} {for f 1 3 {if {== f 9} {break}}} {thread {wait f} {con \"woke\"}} {signal f} {con f}}", "int 0",
         "0\n"},
        {"{block {for f 1 3 {if {== f 9} {break}}} {signal f}}", "error",
         "signal: unknown var 'f'\n"},
    });
}

// The bounds of "for" are read again after each turn in a scope of their
// own: a "var" there of the loop variable's name declares afresh, one
// named twice there warns, and the first reading warns about a name the
// scope around holds.
TEST_F(BothWaysForms, TheBoundsReadAgainDeclareAfresh)
{
    Check({
        {"{for a 1 {+ {var a 3} 0} {con a}}", "error", "1\n2\n3\n"},
        {"{var b 0} {for a 1 {+ {var b 3} 0} {con a b}}", "int 0", "b: local 'b' already declared\n1\n0\n0\n0\n"},
        {"{for a 3 {+ {var a 1} {var a 0}} {con a}}", "error",
         "a: local 'a' already declared\n3\na: local 'a' already declared\n2\na: local 'a' already declared\n1\n"
         "a: local 'a' already declared\n"},
    });
    xTest::ExpectCompiledBodies(*instance, {{"{for t 1 2 {+ 1 1}} {for a 1 {+ {var a 3} 0} {con a}}", true},
                                            {"{for t 1 2 {+ 1 1}} {for a 3 {+ {var a 1} {var a 0}}}", true}});
}

// A "for" among its parent's operands, left by a break, keeps its variable
// where the loop's value lies, for the operands after it: they read and
// assign that value; else the name reaches an older local or a global.
TEST_F(BothWaysForms, TheVariableABreakKeepsAmongOperands)
{
    Check({
        {"{con {for i 1 3 {break}} i {= i 5} i}", "none", "5\n1\n5\n"},
        {"{con {for i 1 3 {if {== i 9} {break}}} i}", "none", "var 'i' not found\n<error>\n<error>\n"},
        {"{var i 7} {con {for i 1 3 {if {== i 9} {break}}} i}", "int 7", "<error>\n7\n"},
        {"{for t 1 2 {con {for i 1 3 {if {== i t} {break}}} {+ i 1}}}", "error", "1\n2\n2\n3\n"},
        {"{con {+ {for i 4 6 {break}} i}}", "none", "8\n"},
        {"{con {for i 1 3 {break}} {for i 5 6 {break}} i}", "none", "1\n5\n5\n"},
    });
    xTest::ExpectCompiledBodies(*instance, {{"{for t 1 2 {+ 1 1}} {con {for i 1 3 {break}} i {= i 5} i}", true}});
}


// A break's count read at run time: an int within the loops leaves that
// many, one past them leaves them all and is warned, one below one leaves
// nothing, and a value that is no int is warned and leaves nothing.
TEST_F(BothWaysForms, BreakCountsReadAtRunTime)
{
    Check({
        {"{for i 1 3 {for j 1 3 {break {+ 1 1}}} {con 9}}", "int 1", ""},
        {"{block {var n 2} {for i 1 3 {for j 1 3 {con j} {break n}}} {con 7}}", "int 2", "1\n7\n"},
        {"{for i 1 3 {break {- 0 1}} {con i}}", "error", "1\n2\n3\n"},
        {"{for i 1 2 {break {- -2147483647 1}} {con i}}", "error", "1\n2\n"},
        {"{for i 1 3 {while 1 {break {+ 2 1}}} {con 9}}", "int 1", "break: atom used outside cycle\n"},
        {"{for i 1 3 {break 5}}", "int 1", "break: atom used outside cycle\n"},
        {"{con {break {+ 1 0}}}", "none", "break: atom used outside cycle\n"},
        {"{for i 1 2 {break \"x\"} {con i}}", "error",
         "break: type of expr is wrong <string> (req <int>)\n1\nbreak: type of expr is wrong <string> (req <int>)\n2\n"},
        {"{for i 1 3 {break 1.5} {con i}}", "int 1", ""},
    });
    // A loop of two turns first spends a bound of one only compiled.
    const string before = "{for t 1 2 {+ 1 1}} ";
    xTest::ExpectCompiledBodies(*instance, {
                                               {before + "{for i 1 3 {for j 1 3 {break {+ 1 1}}}}", true},
                                               {before + "{for i 1 3 {while 1 {break 3}}}", true},
                                               {before + "{for i 1 3 {break 0}}", true},
                                               {before + "{for i 1 2 {break \"x\"}}", true},
                                               {before + "{break {+ 1 0}}", true},
                                           });
}

// A run from native code hands the body its values as given, of whatever
// type: a body that runs alone runs compiled with them unconverted, as the
// tree's variables hold them; so do values that name other variables (see
// below). A loop's bound read again after each turn is checked again where
// the body may have written it.
TEST_F(BothWaysForms, NativeRunsWithValuesOfOtherTypes)
{
    AddModules({{"n", "{Half func {x float}}{{con {/ x 2}} {return x}}"
                      "{Counts func {n int}}{{for i 1 n {+ 1 1}} {return n}}"
                      "{Retyped func {n int}}{{for i 1 n {con i} {if {== i 3} {= n \"x\"}}} {return n}}"}});
    CheckNativeRuns(*instance, {
        {"Half", {Arg("x", 3)}, "int 3", "1\n", false},
        {"Half", {Arg("x", string("ab"))}, "string ab", "invalid types {/ <string> <int>}\n<error>\n", false},
        {"Counts", {Arg("n", 3.0f)}, "float 3", "", true},
        {"Retyped", {Arg("n", 5)}, "string x", "1\n2\n3\nfor: type of expr2 is wrong <string> (req <int>)\n", true},
        {"Retyped", {Arg("n", 5.0f)}, "string x", "1\n2\n3\nfor: type of expr2 is wrong <string> (req <int>)\n",
         true},
        {"Counts", {Arg("m", 3)}, "error",
         "var 'n' not found\nfor: type of expr2 is wrong <error> (req <int>)\nvar 'n' not found\n", false},
    });
}

// A run from native code whose values name other variables than the
// parameters, or fewer, or one twice, runs the body with those variables
// (the newest of a name is the one seen) and the parameters not named as
// globals; one of a function sharing its key runs each body below it
// first, each with the values. The body is built once for each set of
// names it is run with, up to eight sets; later ones keep the tree.
TEST_F(BothWaysForms, NativeRunsWithValuesOfOtherNames)
{
    const string body = "{{for t 1 3 {+ 1 1}} {var s 0} {for i 1 n {+= s i}} {con s m} {var m 1} {return s}}";
    AddModules({{"a", "{Swapped func {n int} {m int}}" + body + "{Twice func {n int}}" + body + "{None func {n int}}" +
                          body + "{Hook func {n int}}{{for t 1 3 {+ 1 1}} {con \"a\" n} {return n}}"},
                {"b", "{Hook func {n int}}{{for t 1 3 {+ 1 1}} {con \"b\" n} {var n 4} {return 0}}"}});
    CheckNativeRuns(*instance, {
        {"Swapped", {Arg("m", 2), Arg("n", 3)}, "int 6", "6\n2\nm: local 'm' already declared\n", true},
        {"Twice", {Arg("n", 1), Arg("m", 5), Arg("n", 4)}, "int 10", "10\n5\nm: local 'm' already declared\n", true},
        {"None", {}, "int 0", "var 'n' not found\nfor: type of expr2 is wrong <error> (req <int>)\n"
                               "var 'm' not found\n0\n<error>\n", true},
        {"Hook", {Arg("n", 2)}, "int 2", "b\n2\nn: local 'n' already declared\na\n2\n", true},
    });
    // Other names than the first ones have forms of their own, and the
    // first ones still theirs.
    CheckNativeRuns(*instance, {
        {"Swapped", {Arg("n", 3)}, "int 6", "var 'm' not found\n6\n<error>\n", true},
        {"Swapped", {Arg("n", 2), Arg("m", 1)}, "int 3", "3\n1\nm: local 'm' already declared\n", true},
        {"Swapped", {Arg("m", 2), Arg("n", 3)}, "int 6", "6\n2\nm: local 'm' already declared\n", true},
    });
    // Past eight sets of names a body keeps the tree for further ones.
    std::vector<eNativeRun> more;
    strings values;
    strings consoles;
    const auto& table = instance->FunctionTable();
    int swapped = 0;
    while (table[size_t(swapped)].function->name != "Swapped")
        ++swapped;
    // Two sets so far, the parameters' own not counted.
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        const xTest::eTrace tree = xTest::TraceArgs(*instance, swapped, {Arg(name, 1), Arg("n", 2)}, false);
        more.push_back({"Swapped", {Arg(name, 1), Arg("n", 2)}, "", "", more.size() < 6});
        values.push_back(tree.value);
        consoles.push_back(tree.console);
    }
    for (size_t k = 0; k < more.size(); ++k) {
        more[k].value = values[k].c_str();
        more[k].console = consoles[k].c_str();
    }
    CheckNativeRuns(*instance, more);
}

}  // namespace
