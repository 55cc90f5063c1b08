// The control structures: branches, cases, counted and conditional loops,
// breaks out of one or more loops, and scopes.
#include <gtest/gtest.h>

#include "language_fixture.h"

namespace {

using Control = xTest::LanguageFixture;

// The first true condition picks the branch, which may hold several statements and gives the "if"
// its value. A string condition ends the "if" at once: in the last case the else branch would
// print 3, but only the warning appears.
TEST_F(Control, Branches)
{
    Check({
        {"{if 0 {con 1} elif 1 {con 2} else {con 3}}", "none", "2\n"},
        {"{if 0 {con 1} elif 0 {con 2} else {con 3} {con 4}}", "none", "3\n4\n"},
        {"{if 1 {expr 5}}", "int 5", ""},
        {"{if 0 {con 1}}", "none", ""},
        {"{if \"x\" {con 1}}", "error", "if: type of expr is wrong <string> (req <bool>)\n"},
        {"{if 0 {con 1} elif \"x\" {con 2} else {con 3}}", "error",
         "if: type of expr is wrong <string> (req <bool>)\n"},
    });
}

// An unknown word fails while the text is loaded, before anything runs, so the error is caught
// around LoadAtom. The \xAB in the expected text comes right after the rejected word.
TEST_F(Control, UnknownWordInsideIfIsASyntaxError)
{
    const string error = xTest::ErrorTextOf([] { xScript::LoadAtom("{if 1 {con 1} otherwise {con 2}}", nullptr); });
    EXPECT_EQ(std::string(error), "SDL: unexpected token (atom_structure, 104)\n> \n\n1:\t{if 1 {con 1} otherwise\xAB {con 2}}");
    const string inSwitch = xTest::ErrorTextOf([] { xScript::LoadAtom("{switch 1 {other 2}}", nullptr); });
    EXPECT_EQ(std::string(inSwitch), "SDL: unexpected token (atom_structure, 202)\n> \n\n1:\t{switch 1 {other\xAB 2}}");
}

TEST_F(Control, CasesCompareInTheCommonType)
{
    // 2.5 against case 2 is compared as floats; cut to an int it would match and print a. When no
    // case matches, both defaults run, hence d and e, and a case that can't be compared warns and
    // counts as no match.
    Check({
        {"{switch 2 {case 1 {con \"a\"}} {case 2.0 {con \"b\"}} {default {con \"c\"}}}", "none", "b\n"},
        {"{switch 2.5 {case 2 {con \"a\"}} {case 2.5 {con \"b\"}}}", "none", "b\n"},
        {"{switch \"k\" {case \"j\" {con 1}} {case \"k\" {con 2}}}", "none", "2\n"},
        // The root base converts no int to a string: the copy stays empty.
        {"{switch 2 {case \"x\" {con \"a\"}} {default {con \"c\"}}}", "none", "c\n"},
        {"{switch 3 {case 1 {con \"a\"}}}", "none", ""},
        {"{switch 1 {default {con \"d\"}} {default {con \"e\"}}}", "none", "d\ne\n"},
        {"{switch 1 {case this {con \"a\"}} {default {con \"d\"}}}", "none",
         "case: can't compare <int> and <rix_server>\nd\n"},
    });
}

TEST_F(Control, CountedLoopsIncludeBothBounds)
{
    // The bounds alone decide the direction, and equal bounds give one pass. The loops that end at
    // the largest and smallest int must stop before stepping past the bound, as a further step
    // would not fit in an int. A loop that runs to its end without a break has the error marker as
    // its value.
    Check({
        {"{for i 1 3 {con i}}", "error", "1\n2\n3\n"},
        {"{for i 3 1 {con i}}", "error", "3\n2\n1\n"},
        {"{for i 2 2 {con i}}", "error", "2\n"},
        {"{for i 1 2}{con i}", "error", "var 'i' not found\n<error>\n"},
        {"{for i 2147483646 2147483647 {con i}}", "error", "2147483646\n2147483647\n"},
        {"{for i -2147483647 {- -2147483647 1} {con i}}", "error", "-2147483647\n-2147483648\n"},
        {"{for i 1 \"x\" {con i}}", "error", "for: type of expr2 is wrong <string> (req <int>)\n"},
        {"{for i 1 2 {for j 1 2 {con {+ i j}}}}", "error", "2\n3\n3\n4\n"},
    });
}

TEST_F(Control, ConditionalLoops)
{
    // The first case's value is n after the passes at 0, 1 and 2. A condition that is false at the
    // start gives the same error value as a wrong type, but without a warning.
    Check({
        {"{var n 0}{while {< n 3} {+= n 1}}{con n}", "int 3", "3\n"},
        {"{while 0 {con 1}}", "error", ""},
        {"{while \"x\" {con 1}}", "error", "while: type of expr is wrong <string> (req <bool>)\n"},
    });
}

TEST_F(Control, BreaksLeaveTheirCountOfLoops)
{
    // A count of 2.5 is cut to 2 and leaves both loops. A count of 3 with two loops around it
    // leaves both as well, then warns. A count of 0 leaves none, so the statement after it still
    // runs. An "if" is no loop and takes nothing from the count.
    Check({
        {"{while 1 {break}}", "none", ""},
        {"{for i 1 3 {con i} {break}}", "int 1", "1\n"},
        {"{for i 1 3 {for j 1 3 {con j} {break}}}", "error", "1\n1\n1\n"},
        {"{for i 1 3 {for j 1 3 {con j} {break 2}}}{con 9}", "int 1", "1\n9\n"},
        {"{for i 1 3 {for j 1 3 {con j} {break 2.5}}}", "int 1", "1\n"},
        {"{for i 1 3 {for j 1 3 {con j} {break 3}}}", "int 1", "1\nbreak: atom used outside cycle\n"},
        {"{for i 1 2 {break 0} {con i}}", "error", "1\n2\n"},
        {"{for i 1 2 {if {== i 1} {break}} {con i}}", "int 1", ""},
        {"{break}", "none", "break: atom used outside cycle\n"},
        // A count that is no number is warned about and breaks nothing.
        {"{for i 1 2 {con i} {break \"x\"}}", "error",
         "1\nbreak: type of expr is wrong <string> (req <int>)\n2\nbreak: type of expr is wrong <string> (req <int>)\n"},
        // After a break the loop variable lives until its scope ends; it
        // takes the place of the loop's value, so that it leaves the data
        // stack with the scope.
        {"{block {for i 1 3 {break}} {con i}}{con i}", "int 1", "1\nvar 'i' not found\n<error>\n"},
        {"{var n 0}{while 1 {+= n 1} {for i 1 3 {break}} {if {== n 3} {break}}}{con n}", "int 3", "3\n"},
    });
}

TEST_F(Control, ScopesAndReturnOutsideCalls)
{
    // The inner x hides the outer one only until its block ends, so 2 is printed before 1. Outside
    // a function "return" stops nothing: the block takes the value 1 and still prints 2.
    Check({
        {"{block {var x 1}}{con x}", "int 1", "var 'x' not found\n<error>\n"},
        {"{var x 1}{block {var x 2} {con x}}{con x}", "int 1", "2\n1\n"},
        {"{block {expr 7} {con 1}}", "int 7", "1\n"},
        {"{block {return 1} {con 2}}", "int 1", "2\n"},
        {"{return}", "error", ""},
    });
}

}  // namespace
