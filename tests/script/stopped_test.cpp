// Threads whose compiled texts halt, wait and delay: at every pass the
// instance's stored form, the console and the log are those of the tree
// evaluator running the same text, a thread stored by either resumes the
// same way under the other, and a text that stops runs compiled again
// when it goes on.
#include <gtest/gtest.h>

#include <exception>
#include <iterator>
#include <utility>
#include <vector>

#include "both_ways.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "rix/value_pack.h"
#include "script/function.h"
#include "script/module.h"
#include "tests/support/sdl_text.h"
#include "stopped_fixture.h"
#include "timed_fixture.h"

using namespace xScript;
using xTest::eRunTrace;
using xTest::ExpectSame;
using xTest::Joined;
using xTest::Log;

namespace {

using Stopped = xTest::StoppedFixture;

// Stops at the root, inside blocks, loops and branches, with locals
// declared before them or by the root list, in a thread's body over its
// copies, after a break that left a "with" or a "for" (whose variable it
// kept on that path only, read and changed after the stop), and texts
// that throw after a stop, leaving what the tree leaves on its stack.
const char* const kTexts[] = {
    "{log 1}{halt}{log 2}{halt}{log 3}",
    "{block {var a 1} {halt} {+= a 1} {log a} {halt} {log a}}{log 9}",
    "{block {var n 0} {while {< n 3} {+= n 1} {var t {* n 2}} {halt} {log n t}} {log n}}",
    "{block {var n 0} {while {< n 2} {+= n 1} {halt}} {log n}}",
    "{block {var n 0} {while {< n 4} {+= n 1} {if {== n 2} {halt} elif {== n 3} {wait g} else {delay 1.5}"
    " {log n}}}}",
    "{if g {halt} else {block {var x 2} {delay 0.5} {log x}}}{log 7}",
    "{block {var v 5} {thread {log v} {halt} {= v 6} {halt} {log v}} {halt} {log v}}",
    "{delay 0}{log 1}{wait 1}{log 2}{wait \"x\"}{log 3}",
    "{block {var w 0} {wait g} {log 4} {delay {+ 1 0.2}} {log 5}}",
    "{block {var a 1} {var a 2} {halt} {log a}}",
    "{while 1 {halt} {log 6}}",
    "{for i 1 2 {halt}}{block {halt} {log 8}}",
    "{block {var s 0} {for i 1 3 {+= s i} {halt}} {log s}}",
    "{for i 1 3 {if {> i 1} {halt}} {log i}}{log 4}",
    "{block {for i 3 1 {var t {* i 2}} {delay 1} {log i t}} {var k 5} {for j 1 2 {wait g} {log j k}}}",
    "{block {var n 0} {while {< n 2} {+= n 1} {for i n 2 {halt} {log n i}}}}",
    "{for i 2147483646 2147483647 {halt} {log i}}",
    "{switch 1 {case 1 {halt} {log 1}}}",
    "{block {var n 0} {while {< n 3} {+= n 1} {switch n {case 1 {halt}} {case 2 {var c 7} {wait g} {log c}}"
    " {default {delay 1} {log n}}}}}",
    "{block {for i 1 3 {if {== i 2} {break}}} {halt} {log i}}",
    "{with unit {halt} {log 6}}",
    "{block {var n 0} {while {< n 2} {+= n 1} {with pos {delay 1} {log n}} {with unit {wait g} {log 7}}}}",
    "{while 1 {with unit {halt} {break}}}{log 8}",
    "{block {var n 0} {while {< n 3} {+= n 1} {with pos {if {== n 2} {break}} {halt}}} {wait g} {log n 'x'}}",
    "{block {var n 0} {while {< n 3} {+= n 1} {with pos {halt}}} {wait g} {log n 'x'}}",
    "{while 1 {halt} {log 1} {log 'x'}}",
    "{halt}{thread {log 1} {log 'x'} {halt}}{log 2}",
    "{block {var n 0} {while {< n 3} {+= n 1} {for i 1 3 {if {== i n} {if {== n 2} {break}}}} {halt} {log n i}}}",
    "{block {for i 1 3 {if {== i 2} {break}}} {+= i 5} {halt} {log i}}",
    "{for i 1 3 {if {== i 2} {break}}}{thread {halt} {log i}}{halt}{log i}",
    "{block {for i 1 2 {break}} {while 1 {halt} {log i} {break}} {for j 1 2 {halt}} {log i}}",
    "{block {for i 1 3 {if {== i 2} {break}}} {var i 4} {halt} {log i}}",
    "{block {for i 1 3 {if 0 {break}}} {var i 4} {halt} {log i}}",
    "{block {var n 0} {while {< n 2} {+= n 1} {for i 1 2 {if {== n 1} {break}}} {halt} {var i 7} {halt} {log n i}}}",
    "{var a 1}{halt}{+= a 1}{log a}{var a 3}{delay 1}{var b {+ a 1}}{return b}{log b}",
    // An error at the text's first atom, which holds nothing there, and
    // at later ones, which hold the values before them.
    "{while 1 {if g {fail}} {log 1} {halt}}",
    "{while 1 {if g {block {fail}}} {log 1} {halt}}",
    "{while 1 {if g {fail 1}} {log 1} {halt}}",
    "{while 1 {log 1} {if g {fail}} {halt}}",
    "{while 1 {if g {fail_kept}} {log 1} {halt}}",
    "{while 1 {if g {fail_kept 1}} {log 1} {halt}}",
    "{while 1 {if g {fail_kept 1 2}} {log 1} {halt}}",
    "{while 1 {if g {fail_kept {+ g 1}}} {log 1} {halt}}",
    "{block {var n 1} {while 1 {if g {fail_kept n}} {log n} {halt}}}",
    "{halt}{log 1}{fail}",
    "{var v 5}{thread {var v 6} {var w v} {halt} {log v w}}{halt}{log v}",
    // A signal steps a waiting thread: the wait's operand evaluated, the
    // wait itself not yet.
    "{thread {block {var k 2} {log k {+ k {wait g}}} {wait {== g 0}} {log k}}} {halt} {signal g} {halt} {log 1}",
};

// Stops among the operands of a statement, nested, before operands still
// to run (a delay's timer made when its frame is pushed), after constants,
// locals and globals read; in the condition of a branch.
const char* const kInside[] = {
    "{log {delay 1}}{log 2}",
    "{block {var x 0} {= x {wait g}} {log x}}",
    "{log 1 {+ 2 {halt}} 3}",
    "{log {halt} {delay 1} 2}",
    "{block {var a 3} {log a {== {wait g} true} a}}",
    "{log g {halt} {wait g}}",
    "{block {var n 0} {while {< n 3} {+= n 1} {log n {wait g} {+ n {halt}}}}}",
    "{for i 1 2 {log i {delay 1}}}",
    "{block {var a {wait g}} {log a}}",
    "{with unit {log {halt}}}",
    "{if {wait g} {log 1} else {log 2}}",
    "{block {var n 1} {if {== n 2} {log 0} elif {== {halt} n} {log 1} elif {wait g} {log 3}} {log n}}",
    "{block {var n 0} {while {< n 3} {+= n 1} {if {< n 2} {log n} elif {wait g} {log {+ n 5}}}}}",
    "{block {var d 0} {if {== {delay 0.5} d} {log 1}} {log d}}",
    // Stops in the operand of a stop, whose frame waits above it.
    "{delay {wait g}}{log 1}",
    "{log 1 {delay {+ 0.5 {wait g}}} 2}",
    // After a "var" among the operands, which names the place of its value.
    "{block {log {var a 1} {halt} a {wait g} {+ a 1}} {log 3}}",
    "{block {var n 0} {while {< n 2} {+= n 1} {log n {var b {* n 2}} {+ b {halt}} b}}}",
    "{block {if {== {var c 4} {wait g}} {log c} else {log 2}}}",
    // A "var" among operands outlives its expression in the list's scope.
    "{block {con {var a 1}} {halt} {log 2}}",
    "{block {delay {+ {var a 0.5} 0}} {halt} {log 1}}",
    // So does a "for" left by a break: its variable, at the loop's value.
    "{block {log {for i 1 3 {if {== i 2} {break}}} {halt} i} {halt} {log 2}}",
    "{block {var n 0} {while {< n 2} {+= n 1} {log {for i 1 2 {if {== n 1} {break}}}} {wait g}} {log n}}",
    "{block {log 1 {for i 1 2 {break}}} {halt} {log {for j 1 2 {if 0 {break}}} {delay 1}}} {log 3}",
    // In a loop's test, read first and again after each turn, a scope of
    // its own where a "var" declares afresh.
    "{block {var n 0} {while {< n {halt}} {+= n 1}} {log n}}",
    "{block {var n 0} {while {< {var q n} {wait g}} {+= n 1} {halt}} {log n}}",
    "{block {var n 0} {while {< {var q n} 2} {+= n 1} {halt}} {log n}}",
    "{block {var q 5} {var n 0} {while {< {var q n} 3} {+= n 1} {halt}} {log n q}}",
    // In a switch's value, read first and again before each case after
    // the first (the value first read kept in the switch's frame).
    "{block {var n 2} {switch {+ n {halt}} {case 1 {log 1}} {case 3 {log 3}}} {log n}}",
    "{block {var n 0} {while {< n 3} {+= n 1} {switch {+ n {wait g}} {case 0 {log 0}} {case 2 {log 2}} {default {log 9}}}}}",
    "{block {switch {+ {var q 1} {halt}} {case 5 {log 5}} {case 2 {halt} {log 2}}} {log 3}}",
    // In a for's bounds, read first and again after each turn above the
    // loop's variable.
    "{block {var m 2} {for i 1 {+ m {wait g}} {log i}} {log m}}",
    "{for i {halt} 3 {log i}}{log 4}",
    // In the items of a "with" among operands, a list standing in its
    // place above the object it pushed.
    "{block {var n 1} {con n {with unit {halt} {+ n {wait g}}} {with pos {delay 0.5}} n} {log 2}}",
    "{for i 1 2 {con {+ i 1} {with unit {con i} {halt} 3} i} {log i}}",
    "{block {var w {with pos {wait g} 3}} {log w}}",
    "{block {for i 1 {+ {var e 1} {halt}} {log i} {halt}} {log 5}}",
    "{block {for i 1 {+ {var e 1} {halt}} {log i} {halt}}} {log 5}",
};

// A loop that turns between the stops: a text that stops runs compiled only
// with one (else its stops would cost what they save).
constexpr const char* kTurning = "{block {var z 0} {while {< z 2} {+= z 1}}}";

std::vector<const char*> AllTexts()
{
    std::vector<const char*> all(std::begin(kTexts), std::end(kTexts));
    all.insert(all.end(), std::begin(kInside), std::end(kInside));
    return all;
}

TEST_F(Stopped, EveryPassStoresWhatTheTreeStores)
{
    for (const char* stops : AllTexts()) {
        const string text = string(stops) + kTurning;
        ExpectTreeAlike(CompileTimed(text), text);
    }
}

// Texts whose stops come back to the same atom without a loop turning
// between them: the halt or wait alone in a "while" of a constant test
// (a thread, inside a "with", behind branches of constant tests, with
// locals alive), one whose wait completes and goes on to a halt, tests
// of constants that are no condition, a while that never turns, and a
// wait on a constant.
const char* const kCycling[] = {
    "{log 1}{while 1 {halt}}",
    "{block {var a 3} {log a} {while true {if 1 {halt}}}}",
    "{while 1 {wait g} {log 2} {halt}}",
    "{log 0}{while 1 {with unit {wait g} {log 3} {halt}}}",
    "{thread {while 1 {halt}}}{while 1 {wait g} {log 4} {delay 1}}",
    "{while 0 {halt}}{halt}{log 5}{while 1 {if 0 {log 6} else {wait g}} {halt} {log 7}}",
    "{log 8}{while \"x\" {halt}}",
    "{log 9}{while 1 {wait 0}}",
    "{block {var n 0} {while {< n 1} {+= n 1} {while 1 {halt} {break}} {log n}}}",
};

// Every text above once more without a loop turning between its stops, and
// those whose stops come back to the same atom.
TEST_F(Stopped, TextsWithoutTurnsStoreWhatTheTreeStores)
{
    std::vector<const char*> all = AllTexts();
    all.insert(all.end(), std::begin(kCycling), std::end(kCycling));
    for (const char* text : all)
        ExpectTreeAlike(CompileTimed(text), text);
}

// Functions that halt, wait and delay, called from texts that stop and
// from each other: parameters and locals alive across the stop, a loop
// inside the function, nested calls, recursion, the value returned after
// the stop, a call inside an expression (which stays with the tree), a
// loop variable a break kept, in the text and in the body, a body that
// throws after the text's stop (the text's values left behind, or none).
constexpr const char* kWaiting =
    "{w func}{{log 1} {halt} {log 2}}"
    "{wp func {a int}}{{var b {* a 2}} {halt} {log a b} {return {+ a b}}}"
    "{wl func {n int}}{{var s 0} {for i 1 n {+= s i} {halt}} {return s}}"
    "{nest func {x int}}{{log x} {w} {block {var y 5} {wp {+ x y}} {log y}} {log x}}"
    "{rec func {n int}}{{if {> n 0} {halt} {rec {- n 1}} {log n}}}"
    "{wd func {t float}}{{delay t} {wait g} {log 5}}"
    "{plain func {n int}}{{return {* n 3}}}"
    "{wb func {n int}}{{for i 1 n {if {== i 2} {break}}} {halt} {return i}}"
    "{inside func {a int}}{{log a {wait g} {+ a {halt}}} {if {== {delay 0.5} a} {log 0} elif {wait g} {log a}}}"
    "{relay func {a int}}{{return {wp {+ a 1}}}}"
    "{bad func}{{log 1} {log 'x'}}"
    "{sq func}{{log 1}}"
    "{sk func {n int}}{{log n} {halt} {log {+ n 1}}}"
    "{sn func}{{log 8} {halt}}"
    "{sx func}{{log 5}}"
    "{sv func {a int}}{{var b {sq}} {sk a} {log a b}}";

// Functions sharing a key with those above, from modules added later,
// which run first, the last module's first, each without the parameters:
// a body that stops under those not yet begun, one that waits, one that
// calls a body that stops, one that throws after its stop, and a value
// one leaves to the frame of the next.
constexpr const char* kSharing[] = {
    "{sq func}{{halt} {log 2}}"
    "{sk func {n int}}{{log 0} {wait g} {var n 3} {log n}}"
    "{sn func}{{w} {log 7}}"
    "{sx func}{{halt} {log 'x'}}",
    "{sq func}{{log 4} {halt} {return 7}}",
};

const char* const kCallTexts[] = {
    "{w}{log 3}",
    "{block {var t 7} {wp t} {halt} {log t}}",
    "{wl 3}{halt}{log 9}",
    "{nest 4}",
    "{rec 2}{log 8}",
    "{block {var k 1} {while {< k 3} {wd 0.5} {+= k 1}} {log k}}",
    "{log {+ 1 {wp 2}}}",
    "{block {var r {wl 2}} {log r} {= r {wp r}} {log {+ r 1}}}",
    "{if {== {wp 1} 3} {log 1}}",
    "{block {var s 0} {while {< s 3} {+= s {wp 1}}} {log s}}",
    "{with unit {w} {log 6}}",
    "{plain 2}{halt}{w}",
    "{thread {wd 0.5} {log 4}} {halt} {signal g} {halt} {log 3}",
    "{call wp {a 4}}{log {call wl {n 2}}}",
    "{block {var k 2} {inside k} {log {+ k {inside 1}}}}",
    "{block {for i 1 3 {if {== i 2} {break}}} {wp i} {halt} {log i}}",
    "{log {wb 3}}{log {wb 1}}",
    "{log {relay 2}}",
    // A loop's test, a for's bounds and a switch's value read again after
    // a turn (or a case) stop inside the call, in the frames read again.
    "{block {var s 0} {while {< s {wp 1}} {+= s 1}} {log s}}",
    "{for i 1 {wp 1} {log i} {halt}}{log 9}",
    "{block {var n 0} {for i {- {wp 0} 1} {+ {var e 1} {wp 1}} {+= n i}} {log n}}",
    "{switch {wp 1} {case 1 {log 1}} {case 2 {log 2}} {default {log {wp 0}}}}",
    "{if {wait g} {bad}}",
    "{while 1 {halt} {bad}}",
    "{block {halt} {bad}}",
    // Calls of functions sharing a key.
    "{sq}{log 3}",
    "{block {var t 4} {sk t} {log t}}",
    "{with unit {sq} {log 6}}",
    "{block {var r 0} {while {< r 2} {sq} {sn} {+= r 1}} {log r}}",
    "{call sk {n 5}}{halt}{sq}",
    "{log 0}{sx}{log 6}",
    "{con {sk 2} 1}",
    "{block {var c 3} {sv c} {log c}}",
    // The value of a call that stopped fails its statement after the stop.
    "{log {w} 1}",
};

TEST_F(Stopped, CallsThatWaitStoreWhatTheTreeStores)
{
    Functions(kWaiting);
    for (const char* text : kSharing)
        Later(text);
    for (const char* text : kCallTexts)
        ExpectTreeAlike(CompileTimed(text), text);
}

// Functions with a loop before their stop, after it, and called from
// another function.
constexpr const char* kLooping = "{before func}{{var n 0} {while {< n 3} {+= n 1}} {halt} {log n}}"
                                 "{after func {m int}}{{halt} {var n 0} {while {< n m} {+= n 1}} {log n}}"
                                 "{outer func}{{block {var z 2} {after z} {log z}}}"
                                 "{woken func}{{wait g} {halt} {var n 0} {while {< n 3} {+= n 1}}}"
                                 "{among func}{{log {+ 1 {halt}}} {var n 0} {while {< n 3} {+= n 1}}}"
                                 "{hands func}{{return {after 3}}}";

// Under a bound of one turn a compiled loop spends it at once: a text
// that stops, or a function it calls that stops, runs compiled before its
// stop, and again after it.
TEST_F(Stopped, RunsCompiledOnBothSidesOfAStop)
{
    Functions(kLooping);
    const xInternal::eCodeBudgetSpent spent;
    // A thread woken by a signal takes one step on the tree; it goes on
    // compiled from the next stop the tree reaches.
    for (const char* text : {"{block {var n 0} {while {< n 3} {+= n 1}} {halt} {log n}}",
                             "{halt}{block {var n 0} {while {< n 3} {+= n 1}} {log n}}",
                             "{block {var n 0} {wait g} {while {< n 3} {+= n 1}} {log n}}",
                             "{if g {halt} else {delay 0.5}} {block {var n 0} {while {< n 3} {+= n 1}}}",
                             "{for i 1 2 {halt}} {block {var n 0} {while {< n 3} {+= n 1}}}",
                             "{switch 2 {case 2 {halt}}} {block {var n 0} {while {< n 3} {+= n 1}}}",
                             "{with unit {halt}} {block {var n 0} {while {< n 3} {+= n 1}}}",
                             "{var a 1} {halt} {block {var n 0} {while {< n 3} {+= n a}}} {log a}",
                             "{log {delay 1} {wait g}} {block {var n 0} {while {< n 3} {+= n 1}}}",
                             "{if {== 1 {wait g}} {halt}} {block {var n 0} {while {< n 3} {+= n 1}}}",
                             "{block {var n 0} {var k 0} {= k {wait g}} {log {+ 1 {halt}}} {while {< n 3} {+= n 1}}}",
                             "{thread {wait g} {halt} {block {var n 0} {while {< n 3} {+= n 1}}}} {halt} {signal g}",
                             "{before}", "{after 3}", "{outer}", "{log {+ 1 {after 3}}}", "{block {var r {before}}}",
                             "{call after {m 3}}", "{thread {woken}} {halt} {signal g}", "{among}", "{hands}",
                             "{wait 1} {block {var n 0} {while {< n 3} {+= n 1}}}",
                             "{log {wait \"x\"}} {block {var n 0} {while {< n 3} {+= n 1}}}"}) {
        xInternal::CompiledBudget(1, size_t(1) << 20);
        const eRunTrace compiled = Run(CompileTimed(text), true);
        xInternal::CompiledBudget(0, 0);
        EXPECT_EQ(std::string(compiled.thrown), spent.what()) << text;
    }
}

// Each text that stops inside an expression goes on compiled after its
// last stop: the loop after it spends the bound.
TEST_F(Stopped, StopsInsideExpressionsRunCompiled)
{
    const xInternal::eCodeBudgetSpent spent;
    for (const char* stops : kInside) {
        // Past a loop whose bounds may fail before it declares its
        // variable, a "var" of its bounds has no place an error there
        // could tell ("log" may throw): the tree runs it.
        if (string(stops) == "{block {for i 1 {+ {var e 1} {halt}} {log i} {halt}} {log 5}}")
            continue;
        const string text = string(stops) + kTurning;
        xInternal::CompiledBudget(1, size_t(1) << 20);
        const eRunTrace compiled = Run(CompileTimed(text), true);
        xInternal::CompiledBudget(0, 0);
        EXPECT_EQ(std::string(compiled.thrown), spent.what()) << text;
        // The run cut short after a stop left none of the stop's frames
        // or values behind.
        EXPECT_EQ(std::string(compiled.console).find("stack not empty"), std::string::npos) << text;
    }
}

// A thread stored by the tree at a stop, and one stored by compiled code,
// go on compiled once loaded; so does one stored inside a "for" whose
// variable lies where a thread's copies would, one stopped inside calls,
// and one stopped after a "for" whose variable a break kept, or did not.
TEST_F(Stopped, AStoredThreadGoesOnCompiled)
{
    Functions(kLooping);
    const xInternal::eCodeBudgetSpent spent;
    const std::pair<const char*, strings> texts[] = {
        {"{block {var a 1} {halt} {var n 0} {while {< n 3} {+= n 1}} {log n a}}", {"3", "1"}},
        {"{for i 1 2 {halt}} {block {var n 0} {while {< n 3} {+= n 1}} {log n}}", {"3"}},
        {"{block {var a 1} {log a {+ 2 {halt}}} {var n 0} {while {< n 3} {+= n 1}} {log n a}}", {"1", "<error>", "3", "1"}},
        {"{after 3}", {"3"}},
        {"{outer}", {"2", "2"}},
        {"{block {var r {after 3}} {log 7}}", {"3", "7"}},
        {"{block {for i 1 3 {if {== i 2} {break}}} {halt} {var n 0} {while {< n 3} {+= n 1}} {log n i}}", {"3", "2"}},
        {"{block {for i 1 2 {if 0 {break}}} {halt} {var n 0} {while {< n 3} {+= n 1}} {log n}}", {"3"}},
        {"{block {for i 1 3 {if {== i 2} {break}}} {after 3} {log i}}", {"3", "2"}},
    };
    for (const auto& [text, log] : texts) {
        const eAtom* code = CompileTimed(text);
        for (const bool storedCompiled : {false, true}) {
            const eRunTrace stored = Run(code, storedCompiled);
            ASSERT_FALSE(stored.stored.empty());
            xInternal::CompiledBudget(1, size_t(1) << 20);
            const eRunTrace resumed = Resumed(stored.stored.front(), 0, true);
            xInternal::CompiledBudget(0, 0);
            EXPECT_EQ(std::string(resumed.thrown), spent.what()) << text << storedCompiled;
            EXPECT_EQ(Resumed(stored.stored.front(), 0, true).log, log) << text << storedCompiled;
        }
    }
}

}  // namespace

