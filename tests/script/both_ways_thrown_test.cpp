// Texts and bodies that throw, run both ways: what the stack holds when
// the error leaves it (the values the tree's data stack keeps, told by
// the warnings as the stack goes) is the tree's.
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

}  // namespace
