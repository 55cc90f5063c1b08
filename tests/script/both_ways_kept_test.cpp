// Texts whose stored forms and warnings once told the two evaluators
// apart, run both ways in each of their ways (a root text, a body called
// from a text, from native code, a thread from native code, each resumed
// after its first passes): the stored form after every pass, the console
// lines and the log are the tree's.
#include <gtest/gtest.h>

#include "stopped_fixture.h"

namespace {

class BothWaysKept : public xTest::StoppedFixture {};

// A body of the functions a test reads stores frames a fresh instance
// reads back: resumed before its first pass or after its stop, it logs
// what the run that stored it logged from there.
TEST_F(BothWaysKept, StoredBodiesResumeWhereTheyStopped)
{
    TimedFunctions("{f func}{{log 1} {halt} {log 7}}");
    for (const bool compiled : {false, true}) {
        const xTest::eRunTrace started = RunThread("f", {}, compiled);
        ASSERT_GE(started.stored.size(), 2u) << compiled;
        EXPECT_EQ(started.log, strings({"1", "7"})) << compiled;
        EXPECT_EQ(Resumed(started.stored[0], 0, compiled).log, strings({"1", "7"})) << compiled;
        EXPECT_EQ(Resumed(started.stored[1], 1, compiled).log, strings({"7"})) << compiled;
    }
}

// A "var" inside an operand, then a stop, after a call that cannot be
// made or a "with" that is itself an operand: the stop holds the variable.
// After a call that was made (one that stopped inside), an error leaves
// it gone with the call.
TEST_F(BothWaysKept, AVarInsideAnOperandBeforeAStop)
{
    for (const char* text : {
             "{missing {var b 1}} {halt}",
             "{missing {var b 1}} {halt} {log b}",
             "{r {var b 1} 2} {halt} {log b}",
             "{r {x {var b 1}} {y 2}} {halt} {log b}",
             "{con {with unit {con {var c 0}} {halt}}}",
             "{con {with unit {con {var c 0}} {halt}} {log c}} {halt} {log c}",
             "{log {rs {var a 0}}} {log 1}",
             // A callee stopping in a "switch"'s value read again for a
             // case, after the first reading declared a variable there.
             "{switch {+ {rs 3} {var b 0}} {case 1 {con 1}} {case 2 {con 2}}}",
             "{switch {+ {+ 1 {rs 3}} {var b 0}} {case 1 {var a 0}} {case 2 {var a 0}} {default {var a 0}}} {log 1}",
             "{switch {con {rs 3} {var b 0}} {case 1 {con 1}} {case 2 {con 2}} {case 3 {con 3}}}",
             // A loop in a case's list ends while a variable of the
             // switch's value lies above what the switch's frame keeps.
             "{switch {+ {halt} {var i 1}} {case 1 {block {for i 1 2} {delay 0}}}}",
             "{switch {+ {halt} {var i 1}} {case 2 {block {for i 1 2} {delay 0}}}}",
             "{switch {+ 1 {var i 1}} {case 2 {for i 1 2} {delay 0}}}",
             "{block {con {+ 1 {var i 1}}} {block {for i 1 2} {delay 0}}}",
             "{con {var a 1} {rs 2} a} {halt}",
             "{con {for i 1 3 {if {== i 2} {break}}} {rs 1}} {halt} {con {var b 2}}",
             "{log {rs {var a {= a 0}}}} {log 1}",
             "{delay 0} {log {rs {var a {= a 0}}}} {log 1}",
             "{log {rs {+ b {var b a}}}} {var i a} {log 1}",
         })
        ExpectSameEveryWay(text, "{r func {x}}{{return x}}{rs func {x}}{{halt} {return x}}");
}

// A thread whose body begins with a loop or a "with" that throws, and
// texts that throw inside a "for", after earlier operands of an atom run
// in a frame or after earlier statements of a nested list: the warning
// about what the data stack still holds is the tree's.
TEST_F(BothWaysKept, AThreadBeginningWithALoopThatThrows)
{
    for (const char* text : {
             "{thread {for k 1 2 {fail}}}",
             "{thread {while 1 {fail}}}",
             "{thread {with unit {fail}}}",
             "{thread {with g {log 1}}}",
             "{thread {for k 1 2 {for j 1 2 {log g}}}}",
             "{thread {for k 1 {fail} {log k}}}",
             "{thread {log 1 {fail}}}",
             "{thread {con {var a 1} {fail}}}",
             "{block {var w 0} {while {< w 1} {+= w 1} {thread {fail}}}}",
             "{block {var w 0} {thread {fail}}}",
             "{while 1 {thread {fail}}}",
             "{block {var w 0} {fail}}",
             "{block {var w 0} {while {< w 1} {+= w 1} {fail}}}",
             "{block {con 1} {block {fail}}}",
             "{if 1 {fail}}",
             "{switch 1 {case 1 {fail}}}",
             "{switch 1 {case 1 {con 2} {fail}}}",
             "{block {var w 0} {while {< w 1} {+= w 1} {thread {call r {x {fail}}} {var a 0}} {var a 0}}}"
             "{var a 0}{log 1}",
             "{thread {for k 1 2 {log g}}}",
             "{thread {log 1} {for k 1 2 {fail}}}",
         })
        ExpectSameEveryWay(text, "{r func {x}}{{return x}}");
}

// Where the run bound (a seam of tests, which no shipped path sets) ends
// a loop after a stop, the passes before it agree and both ways end there.
TEST_F(BothWaysKept, RunsTheBoundEndsAfterAStop)
{
    Bound(300, size_t(1) << 16);
    for (const char* text : {
             "{halt} {while 1}",
             "{for i 1 5000}",
             "{log 1} {halt} {for i 1 5000 {log i}}",
             "{block {var n 0} {halt} {while 1 {+= n 1}}}",
         })
        ExpectSameEveryWay(text);
}

}  // namespace