// A break that leaves a "with" takes the with's context with it, as the
// with's end does, whether the text stops or not, nested "with"s inside a
// "for" inside a "while", for one loop and two: paths after it no longer
// reach the object and no context is left at the next stop. Each runs
// compiled.
TEST_F(Stopped, ABreakLeavingAWithTakesItsContext)
{
    const xInternal::eCodeBudgetSpent spent;
    const string after = "{log {safe_param \"hp\" 0} {safe_param \"x\" 0}}";
    const std::pair<const char*, bool> texts[] = {
        {"{while 1 {with unit {break}}}", true},
        {"{for i 1 3 {with unit {if {== i 2} {break}}}}", true},
        {"{while 1 {for i 1 2 {with pos {with unit {break 2}}}}}", true},
        {"{block {var n 0} {while {< n 3} {+= n 1} {with pos {with unit {if {== n 2} {break}}}}} {log n}}", true},
        {"{while 1 {with unit {break}}}{halt}", true},
        {"{while 1 {with unit {halt} {break}}}{halt}", true},
        {"{for i 1 3 {with unit {if {== i 2} {break}} {halt}}}{halt}", true},
        {"{while 1 {for i 1 2 {with pos {with unit {break 2}}}}}{halt}", true},
        {"{while 1 {for i 1 2 {with pos {halt} {with unit {break}}}} {break}}{wait g}", true},
        {"{block {var n 0} {while {< n 3} {+= n 1} {with pos {delay 1} {with unit {if {== n 2} {break 1}}}}}"
         " {halt} {log n}}",
         true},
    };
    for (const auto& [text, compiles] : texts) {
        const string whole = text + after + kTurning;
        const eAtom* code = CompileTimed(whole);
        ExpectTreeAlike(code, whole);
        const eRunTrace tree = Run(code, false);
        ASSERT_GE(tree.log.size(), 2u) << whole;
        EXPECT_EQ(std::string(tree.log[tree.log.size() - 2]) + " " + std::string(tree.log.back()), "0 0") << whole;
        // The last stop stands outside every "with".
        std::string last;
        for (const string& stored : tree.stored)
            if (std::string(stored).find("{thread") != std::string::npos)
                last = stored;
        EXPECT_EQ(last.find("{context"), std::string::npos) << whole << "\n" << last;
        xInternal::CompiledBudget(1, size_t(1) << 20);
        const eRunTrace compiled = Run(code, true);
        xInternal::CompiledBudget(0, 0);
        EXPECT_EQ(std::string(compiled.thrown), compiles ? spent.what() : "") << whole;
    }
}

