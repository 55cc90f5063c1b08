// The compact form beside the tree evaluator: texts that reach each of its
// instructions and their general paths (every language test's text runs
// both ways as well, through the fixture), the fuzz corpus as function
// bodies, and the forms that keep a function with the tree evaluator.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/format.h"
#include "both_ways.h"
#include "language_fixture.h"
#include "rix/value_pack.h"
#include "script/function.h"
#include "script/stack.h"
#include "support/console_capture.h"
#include "test_paths.h"

namespace {

using BothWays = xTest::LanguageFixture;

using xTest::eBudgetScope;

TEST_F(BothWays, CompiledFunctionsDoWhatTheTreeDoes)
{
    AddModules({{"m", "{var g 1}"
                      "{fib func {n int}}{{if {< n 2} {return n}} {return {+ {fib {- n 1}} {fib {- n 2}}}}}"
                      "{sum func {n int}}{{var s 0.0} {for i 1 n {+= s i}} {return s}}"
                      "{cat func {n int}}{{var s \"\"} {for i 1 n {+= s \"ab\"}} {return s}}"
                      "{twice func {x}}{{return {* x 2}}}"
                      "{half func {x float}}{{return {/ x 2}}}"
                      "{first func {x}}{{var y x} {= y 5}}"
                      "{dup func {n int}}{{var n 2} {var k 1} {var k 3} {return {+ n k}}}"
                      "{alias func {x int}}{{return {+ x {= x 5} x}}}"
                      "{bounds func {n int}}{{var i 10} {for i 1 i {con i}} {con i}}"
                      "{globals func}{{+= g 2} {= h 1} {return {+ g h}}}"
                      "{loops func}{{var n 0} {while {< n 3} {+= n 1} {var t n}} {return n}}"
                      "{conds func {x}}{{if x {return 1} elif {> 1 0} {return 2}} {return 3}}"
                      "{noelse func {x}}{{return {if x {expr 1}}}}"
                      "{value func}{{return {block {var v 1} {= v 2}}}}"
                      "{bad func}{{return {/ 1 0}}}"
                      "{over func}{{return {/ {- -2147483647 1} -1}}}"
                      "{wrap func}{{return {+ 2147483647 1}}}"
                      "{calls func}{{con {missing 1 2.5}} {safe_call missing} {return {twice 2.5}}}"
                      "{empty func}{{return}}"
                      "{off func}{{block}}"
                      "{down func}{{for i 3 1 {con i}} {for i 1 {+ 1 \"x\"} {con i}}}"
                      "{mixed func}{{con {< 1 2.5} {== 1 1.0} {!= 1 1 2} {& 1 0} {! 0} {near 1.0 1.000001} {int 2.9}}}"
                      // A call's slots are those a deeper call left: each is written before it is read.
                      "{deep func {n int}}{{if {> n 0} {var a \"a text longer than a box holds\"} {deep {- n 1}}}"
                      " {var b} {return b}}"
                      "{tests func {x}}{{if {< x 3} {return 1}} {while {> x 3} {return 2}} {return {< 1 x}}}"}});
    Check({
        {"{fib 15}", "int 610", ""},
        {"{sum 100}", "float 5050", ""},
        {"{cat 3}", "string ababab", ""},
        {"{twice 1.5}", "float 3", ""},
        {"{twice \"a\"}", "error", "invalid types {* <string> <int>}\n"},
        {"{half 3}", "float 1.5", ""},
        {"{first 4}", "none", ""},
        {"{dup 1}", "int 2", "n: local 'n' already declared\nk: local 'k' already declared\n"},
        {"{alias 1}", "int 6", ""},
        {"{loops}", "int 3", ""},
        {"{conds 0}", "int 2", ""},
        {"{conds \"s\"}", "int 3", "if: type of expr is wrong <string> (req <bool>)\n"},
        {"{noelse 0}", "none", ""},
        {"{value}", "int 2", ""},
        {"{bad}", "error", "/: division by zero\n"},
        {"{over}", "error", "/: division overflow\n"},
        {"{wrap}", "int -2147483648", ""},
        {"{empty}", "error", ""},
        {"{off}", "none", ""},
        {"{deep 3}", "none", ""},
        {"{tests 2.5}", "int 1", ""},
        {"{tests 5}", "int 2", ""},
        {"{tests 3}", "bool 1", ""},
    });
    // What the tree gives, whatever it is: the fixture compares both ways.
    for (const char* text : {"{bounds 3}", "{globals}", "{calls}", "{down}", "{mixed}", "{tests \"a\"}"})
        Run(text);
}

// Arithmetic and comparisons of a local beside an int constant: ints at
// once, anything else (a float, a text, a division that warns) as the
// operator itself computes it.
TEST_F(BothWays, CompiledArithmeticBesideAnIntConstant)
{
    AddModules({{"m", "{divide func {x}}{{return {/ x 0}}}"
                      "{negate func {x}}{{return {/ x -1}}}"
                      "{step func {x}}{{return {- {* x 3} 1}}}"
                      "{less func {x}}{{if {< x 3} {return 1}} {return 2}}"
                      "{same func {x}}{{if {== x 3} {return 1}} {return 2}}"
                      "{below func {x}}{{return {< x 3}}}"
                      // Each call but a loop's first finds its callee kept.
                      "{up func {x}}{{return {+ x 1}}}"
                      "{down func {x}}{{return {- x 2}}}"
                      "{plus func {x} {y}}{{return {+ x y}}}"
                      "{ups func {x}}{{var r 0} {for i 1 2 {= r {up x}}} {return r}}"
                      "{downs func {x}}{{var r 0} {for i 1 2 {= r {down x}}} {return r}}"
                      "{pluses func {x} {y}}{{var r 0} {for i 1 2 {= r {plus x y}}} {return r}}"}});
    Check({
        {"{divide 7}", "error", "/: division by zero\n"},
        {"{negate 6}", "int -6", ""},
        {"{negate {- -2147483647 1}}", "error", "/: division overflow\n"},
        {"{step 2}", "int 5", ""},
        {"{step 2.5}", "float 6.5", ""},
        {"{step 2147483647}", "int 2147483644", ""},
        {"{less 2}", "int 1", ""},
        {"{less 2.5}", "int 1", ""},
        {"{less 3.5}", "int 2", ""},
        {"{same 3}", "int 1", ""},
        {"{same 3.0}", "int 1", ""},
        {"{same 4}", "int 2", ""},
        {"{below 2}", "bool 1", ""},
        {"{below 2.5}", "bool 1", ""},
        {"{below 4}", "bool 0", ""},
        {"{ups 2147483647}", "int -2147483648", ""},
        {"{ups 1.5}", "float 2.5", ""},
        {"{downs -2147483647}", "int 2147483647", ""},
        {"{downs 1.5}", "float -0.5", ""},
        {"{pluses 2147483647 2}", "int -2147483647", ""},
        {"{pluses 1.5 2}", "float 3.5", ""},
        {"{pluses 2 3}", "int 5", ""},
    });
    // What the tree gives, whatever it is: the fixture compares both ways.
    for (const char* text : {"{step \"a\"}", "{less \"a\"}", "{same {== 1 1}}", "{below \"a\"}", "{ups \"a\"}",
                             "{pluses \"a\" 1}"})
        Run(text);
}

// Each comparison of a local beside an int constant that a test reads at
// once, inside a loop's turns and a call's body: the turns below, at and
// above the constant each count as the comparison holds, and a local that
// holds no int (a float, a text) compares as the operator itself compares it.
TEST_F(BothWays, CompiledTestsBesideAnIntConstant)
{
    const char* kinds[][2] = {{"eq", "=="}, {"ne", "!="}, {"lt", "<"}, {"le", "<="}, {"gt", ">"}, {"ge", ">="}};
    string module;
    for (const auto& kind : kinds) {
        module += format("{%1% func {x}}{{var n 0} {for i 1 x {if {%2% i 3} {+= n 1}}} {return n}}") % kind[0] %
                  kind[1];
        module += format("{%1%f func {d}}{{var n 0} {for i 1 5 {var f {+ i d}} {if {%2% f 3} {+= n 1}}}"
                         " {return n}}") %
                  kind[0] % kind[1];
        module += format("{%1%c func {x}}{{if {%2% x 3} {return 1}} {return 0}}") % kind[0] % kind[1];
    }
    AddModules({{"m", module}});
    // Of the turns 1 to 5 beside 3: below, at and above.
    Check({
        {"{eq 5}", "int 1", ""},
        {"{ne 5}", "int 4", ""},
        {"{lt 5}", "int 2", ""},
        {"{le 5}", "int 3", ""},
        {"{gt 5}", "int 2", ""},
        {"{ge 5}", "int 3", ""},
        // The loop's comparisons beside a constant, written so above.
        {"{eqf 0}", "int 1", ""},
        {"{nef 0}", "int 4", ""},
        {"{ltf 0}", "int 2", ""},
        {"{lef 0}", "int 3", ""},
        {"{gtf 0}", "int 2", ""},
        {"{gef 0}", "int 3", ""},
        // A float beside the constant: 1.5, 2.5, 3.5, 4.5, 5.5.
        {"{eqf 0.5}", "int 0", ""},
        {"{nef 0.5}", "int 5", ""},
        {"{ltf 0.5}", "int 2", ""},
        {"{lef 0.5}", "int 2", ""},
        {"{gtf 0.5}", "int 3", ""},
        {"{gef 0.5}", "int 3", ""},
        {"{eqc 3}", "int 1", ""},
        {"{nec 3}", "int 0", ""},
        {"{ltc 2}", "int 1", ""},
        {"{ltc 3}", "int 0", ""},
        {"{lec 3}", "int 1", ""},
        {"{lec 4}", "int 0", ""},
        {"{gtc 4}", "int 1", ""},
        {"{gtc 3}", "int 0", ""},
        {"{gec 3}", "int 1", ""},
        {"{gec 2}", "int 0", ""},
        {"{ltc 2.5}", "int 1", ""},
        {"{gec 2.5}", "int 0", ""},
    });
    // What the tree gives, whatever it is: the fixture compares both ways.
    for (const char* text : {"{ltc \"a\"}", "{eqf \"a\"}", "{gec {== 1 1}}"})
        Run(text);
}

// A compiled "switch" evaluates its operand again before each further case
// and before the default, compares with the first value in the common
// type, and ends with the statements' value, as the tree's turns do.
TEST_F(BothWays, CompiledSwitchDoesWhatTheTreeDoes)
{
    AddModules({{"s", "{pick func {x}}{{return {switch x {case 1 {expr \"one\"}} {case 2.0 {expr \"two\"}}"
                      " {default {expr \"many\"}}}}}"
                      "{turns func}{{var n 0} {switch {+= n 1} {case 5 {con 5}} {case 2 {con \"b\"}} {case 6 {con 6}}"
                      " {default {con n}}} {return n}}"
                      "{empty func {x}}{{return {switch x {case 1}}}}"
                      "{first func {x}}{{return {switch x {case 0 {expr 0}} {default {var d 4} {+= d 1} {expr 9}}}}}"
                      "{scoped func}{{switch 1 {case 1 {var z 2}}} {return z}}"
                      "{loopy func {n int}}{{var s \"\"} {for i 1 n {switch i {case 1 {+= s \"a\"}}"
                      " {case 2 {+= s \"b\"}} {default {+= s \"c\"}}}} {return s}}"
                      "{live func {x}}{{var k 1} {switch x {case k {= k 7} {con k}} {case {+ k 1} {con \"next\"}}}"
                      " {return k}}"}});
    Check({
        {"{pick 1}", "string one", ""},
        {"{pick 2}", "string two", ""},
        {"{pick 3}", "string many", ""},
        {"{pick this}", "string many",
         "case: can't compare <rix_server> and <int>\ncase: can't compare <rix_server> and <float>\n"},
        {"{turns}", "int 4", "4\n"},
        {"{empty 1}", "none", ""},
        {"{empty 2}", "none", ""},
        {"{first 1}", "int 5", ""},
        {"{loopy 4}", "string abcc", ""},
        {"{live 1}", "int 7", "7\n"},
        {"{live 2}", "int 1", "next\n"},
    });
    Run("{scoped}");
}

// A compiled break leaves its count of loops with the value the tree gives
// the outermost one left (its variable for a "for", empty for a "while"),
// and the loop variable it keeps is counted as declared.
TEST_F(BothWays, CompiledBreakDoesWhatTheTreeDoes)
{
    AddModules({{"b", "{part func {n int}}{{var s 0} {for i 1 n {if {== i 3} {break}} {+= s i}} {return s}}"
                      "{value func {n int}}{{return {block {for i 1 5 {if {== i n} {break}}}}}}"
                      "{plus func}{{return {+ 1 {for i 4 9 {break}}}}}"
                      "{still func}{{var n 0} {return {block {while 1 {+= n 1} {if {== n 3} {break}}}}}}"
                      "{inner func}{{var c 0} {for i 1 3 {for j 1 3 {if {== j 2} {break}} {+= c 1}}} {return c}}"
                      "{both func}{{var c 0} {for i 1 3 {while 1 {+= c 1} {if {== c 2} {break 2}}}} {return c}}"
                      "{cases func {n int}}{{var c 0} {while 1 {switch n {case 1 {break}} {default {-= n 1}}}"
                      " {+= c 1}} {return c}}"
                      "{operand func}{{for i 1 3 {con {break}}} {return 5}}"
                      // The variable a break keeps is named after the loop; a "var" of its name
                      // stays with the tree.
                      "{kept func}{{for i 1 3 {break}} {return i}}"
                      "{shadow func}{{var i 10} {for i 1 3 {if {== i 2} {break}}} {return i}}"
                      "{again func}{{for i 1 3 {break}} {var i 2} {return i}}"
                      "{far func}{{for i 1 2 {break 2}} {return 1}}"
                      "{counted func {n}}{{for i 1 3 {break n}} {return 1}}"}});
    Check({
        {"{part 5}", "int 3", ""},
        {"{part 2}", "int 3", ""},
        {"{value 2}", "int 2", ""},
        {"{value 9}", "error", ""},
        {"{plus}", "int 5", ""},
        {"{still}", "none", ""},
        {"{inner}", "int 3", ""},
        {"{both}", "int 2", ""},
        {"{cases 3}", "int 2", ""},
        {"{cases 1}", "int 0", ""},
        {"{operand}", "int 5", ""},
        {"{kept}", "int 1", ""},
        {"{shadow}", "int 2", ""},
        {"{far}", "int 1", "break: atom used outside cycle\n"},
    });
    // A thread stored after a kept variable holds the ids the tree gives.
    for (const char* text : {"{value 2}{var z 1}{halt}", "{again}", "{counted 1}", "{counted 2}"})
        Run(text);
}

// A compiled "for" turn reads its bounds again and goes on with the next
// turn at once while both are ints: the end stays the one first read, a
// bound turned into another type or a constant that is no int takes the
// general check (warned as the tree warns), and the turns at the ends of
// the int range, up or down, are the last.
TEST_F(BothWays, CompiledForTurnsDoWhatTheTreeDoes)
{
    AddModules({{"f", "{grow func {n int}}{{var c 0} {for i 1 n {+= c 1} {if {== i 2} {= n 10}}} {return c}}"
                      "{retype func {n int}}{{var c 0} {for i 1 n {+= c 1} {= n \"x\"}} {return c}}"
                      "{refloat func {n int}}{{var c 0} {for i 1 n {+= c 1} {= n 2.5}} {return c}}"
                      "{part func}{{var c 0} {for i 1 2.5 {+= c 1}} {return c}}"
                      "{ends func}{{var c 0} {for i 2147483646 2147483647 {+= c i}}"
                      " {for i -2147483647 {- -2147483647 1} {+= c i}} {return c}}"
                      "{nested func {n int}}{{var c 0} {for i 1 n {for j i n {+= c 1}}} {for i n 1 {+= c i}}"
                      " {return c}}"}});
    Check({
        {"{grow 3}", "int 3", ""},
        {"{ends}", "int -2", ""},
        {"{nested 3}", "int 12", ""},
    });
    // What the tree gives, whatever it is: the fixture compares both ways.
    for (const char* text : {"{retype 3}", "{refloat 3}", "{part}"})
        Run(text);
}

// Calls by name run compiled callees with each parameter given by its
// name or its default; the contexts a call's "with" pushed end with the
// call, however it ends, and a break that leaves a "with" ends its
// context at once.
TEST_F(BothWays, CompiledNamedCallsAndContextsDoWhatTheTreeDoes)
{
    AddModules({{"n", "{pair func {a int} {b float 2.5}}{{return {+ a b}}}"
                      "{named func}{{return {call pair {b 1} {a 4} {a 5}}}}"
                      "{partly func}{{return {call pair {a 1}}}}"
                      "{wrong func}{{con {call pair {c 1}} {safe_call pair {c 1}} {call none {a 1}}} {return 1}}"
                      "{inner func}{{with {lib \"math\"} {return {'abs' -2}}}}"
                      "{left func}{{for i 1 2 {with {lib \"math\"} {break}}} {return {'abs' -3}}}"
                      "{outer func}{{con {inner} {left}} {return {'abs' -4}}}"}});
    Check({
        {"{named}", "float 6", ""},
        {"{partly}", "float 3.5", ""},
        {"{call pair {a 2}}", "float 4.5", ""},
        {"{inner}", "float 2", ""},
        {"{left}", "none", "abs: function not found\n"},
        {"{outer}", "none", "abs: function not found\n2\nabs: function not found\n"},
    });
    Run("{wrong}");
}

// A compiled "thread" starts with copies of the locals in scope where it
// stands, newest first as the tree lists them, and a compiled "signal"
// flips a local or a global while the other threads take their step.
TEST_F(BothWays, CompiledThreadsAndSignalsDoWhatTheTreeDoes)
{
    AddModules({{"t", "{var g 0}{var s \"text\"}"
                      "{starter func {n int}}{{var k {* n 2}} {for i 1 2 {var j i} {thread {halt} {con k i j n}}}"
                      " {return k}}"
                      "{shadow func}{{var a 1} {block {var a 2} {thread {con a} {halt} {con a}}} {return a}}"
                      "{local func}{{var f 0} {thread {wait f} {con \"woke\"}} {signal f} {return f}}"
                      "{global func}{{thread {wait g} {con \"woke\"}} {con g} {signal g} {return g}}"
                      "{wrong func}{{signal nope} {signal s} {return 1}}"}});
    Check({
        {"{starter 3}", "int 6", ""},
        // The copies go in newest first: the thread's newest "a" is the outer one.
        {"{shadow}", "int 1", "1\n"},
        {"{local}", "int 0", ""},
        {"{global}", "int 0", "0\n"},
        {"{wrong}", "int 1", "signal: unknown var 'nope'\nsignal: cant threat <string> as logical value\n"},
    });
    // Each form runs compiled: a loop of three turns before it spends a
    // bound of one.
    xTest::ExpectCompiledBodies(*instance, {{"{for t 1 3 {+ 1 1}} {var v 1} {thread {halt}}", true},
                                            {"{for t 1 3 {+ 1 1}} {signal g}", true}});
}

// Another library's atom that declares itself standalone runs compiled
// through its own Eval; one that does not keeps the body on the tree.
TEST_F(BothWays, StandaloneAtomsOfOtherLibrariesRunCompiled)
{
    AddModules({{"o", "{sums func {n int}}{{var s 0} {for i 1 n {= s {add s i}} {log s}} {return {add s \"x\"}}}"}});
    Run("{sums 3}");
    xTest::ExpectCompiledBodies(*instance, {{"{for t 1 3 {log {add t 1}}}", true}, {"{for t 1 3 {let u t}}", false}});
}

// A function sharing its key with functions below it runs them first, the
// lowest first, each in a call of its own that sees none of the
// parameters, and then itself: called from the tree, from compiled code,
// by position and by name, it runs compiled when every one of them can.
TEST_F(BothWays, FunctionsSharingAKeyRunCompiledOneAfterTheOther)
{
    AddModules({{"a", "{Add func {n int}}{{con n} {var k {* n 2}} {return k}}"
                      "{Mix func {n int}}{{con \"mix\" n}}"
                      "{Outer func {n int}}{{return {+ {Add n} {call Add {n {+ n 1}}}}}}"
                      "{Stops func}{{con 1}}"},
                {"b", "{Add func {n int}}{{con n} {var n 5} {con n} {return 9}}"
                      "{Mix func {n int}}{{for i 1 2 {if {== i 2} {break}} {con i}} {= n 3}}"
                      "{Stops func}{{halt} {con 2}}"},
                {"c", "{Add func {n int}}{{var n 7} {thread {con \"t\" n}} {return}}"}});
    Check({
        {"{con {Add 4}}", "none", "var 'n' not found\n<error>\n5\nt\n7\n4\n8\n"},
        {"{Mix 2}", "none", "1\nvar 'n' not found\nvar 'n' not found\nmix\n2\n"},
        {"{Outer 1}", "int 6",
         "var 'n' not found\n<error>\n5\nt\n7\n1\nvar 'n' not found\n<error>\n5\nt\n7\n2\n"},
    });
    xTest::ExpectCompiledBodies(*instance, {{"{for t 1 3 {+ 1 1}} {Add 1}", true},
                                            {"{for t 1 3 {+ 1 1}} {call Mix {n 2}}", true},
                                            {"{for t 1 3 {+ 1 1}} {Stops}", true}});
}

// A function that native code calls with its parameters' values runs its
// compiled body at once as the tree would run it as a thread: a function
// sharing its key, a body that waits or one that calls such a body keeps
// the tree.
TEST_F(BothWays, NativeCallsOfCompiledBodiesDoWhatTheTreeDoes)
{
    AddModules({{"a", "{Hit func {n int} {what string \"none\"}}{{con n what} {var k {* n 2}} {thread {halt} {con k}}"
                      " {log k} {return k}}"
                      "{Typed func {x float}}{{con {/ x 2}}}"
                      "{Loose func {x}}{{con x}}"
                      "{Twice func {n int}}{{con n}}"
                      "{Calls func {n int}}{{con {Typed n}} {con {Waits}}}"
                      "{Waits func}{{halt} {con \"woke\"}}"
                      "{Counts func {n int}}{{for i 1 n {+ 1 1}}}"},
                {"b", "{Twice func {n int}}{{con \"again\"}}"}});
    const auto value = [](auto v) {
        xRix::eValue boxed;
        xRix::Pack(v, &boxed);
        return boxed;
    };
    const std::pair<const char*, std::vector<xRix::eValue>> calls[] = {
        {"Hit", {value(3)}},
        {"Hit", {value(2.5f), value(string("fire"))}},
        {"Hit", {value(string("x"))}},
        {"Typed", {value(3)}},
        {"Loose", {value(string("s"))}},
        {"Twice", {value(1)}},
        {"Calls", {value(4)}},
        {"Waits", {}},
    };
    for (const auto& [name, args] : calls) {
        const xTest::eTrace tree = xTest::TraceNative(*instance, name, args, false);
        const xTest::eTrace compiled = xTest::TraceNative(*instance, name, args, true);
        EXPECT_EQ(std::string(tree.console), std::string(compiled.console)) << name;
        EXPECT_EQ(tree.log, compiled.log) << name;
        EXPECT_EQ(std::string(tree.thrown), std::string(compiled.thrown)) << name;
        EXPECT_EQ(std::string(tree.stored), std::string(compiled.stored)) << name;
    }
    // Three turns spend a bound of one only where the body runs compiled.
    eBudgetScope bound(1, size_t(1) << 20);
    EXPECT_EQ(std::string(xTest::TraceNative(*instance, "Counts", {value(3)}, true).thrown),
              xScript::xInternal::eCodeBudgetSpent().what());
    EXPECT_EQ(std::string(xTest::TraceNative(*instance, "Counts", {value(3)}, false).thrown), "");
}

// A text runs compiled from its root, a "return" there (outside any
// call) its value and nothing more; one whose variables other than those
// of its root list's statements would stay on the stack after it keeps
// the tree.
TEST_F(BothWays, TextsRunCompiledFromTheirRoot)
{
    AddModules({{"x", "{twice func {x}}{{return {* x 2}}}"}});
    Check({
        {"{con {twice 2}} {block {var a 3} {con a}}", "none", "4\n3\n"},
        {"{twice 5} {con 1}", "int 10", "1\n"},
        {"{return 1} {con 2}", "int 1", "2\n"},
        {"{var a 1} {con a}", "int 1", "1\n"},
        // A text of values and standalone atoms alone runs straight through.
        {"{expr 3}", "int 3", ""},
        {"{expr {con 5}}", "none", "5\n"},
        {"{con 1 {expr 2}}", "none", "1\n2\n"},
    });
    eBudgetScope bound(1, size_t(1) << 20);
    const std::pair<const char*, bool> texts[] = {
        {"{for t 1 3 {con t}}", true},
        {"{block {var a 1} {for t 1 3 {+= a t}}}", true},
        {"{var a 1} {for t 1 3 {+= a t}}", true},
        // The variable a break keeps outlives the text too.
        {"{for t 1 3 {+ 1 1}} {for u 1 2 {break}}", true},
        {"{for t 1 3 {+ 1 1}} {for u 1 2 {break}} {con {var a 1}}", true},
        {"{for t 1 3 {+ 1 1}} {block {for u 1 2 {break}}}", true},
        {"{for t 1 3 {+ 1 1}} {return 1}", true},
        {"{for t 1 3 {+ 1 1}} {con {var a 1}}", true},
        {"{for t 1 3 {+ 1 1}} {var a 1} {var b \"x\"} {var a 2} {return {+ 1 2}}", true},
    };
    for (const auto& [text, compiled] : texts) {
        const xTest::eTrace run = xTest::TraceRun(*instance, Compile(text), true);
        EXPECT_EQ(run.thrown == xScript::xInternal::eCodeBudgetSpent().what(), compiled) << text;
    }
}

// A standalone atom whose operands are literals reads them where they lie,
// alone or beside computed ones, a literal given twice as well; run again
// and again on one stack the text gives the same value each time.
TEST_F(BothWays, StandaloneAtomsOverLiteralsRunAgainAlike)
{
    Check({
        {"{add 1 2 3}", "int 6", ""},
        {"{add 2 5 2}", "int 9", ""},
        {"{add 1 {add 2 3}}", "int 6", ""},
        {"{add {add 4 4} 1 {add 4 4}}", "int 17", ""},
        {"{con {add 5 5}} {add 1 2}", "none", "10\n"},
    });
    const xScript::eAtom* text = Compile("{add 7 7 1}");
    xScript::eStack* stack = xScript::eStack::Create(instance.get());
    for (int run = 0; run < 3; ++run) {
        stack->SetCode(text);
        stack->Exec();
        EXPECT_EQ(std::string(xTest::Describe(stack->Result())), "int 15") << run;
    }
    stack->Destroy();
}

// The variables a text's root list declares stay on its stack once it
// ends, as the tree leaves them: a text set on that stack next finds them
// where its own statements' values lie. What the stack holds after the
// first text, and the console of both, tree (0) and compiled (1).
std::string StackAfter(xScript::eInstance& instance, const xScript::eAtom* first, const xScript::eAtom* next,
                       bool compiled)
{
    xTest::eCompiledScope scope(compiled);
    xScript::eStack* s = xScript::eStack::Create(&instance);
    xTest::eConsoleCapture capture;
    s->SetCode(first);
    s->Exec();
    std::string seen;
    for (const xScript::eStack::eVariable& v : s->Variables())
        seen += format("%1% %2% %3% %4%\n") % v.name % v.index % v.depth % v.id;
    s->SetCode(next);
    s->Exec();
    seen += capture.Text();
    s->Destroy();
    return seen;
}

TEST_F(BothWays, VariablesOfATextsRootStayOnItsStack)
{
    const xScript::eAtom* first = Compile(
        "{for t 1 3 {+ 1 1}} {var a 1} {var b \"x\"} {var a 2} {for u 1 2 {break}} {for w 1 2} {return {+ 1 2}}");
    const xScript::eAtom* next = Compile("{+ 5 0} {+ 6 0} {+ 7 0} {+ 8 0} {+ 9 0} {con a b u}");
    const std::string seen[2] = {StackAfter(*instance, first, next, false), StackAfter(*instance, first, next, true)};
    EXPECT_EQ(seen[0], "a 1 0 2\nb 2 0 3\nu 4 0 5\na: local 'a' already declared\n6\n7\n9\n");
    EXPECT_EQ(seen[0], seen[1]);
}

// Both variables of a "var" over a "var" name the one place, the inner one
// first; a "var" after a loop whose break kept its name stays only when
// it was declared.
TEST_F(BothWays, SharedAndKeptNamesOfATextsRootStayOnItsStack)
{
    const xScript::eAtom* first = Compile("{for t 1 3 {+ 1 1}} {var c {var d 3}} {for i 1 2 {break}} {var i 4}"
                                          " {for j 1 2 {if {== j 9} {break}}} {var j 5} {var d {var e 6}}");
    const xScript::eAtom* next = Compile("{+ 5 0} {+ 6 0} {+ 7 0} {+ 8 0} {+ 9 0} {+ 10 0} {+ 11 0} {con c d e i j}");
    const std::string seen[2] = {StackAfter(*instance, first, next, false), StackAfter(*instance, first, next, true)};
    EXPECT_EQ(seen[0], "d 1 0 2\nc 1 0 3\ni 2 0 5\nj 5 0 7\ne 6 0 8\ni: local 'i' already declared\n"
                       "d: local 'd' already declared\n6\n6\n11\n7\n10\n");
    EXPECT_EQ(seen[0], seen[1]);
}

// A "var" among the operands of a root statement, and the variable a
// break keeps of a "for" there, stay on the text's stack at their places
// once it ends, as the tree leaves them (a text that reads them again
// keeps the tree); inside a call's operands, or declared in a loop's
// bounds there, no place can be told and the tree runs the text.
TEST_F(BothWays, OperandVariablesOfATextsRootStayOnItsStack)
{
    AddModules({{"m", "{echo func {v}}{{return v}}"}});
    const char* const firsts[] = {
        "{con {var a 1}} {con 2 {var b 3}}",
        "{con 1 {+ 2 {var a 4}}} {var b 2}",
        "{con {for i 1 3 {if {== i 2} {break}}}} {con {for j 1 2}}",
        "{con 1 {for i 1 2 {break}} {var a 5}}",
        "{con {< {for i 1 {var a 2}} 3}}",
        "{con {echo {var a 1}}}",
        "{con {echo 1} {var a 1} {for i 1 2 {break}}} {var b 7}",
    };
    const xScript::eAtom* next = Compile("{+ 5 0} {+ 6 0} {+ 7 0} {+ 8 0} {con a b i j}");
    for (const char* text : firsts) {
        const xScript::eAtom* first = Compile(text);
        EXPECT_EQ(StackAfter(*instance, first, next, false), StackAfter(*instance, first, next, true)) << text;
    }
    // Each of the first four runs compiled from its root.
    eBudgetScope bound(1, size_t(1) << 20);
    for (size_t k = 0; k < 4; ++k) {
        const string text = string("{for t 1 3 {+ 1 1}} ") + firsts[k];
        const xTest::eTrace run = xTest::TraceRun(*instance, Compile(text), true);
        EXPECT_EQ(std::string(run.thrown), xScript::xInternal::eCodeBudgetSpent().what()) << text;
    }
}

// The variable a "while" of the root list declares in its test the first
// time stays at the loop's place, with the id it took then; each reading
// after a turn took one more. So does one of a loop among the operands of
// a root statement, at that operand's place.
TEST_F(BothWays, AWhileTestsVariableStaysOnItsTextsStack)
{
    AddModules({{"m", "{echo func {v}}{{return v}}"}});
    const struct {
        const char* first;
        const char* seen;
    } cases[] = {
        {"{var n 0} {con 1} {while {var a {< n 2}} {+= n 1}} {var b 1}", "n 0 0 1\na 2 0 2\nb 3 0 5\n1\n7\n"},
        {"{var n 0} {con 1} {con 2 {while {var a {< n 2}} {+= n 1}}} {var b 1}",
         "n 0 0 1\na 3 0 2\nb 3 0 5\n1\n2\n<error>\n8\n"},
        // Among a call's operands it goes with the call's end.
        {"{var n 0} {echo {while {var a {< n 1}} {+= n 1} {break}}} {con a}",
         "n 0 0 1\nvar 'a' not found\n<error>\nvar 'a' not found\n<error>\n"},
        {"{var n 0} {con {+ 1 2} {echo {- 3 {while {var a {< n 2}} {+= n 1}}}} a}",
         "n 0 0 1\ninvalid types {- <int> <error>}\nvar 'a' not found\n3\n<error>\n<error>\n"
         "var 'a' not found\n<error>\n"},
    };
    const xScript::eAtom* next = Compile("{+ 5 0} {+ 6 0} {+ 7 0} {+ 8 0} {con a}");
    for (const auto& c : cases) {
        const xScript::eAtom* first = Compile(c.first);
        const std::string seen[2] = {StackAfter(*instance, first, next, false),
                                     StackAfter(*instance, first, next, true)};
        EXPECT_EQ(seen[0], c.seen) << c.first;
        EXPECT_EQ(seen[0], seen[1]) << c.first;
    }
}

// A thread's body that does not wait runs compiled over the copies of the
// variables its stack begins with, which it reads and assigns as the
// tree's lookup by name would.
TEST_F(BothWays, ThreadBodiesRunCompiledOverTheirCopies)
{
    AddModules({{"s", "{spawn func {n int}}{{var a {* n 2}} {thread {con a n} {= a 5} {con a} {thread {con a}}}"
                      " {return a}}"
                      "{shadowed func}{{var a 1} {block {var a 2} {thread {con a} {= a 3} {con a}}} {return a}}"
                      "{none func}{{thread {con 7}} {return 1}}"}});
    Check({
        {"{spawn 2}", "int 4", "4\n2\n5\n5\n"},
        {"{shadowed}", "int 1", "1\n3\n"},
        {"{none}", "int 1", "7\n"},
    });
    xTest::ExpectCompiledBodies(*instance, {{"{var v 1} {thread {con v} {for t 1 3 {+ 1 1}}}", true},
                                            {"{var v 1} {thread {for t 1 3 {+ 1 1}} {halt}}", true}});
}

// Bodies holding a "switch" or a loop left by a break run compiled: a
// bound of one turn stops their loops, which the tree evaluator would run.
TEST_F(BothWays, SwitchingAndBreakingBodiesRunCompiled)
{
    eBudgetScope bound(1, size_t(1) << 20);
    for (const char* text : {"{for i 1 3 {switch i {case 2 {con i}}}}", "{for i 1 5 {if {== i 3} {break}}}"}) {
        const xTest::eTrace compiled = xTest::TraceBody(*instance, text, true);
        EXPECT_EQ(std::string(compiled.thrown), xScript::xInternal::eCodeBudgetSpent().what()) << text;
    }
}

// Each corpus text as a function body, compiled first within a bound: a
// text that loops or grows without end is left out, one that ends runs on
// the tree evaluator too and must do the same.
TEST_F(BothWays, FuzzCorpusAsFunctionBodies)
{
    const std::filesystem::path corpus = std::filesystem::path(VARN_TEST_DATA) / ".." / "fuzz" / "corpus_script_text";
    eBudgetScope bound(100000, size_t(1) << 20);
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const xTest::eTrace compiled = xTest::TraceBody(*instance, text.str(), true);
        if (compiled.thrown == xScript::xInternal::eCodeBudgetSpent().what())
            continue;
        const xTest::eTrace tree = xTest::TraceBody(*instance, text.str(), false);
        EXPECT_EQ(std::string(tree.value), std::string(compiled.value)) << entry.path();
        EXPECT_EQ(std::string(tree.console), std::string(compiled.console)) << entry.path();
        EXPECT_EQ(std::string(tree.thrown), std::string(compiled.thrown)) << entry.path();
        EXPECT_EQ(std::string(tree.stored), std::string(compiled.stored)) << entry.path();
        ++compared;
    }
    EXPECT_GE(compared, 5);
}

// A body that can wait, starts threads, names the variable a break kept,
// reaches reflected objects or calls such a body keeps the tree's frames:
// a thread stored in it has the bytes the tree gives, whichever way it ran.
TEST_F(BothWays, WaitingBodiesStoreAsTheTreeStoresThem)
{
    AddModules({{"w", "{sleepy func {n int}}{{var k 2} {for i 1 n {halt} {con i}} {return k}}"
                      "{caller func}{{var x {+ 1 2}} {return {sleepy x}}}"
                      "{breaks func}{{for i 1 5 {if {== i 2} {break}}} {return i}}"}});
    for (const char* text : {"{caller}", "{sleepy 2}", "{breaks}", "{con {caller}}"})
        Run(text);
}

}  // namespace
