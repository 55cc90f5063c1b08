// Variables declared inside operands, and loops among operands that a
// break leaves, followed by calls of script functions: after a call ends,
// a name resolves as the tree resolves it (the call takes what lies past
// its place off the stack), whether the text runs at the root, as a body
// called from a text, from native code, as a thread started from native
// code, or read back stopped; with stops before and after the call.
#include <gtest/gtest.h>

#include "random_text.h"
#include "stopped_fixture.h"

namespace {

class BothWaysScopes : public xTest::StoppedFixture {
protected:
    // The text both ways at the root, as the body of f called from a text,
    // run from native code and started as a thread from native code; each
    // read back from its first stored forms (ExpectTreeAlike). Timed: the
    // bodies under the timed base, where a callee's "halt" stops.
    void ExpectFiveWays(const string& callees, const string& text, bool timed = false)
    {
        SCOPED_TRACE(text);
        if (timed)
            TimedFunctions(callees + "{f func}{" + text + "}");
        else
            Functions(callees + "{f func}{" + text + "}");
        ExpectTreeAlike(CompileTimed(text), text);
        ExpectTreeAlike(CompileTimed("{f}{log 0}"), "as a body: " + text);
        ExpectTreeAlike(RunNative("f", {}, false), RunNative("f", {}, true), "run from native code: " + text);
        ExpectTreeAlike(RunThread("f", {}, false), RunThread("f", {}, true), "a thread from native code: " + text);
    }
};

constexpr const char* kCallees = "{r func}{{return 7}}"
                                 "{rs func}{{halt} {return 7}}";

// Each text with the callee r, and again with one that stops first.
const char* const kScopes[] = {
    "{block {log {+ 1 {var b 5}}} {r} {con b}}",
    "{block {log {+ 1 {var b 5}}} {halt} {r} {halt} {con b}}",
    "{block {var n 0} {= n {var i 1}} {r} {con i n}}",
    "{block {var n 0} {= n {var i 1}} {halt} {con i} {r} {con i}}",
    "{block {var n 0} {set n {var i}} {r} {con i}}",
    "{block {switch {+ 0 {var i 1}} {case 1 {log 1}}} {r} {con i}}",
    "{block {switch {+ 1 {var i 1}} {case 2 {log 2}}} {halt} {r} {con i}}",
    "{block {log {< 1 {var i 2}}} {r} {con i}}",
    "{block {log {< 1 {var i 2}}} {halt} {r} {con i}}",
    "{block {log {r} {+ 1 {var i 2}} i} {con i}}",
    "{block {con {+ {var i 2} {r}} i} {con i}}",
    // A "for" among operands left by a break keeps its variable.
    "{block {con {for i 1 3 {if {== i 2} {break}}}} {r} {con i}}",
    "{block {log {r} {for i 1 3 {if {== i 2} {break}}}} {r} {con i}}",
    "{block {r {for i 1 3 {if {== i 2} {break}}}} {con i}}",
    "{block {log {for i 1 3 {if {== i 2} {break}}} {halt} i} {r} {con i}}",
    "{block {log {+ 1 {for i 1 3 {if {== i 2} {break}}}}} {halt} {r} {con i}}",
    // A call in a loop's body ends where the loop's variable, newer than a
    // "var" declared inside an operand before the loop, lies below: that
    // one stays, as the tree's call takes only the newest off.
    "{block {con 0 {+ 0 {var b 2}}} {for i 1 2 {r} {halt}}}",
};

TEST_F(BothWaysScopes, NamesAfterACallResolveAsOnTheTree)
{
    for (const char* scoped : kScopes)
        for (const char* callee : {"r", "rs"}) {
            string text = string(scoped) + "{log 1}";
            for (size_t at = 0; (at = text.find("{r", at)) != string::npos; at += 2)
                if (text[at + 2] == '}' || text[at + 2] == ' ')
                    text.replace(at + 1, 1, callee);
            ExpectFiveWays(kCallees, text);
        }
}

// A stop in an "if" condition after a "var" declared in an operand of one
// of its operands, or deeper: the branch's frame shows the variable, which
// outlives the inner expression.
TEST_F(BothWaysScopes, StopsInAConditionShowVariablesDeclaredInside)
{
    for (const char* text : {
             "{if {== {+ {var a 1} 0} {halt}} {log 1}}{log 2}",
             "{if {< 0 {+ 0 {var a 1}} {halt}} {log 1}}{log a}",
             "{if 0 {log 0} elif {== {+ {var a 2} 0} {wait g}} {log a}}{log 1}",
             "{if {+ 0 {- 1 {+ {var a 1} 0}} {halt}} {con a} else {log 3}}{log 4}",
         })
        ExpectFiveWays("", text);
}

// Variables of one name at one place, one declared inside an operand and
// one a later statement's (a loop's, or a "var"), each keep their own id
// across stops and when read back.
TEST_F(BothWaysScopes, VariablesOfOneNameAtOnePlaceKeepTheirIds)
{
    for (const char* text : {
             "{block {log {+ 1 {var a 2}}} {for a 1 2 {halt}}}{log 1}",
             "{block {log {+ 1 {var a 2}}} {for a 1 3 {halt} {log a}} {log 3}}",
             "{block {con {+ 1 {var a 2}}} {var a 3} {halt} {log a}}",
             "{block {con {+ 1 {var a 2}}} {var a 3} {halt} {log a} {for a 1 2 {halt}}}",
         })
        ExpectFiveWays("", text);
}

// A loop among operands that a break may leave, ended without one, and a
// running loop whose variable of that name lies at its place, stopped
// among a call's operands and then in the callee: taken back, the kept
// variable finds no id (the running loop's is its own), as on the tree.
TEST_F(BothWaysScopes, AKeptLoopVariableTakesNoRunningLoopsId)
{
    for (const char* text : {
             "{block {con a {+ {for b 1 2 {if {== a 3} {break}}} 0}} {for b 1 1 {rs {halt}}}}{log 1}",
             "{block {con a {+ {for b 1 2 {if {== a 3} {break}}} {rs a}}} {for b 1 1 {var i {< 1 a}} {rs {halt}} "
             "{var a {< 3 b}}} {var a {call r {x 3}}}}{var i {rs {for b 1 3 {if {== b 3} {break}}}}}{con i i}{log 1}",
         })
        ExpectFiveWays(xTest::kCallees, text, true);
}

// A "var" declared inside an operand lies past the places of the values
// once its list ends; a "for" ending later (a statement, or among a call's
// operands, with a break or without) takes its variable out of the data
// stack below it, and the variable moves one place down, as the tree
// moves it; where the loop's bounds may fail before its variable is
// declared, the place is the tree's as well.
TEST_F(BothWaysScopes, AVariablePastALoopsPlaceMovesDownWhenTheLoopEnds)
{
    for (const char* text : {
             "{con 0 0 {var a 1}} {for i 1 2 {log 1}} {halt} {log 1}",
             "{con 0 0 {var a 1}} {for i 1 2 {if {== i 1} {break}}} {halt} {log 1}",
             "{con 0 0 {var a 1}} {block {for i 1 0}} {rs 0} {log 1}",
             "{for b 1 1 {con 0 {< {halt} {var a b}}} {rs {for c 1 1}}}{log 1}",
             "{var i 3}{for b 1 2 {con {for b 1 2 {if {== i 2} {break}}} {< {halt} {var a b}}} "
             "{r {rs {for b 1 1 {if {== b 2} {break}}}}}}{log 1}",
             "{var n 1} {con 0 0 {var a 1}} {for i 1 n {log i}} {halt} {log 1}",
             "{block {for i 1 {+ 0 {var e 1}} {log i}} {halt} {log 5}}",
             "{= b {+ {= a a} {var i b}}}{for a 1 0 {con {halt} a}}{rs {+ 0 {rs {+ a a}}}}{var a 0}{log 1}",
         })
        ExpectFiveWays(xTest::kCallees, text, true);
}

}  // namespace