// Functions that halt, wait and delay run from native code, their values
// naming their parameters or other variables: the thread's stack holds the call below the
// body, stored at every pass as the tree stores it and resumed either way;
// those with a loop run compiled on both sides of their stops (a bound of
// one turn is spent). A function called inside an expression stays with
// the tree ("inside").
TEST_F(Stopped, NativeRunsThatWaitStoreWhatTheTreeStores)
{
    Functions(string(kWaiting) + kLooping + "{back func {n int}}{{with unit {halt} {return n}} {log 0}}"
                                            "{fails func {n int}}{{halt} {log {/ n 0}} {log {nothing}}}"
                                            "{turns func {n int}}{{var s 0} {for i 1 n {+= s i} {halt}} {log s}}"
                                            "{cw func {n int}}{{with unit {halt} {return n}} {log 0}}"
                                            "{cf func {n int}}{{log n} {halt} {log {nothing}}}"
                                            "{ct func {n int}}{{var s 0} {for i 1 n {+= s i} {halt}} {log s}}"
                                            "{cl func {n int}}{{log n}}");
    const auto arg = [](const char* name, auto v) {
        eFunction::eArg a;
        a.name = name;
        xRix::Pack(v, &a.value);
        return a;
    };
    const struct {
        const char* name;
        std::vector<eFunction::eArg> args;
        bool loops;
        // Read back where a body below the root's stopped, it loops on.
        bool loopsBack = false;
    } runs[] = {
        {"w", {}, false},
        {"wp", {arg("a", 3)}, false},
        {"turns", {arg("n", 3)}, false},
        {"nest", {arg("x", 2)}, false},
        {"rec", {arg("n", 2)}, false},
        {"wd", {arg("t", 0.5f)}, false},
        {"inside", {arg("a", 1)}, false},
        {"before", {}, true},
        {"after", {arg("m", 3)}, true},
        {"outer", {}, true},
        {"back", {arg("n", 4)}, false},
        {"relay", {arg("a", 2)}, false},
        {"hands", {}, true},
        {"fails", {arg("n", 4)}, false},
        // The values as given, unconverted, as the tree's variables hold them.
        {"wp", {arg("a", string("x"))}, false},
        // Values of other names are the variables the body reads.
        {"wp", {arg("b", 1), arg("a", 5)}, false},
        {"after", {arg("k", 7), arg("m", 3)}, true},
        {"w", {arg("a", 1)}, false},
        // Functions sharing a key, each body in a call of its own over a
        // copy of the values, the lowest first: values naming the
        // parameters, other names, and more values than parameters.
        {"sq", {}, false},
        {"sk", {arg("n", 2)}, false},
        {"sk", {arg("m", 2)}, false},
        {"sk", {arg("k", 1), arg("n", 3)}, false},
        {"sn", {}, false},
        {"cw", {arg("n", 4)}, false},
        {"cf", {arg("n", 4)}, false},
        {"ct", {arg("n", 3)}, true},
        {"ct", {arg("m", 2), arg("n", 2)}, true},
        {"cl", {arg("n", 4)}, false, true},
    };
    for (const char* text : kSharing)
        Later(text);
    Later("{cw func {n int}}{{with unit {halt}} {log n}}"
          "{cf func {n int}}{{halt} {log {/ n 0}}}"
          "{ct func {n int}}{{var k 0} {while {< k 3} {+= k 1}} {halt} {for i 1 n {halt} {log i k}}}"
          "{cl func {n int}}{{halt} {var s 0} {for i 1 n {+= s i}} {log s}}");
    const xInternal::eCodeBudgetSpent spent;
    for (const auto& run : runs) {
        ExpectTreeAlike(RunNative(run.name, run.args, false), RunNative(run.name, run.args, true), run.name);
        if (run.loops) {
            xInternal::CompiledBudget(1, size_t(1) << 20);
            const eRunTrace bounded = RunNative(run.name, run.args, true);
            xInternal::CompiledBudget(0, 0);
            EXPECT_EQ(std::string(bounded.thrown), spent.what()) << run.name;
        }
        if (!run.loopsBack)
            continue;
        const eRunTrace tree = RunNative(run.name, run.args, false);
        ASSERT_FALSE(tree.stored.empty()) << run.name;
        xInternal::CompiledBudget(1, size_t(1) << 20);
        const eRunTrace back = Resumed(tree.stored.front(), 0, true);
        xInternal::CompiledBudget(0, 0);
        EXPECT_EQ(std::string(back.thrown), spent.what()) << run.name << " read back";
    }
    // Started as a thread and stored before its first run, it goes on
    // compiled once read back, where its body is compiled (those of
    // functions sharing a key alike).
    for (const char* name : {"after", "before", "ct"}) {
        std::unique_ptr<eInstance> target = Fresh();
        const int index = IndexOf(*target, name);
        const std::vector<eFunction::eArg> args{arg("m", 3)};
        target->Execute(index, nullptr, &args, true, nullptr);
        const string stored = Stored(*target);
        target->StopAll();
        ExpectSame(Resumed(stored, 0, false), Resumed(stored, 0, true), string(name) + " begun");
        xInternal::CompiledBudget(1, size_t(1) << 20);
        const eRunTrace bounded = Resumed(stored, 0, true);
        xInternal::CompiledBudget(0, 0);
        EXPECT_EQ(std::string(bounded.thrown), spent.what()) << name;
    }
    // A run that throws before its first stop takes the stack made for it
    // apart, either way (one left behind would leak).
    const auto bounded = [&](bool compiled) {
        xInternal::RunBudget(1, size_t(1) << 20);
        const eRunTrace trace = RunNative("before", {}, compiled);
        xInternal::RunBudget(0, 0);
        return trace;
    };
    const eRunTrace tree = bounded(false);
    EXPECT_EQ(std::string(tree.thrown), xInternal::eRunBudgetSpent().what());
    ExpectSame(tree, bounded(true), "before, bounded");
}

