// Texts and bodies that throw, run both ways: what the stack holds when
// the error leaves it (the frames, values and variables the tree keeps,
// stored after the failing pass and told by the warnings as the stack
// goes) is the tree's.
#include <gtest/gtest.h>

#include "stopped_fixture.h"

namespace {

class BothWaysThrown : public xTest::StoppedFixture {};

// A thread that a body started as a thread from native code begins, whose
// own text throws after a statement left its value.
TEST_F(BothWaysThrown, ThreadsStartedInsideAThreadFromNativeCode)
{
    for (const char* text : {
             "{thread {con 1} {fail}}",
             "{log 1} {thread {con 1} {fail}}",
             "{thread {log 1} {fail}} {log 2}",
             "{thread {fail}} {log 2}",
         }) {
        TimedFunctions("{f func}{" + string(text) + "}");
        ExpectSameRuns(RunThread("f", {}, false), RunThread("f", {}, true), text);
    }
}

// Texts that throw after a stop, directly or in a callee (as a statement,
// inside an expression, under a loop, called by name), and bodies that
// throw with no stop at all: in each of the five ways, the stored form
// written after the failing pass (what the error left on the stack), the
// passes after it and the warnings are the tree's.
TEST_F(BothWaysThrown, ErrorsLeaveTheTreesFrames)
{
    for (const char* text : {
             "{halt} {fail}",
             "{log 1} {halt} {con 2 {fail}}",
             "{halt} {fail_kept}",
             "{halt} {rf}",
             "{halt} {con {+ 1 {rf}}}",
             "{halt} {call rf}",
             "{block {var a 2} {halt} {log a {rf}}}",
             "{for i 1 3 {halt} {fail}} {t} {log i}",
             "{for i 1 3 {halt} {log {rf}}} {t} {log 5}",
             "{if {wait g} {deep 3}}",
             "{fail}",
             "{expr {fail}}",
             "{con 1 {fail}}",
             "{log 1} {rf}",
             "{con 1 {deep 2}}",
             // Where no record could tell the frames (a call among a
             // "return"'s or a "var"'s operands), the tree runs it; a thread
             // whose text throws inside a call leaves the call's record.
             "{halt} {return {rf}}",
             "{rs 1} {var i {rf}} {log i}",
             "{thread {if {rf} {break}}} {rs 1}",
             "{thread {r {rf}} {con 1}} {halt}",
             // A call ends while a "var" declared inside an operand lies past
             // its place, below a newer one: it stays, as the tree's record
             // takes only the newest off; a loop of that name among the
             // operands, ended without a break, is gone.
             "{var b {= a {var b 1}}} {con {call r} {rs 0}} {log 1}",
             "{var b {< {for b 1 3 {if {== a 1} {break}}} b}} {halt} {log b}",
             "{var b {< {for b 1 3 {if {== b 2} {break}}} b}} {halt} {log b}",
         }) {
        TimedFunctions("{rf func}{{fail}}{t func}{{return 1}}{deep func {n int}}{{log n} {rf}}"
                       "{r func}{{return 7}}{rs func {x}}{{halt} {return x}}"
                       "{f func}{" + string(text) + "}");
        const xScript::eAtom* code = CompileTimed(text);
        const xScript::eAtom* body = CompileTimed("{f}{log 2}");
        ExpectSameRuns(Run(code, false), Run(code, true), text);
        ExpectSameRuns(Run(body, false), Run(body, true), "as a body: " + string(text));
        ExpectSameRuns(RunNative("f", {}, false), RunNative("f", {}, true), "run from native code: " + string(text));
        ExpectSameRuns(RunThread("f", {}, false), RunThread("f", {}, true),
                       "a thread from native code: " + string(text));
    }
}

}  // namespace
