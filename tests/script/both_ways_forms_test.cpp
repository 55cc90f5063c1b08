// Forms the compact form takes on beside the tree evaluator's reading of
// them: breaks in a loop's own test, counted at run time or past the
// loops around them, and variables declared inside an expression.
#include <gtest/gtest.h>

#include "both_ways.h"
#include "language_fixture.h"

namespace {

using BothWaysForms = xTest::LanguageFixture;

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

}  // namespace