// A function run from native code that waits is a thread whose stack
// holds the call below its body: read back, its body goes on as a body
// (a "return" ends it) however the thread then runs.
TEST_F(Stopped, ANativeRunReadBackGoesOnAsABody)
{
    Functions("{waits func}{{log 1} {halt} {log 2} {return 3} {log 4}}"
              "{loops func}{{halt} {var n 0} {while {< n 3} {+= n 1}} {return n} {log 5}}"
              "{turns func}{{halt} {for i 1 2 {log i}} {return 1} {log 5}}");
    for (const char* name : {"waits", "loops", "turns"}) {
        std::unique_ptr<eInstance> target = Fresh();
        const int index = IndexOf(*target, name);
        const std::vector<eFunction::eArg> none;
        target->Execute(index, nullptr, &none, false, nullptr);
        ASSERT_EQ(target->ThreadsCount(), 1) << name;
        const string stored = Stored(*target);
        target->StopAll();
        const eRunTrace tree = Resumed(stored, 0, false);
        const eRunTrace compiled = Resumed(stored, 0, true);
        EXPECT_EQ(tree.log, compiled.log) << name;
        EXPECT_EQ(Joined(tree.stored), Joined(compiled.stored)) << name;
        EXPECT_EQ(std::string(tree.console), std::string(compiled.console)) << name;
    }
}
