// The expression atoms: operators in the common type of their operands,
// conversions, variables and assignment, console output, and their warnings.
#include <gtest/gtest.h>

#include "language_fixture.h"

namespace {

using Expressions = xTest::LanguageFixture;

using xTest::eCase;

TEST_F(Expressions, ArithmeticInTheCommonType)
{
    // Operands are taken from left to right: 10 less 3 less 2 is 5. With a string among them, +
    // joins the texts, so "x", 2.5 and 1 give x2.51, and - removes the first occurrence of each
    // later text, or nothing if there is none. Int results wrap: 65536 times 65536 is 2 to the
    // 32nd and leaves 0. Signed overflow is undefined in C++, so plain int arithmetic would not
    // guarantee this.
    const std::vector<eCase> cases = {
        {"{+ 1 2.5}", "float 3.5", ""},
        {"{+ 1 \"a\"}", "string 1a", ""},
        {"{+ \"x\" 2.5 1}", "string x2.51", ""},
        {"{- \"abcabc\" \"b\"}", "string acabc", ""},
        {"{- \"abc\" \"z\" \"a\"}", "string bc", ""},
        {"{- 10 3 2}", "int 5", ""},
        {"{* 2 3 4}", "int 24", ""},
        {"{* 2 0.5}", "float 1", ""},
        {"{/ 7 2}", "int 3", ""},
        {"{/ -7 2}", "int -3", ""},
        {"{/ 7.0 2}", "float 3.5", ""},
        {"{+ 2147483647 1}", "int -2147483648", ""},
        {"{* 65536 65536}", "int 0", ""},
        {"{+ 1 {== 1 1}}", "int 2", ""},
        {"{* \"a\" 2}", "error", "invalid types {* <string> <int>}\n"},
        {"{* \"a\" \"b\"}", "error", "invalid types {* <string> <string>}\n"},
        {"{+ 1 {expr}}", "error", "invalid types {+ <int> <error>}\n"},
        {"{+ 5}", "error", "+: at least 2 parameters required\n"},
        {"{+ {expr} {expr}}", "none", ""},
    };
    Check(cases);
}

// A console line must not end the process: a division without an int
// result is a warning and the error marker.
TEST_F(Expressions, IntegerDivisionWithoutResultIsWarned)
{
    // In the second case 7 by 2 gives 3, and the zero then ends the chain before the 1 is used.
    // The smallest int divided by -1 would be 2147483648, one more than an int holds. Floats have
    // a result for a zero divisor, so they give inf without a warning.
    const std::vector<eCase> cases = {
        {"{/ 7 0}", "error", "/: division by zero\n"},
        {"{/ 7 2 0 1}", "error", "/: division by zero\n"},
        {"{/ {- -2147483647 1} -1}", "error", "/: division overflow\n"},
        {"{/ 1.0 0}", "float inf", ""},
    };
    Check(cases);
}

TEST_F(Expressions, ComparisonChains)
{
    // The ordering operators test neighbours: 1 < 2 holds but 2 < 2 does not, so the chain is
    // false. != is different: 1 1 2 is true although its first pair is equal, and only operands
    // that are all equal make it false. "B" comes before "a" because upper case has the lower
    // character codes.
    const std::vector<eCase> cases = {
        {"{== 1 1.0}", "bool 1", ""},
        {"{< 1 2 3}", "bool 1", ""},
        {"{< 1 2 2}", "bool 0", ""},
        {"{<= 1 2 2}", "bool 1", ""},
        {"{> 3 2 1}", "bool 1", ""},
        {"{>= 3 3 4}", "bool 0", ""},
        {"{!= 1 1 2}", "bool 1", ""},
        {"{!= 1 1 1}", "bool 0", ""},
        {"{== \"a\" \"a\"}", "bool 1", ""},
        {"{< \"B\" \"a\"}", "bool 1", ""},
        {"{== 1 \"1\"}", "bool 1", ""},
        {"{< 2.5 3}", "bool 1", ""},
        {"{== 1}", "error", "==: at least 2 parameters required\n"},
        {"{< 1 {expr}}", "error", "invalid types {< <int> <error>}\n"},
    };
    Check(cases);
}

TEST_F(Expressions, LogicAndNegation)
{
    // Each operand counts as a bool, so 2.5 is true. One operand is enough here, unlike in
    // arithmetic. With none, & gives the error marker silently, while ! warns about the missing
    // operand's type.
    const std::vector<eCase> cases = {
        {"{& 1 0}", "bool 0", ""},
        {"{& 1 2.5 1}", "bool 1", ""},
        {"{| 0 0}", "bool 0", ""},
        {"{| 0 0.0 3}", "bool 1", ""},
        {"{& 1}", "bool 1", ""},
        {"{&}", "error", ""},
        {"{& \"a\" 1}", "error", "invalid types {& <string> <int>}\n"},
        {"{! 0}", "bool 1", ""},
        {"{! 2.5}", "bool 0", ""},
        {"{! \"a\"}", "error", "!: type of expr is wrong <string> (req <bool>)\n"},
        {"{!}", "error", "!: type of expr is wrong <error> (req <bool>)\n"},
    };
    Check(cases);
}

TEST_F(Expressions, ConversionsAndNear)
{
    // The two "near" cases put the tolerance between 0.000009 and 0.0001. "is_subitems" looks for
    // each word of the second text among those of the first, in any order but with case respected.
    const std::vector<eCase> cases = {
        {"{int 2.9}", "int 2", ""},
        {"{int -2.9}", "int -2", ""},
        {"{int {== 1 1}}", "int 1", ""},
        {"{float 3}", "float 3", ""},
        {"{bool 0.0}", "bool 0", ""},
        {"{bool 5}", "bool 1", ""},
        {"{int \"3\"}", "error", "int: cant convert from <string> to <int>\n"},
        {"{float}", "error", "float: cant convert from <error> to <float>\n"},
        {"{expr 4}", "int 4", ""},
        {"{near 1.0 1.000009}", "bool 1", ""},
        {"{near 1.0 1.0001}", "bool 0", ""},
        {"{near 1 \"a\"}", "error", "near: type of expr2 is wrong <string> (req <float>)\n"},
        {"{is_subitems \"a b c\" \"c a\"}", "bool 1", ""},
        {"{is_subitems \"a b\" \"A\"}", "bool 0", ""},
        {"{is_subitems \"a b\" \"\"}", "bool 1", ""},
        {"{is_subitems 1 \"a\"}", "error", "is_subitems: type of expr1 is wrong <int> (req <string>)\n"},
    };
    Check(cases);
}

// "++" and "--" are no single tokens: scripts write them as strings.
TEST_F(Expressions, VariablesAndAssignment)
{
    // A variable declared without a value is not the error marker: the first "con" in the second
    // case prints nothing, not <error>. Declaring x again in the same scope warns and keeps the
    // old value. += on an unknown name warns about it twice, once for reading and once for
    // storing, with the type warning in between.
    const std::vector<eCase> cases = {
        {"{var x 4}{con x}", "int 4", "4\n"},
        {"{var x}{con x}{= x 2.5}{con x}", "float 2.5", "2.5\n"},
        {"{var x 1}{+= x 2 3}{con x}{-= x 1}{con x}", "int 5", "6\n5\n"},
        {"{var s \"ab\"}{+= s \"c\"}{con s}", "string abc", "abc\n"},
        {"{var x 1}{\"++\" x}{\"++\" x}{\"--\" x}{con x}", "int 2", "2\n"},
        {"{var x 1}{con {\"++\" x}}", "int 2", "2\n"},
        {"{var x 1}{var x 2}{con x}", "int 1", "x: local 'x' already declared\n1\n"},
        {"{con y}", "none", "var 'y' not found\n<error>\n"},
        {"{+= x 1}", "error", "var 'x' not found\ninvalid types {+= <error> <int>}\nvar 'x' not found\n"},
        {"{= 1 2}", "none", "1: cant modify value\n"},
        {"{=}", "none", "=: cant modify value\n"},
        {"{\"++\" \"a\"}", "error", "++: type of expr is wrong <string> (req <int>)\n"},
        {"{con 1 2.5 \"t\" {expr} {== 1 1}}", "none", "1\n2.5\nt\n<error>\n1\n"},
    };
    Check(cases);
}

}  // namespace
