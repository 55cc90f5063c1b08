// Compiled bodies that reach reflected objects, contexts and the "math"
// library beside the tree evaluator: the same value, console, stored form
// and objects afterwards, and a proof that each form runs compiled.
#include <gtest/gtest.h>

#include "base/format.h"
#include "both_ways.h"
#include "script/function.h"
#include "timed_fixture.h"

namespace {

using xTest::Pos;
using xTest::Unit;

using xTest::eBudgetScope;

class BothWaysObjects : public xTest::TimedFixture {
protected:
    // The objects as they start each run.
    static void Reset()
    {
        Pos() = xTest::ePosition();
        Unit() = xTest::eUnitObject();
    }
    // The objects' state after a run.
    static string Objects()
    {
        return format("pos %1% %2% %3% unit %4% %5% %6%") % Pos().x % Pos().y % Pos().shifts % Unit().hp %
               Unit().name % Unit().speed;
    }
    // The text as a function body both ways, from the same objects.
    void ExpectSame(const string& text)
    {
        Reset();
        const xTest::eTrace tree = xTest::TraceBody(*instance, text, false, &xTest::TimedBase());
        const string treeObjects = Objects();
        Reset();
        const xTest::eTrace compiled = xTest::TraceBody(*instance, text, true, &xTest::TimedBase());
        EXPECT_EQ(std::string(tree.value), std::string(compiled.value)) << text;
        EXPECT_EQ(std::string(tree.console), std::string(compiled.console)) << text;
        EXPECT_EQ(std::string(tree.thrown), std::string(compiled.thrown)) << text;
        EXPECT_EQ(std::string(tree.stored), std::string(compiled.stored)) << text;
        EXPECT_EQ(std::string(treeObjects), std::string(Objects())) << text;
        // A loop of three turns before the text spends a bound of one turn:
        // only compiled code spends it, and a body runs compiled whole or
        // not at all.
        eBudgetScope bound(1, size_t(1) << 20);
        Reset();
        const xTest::eTrace looped =
            xTest::TraceBody(*instance, "{for turn 1 3 {+ 1 1}} " + text, true, &xTest::TimedBase());
        EXPECT_EQ(std::string(looped.thrown), xScript::xInternal::eCodeBudgetSpent().what()) << text;
    }
};

TEST_F(BothWaysObjects, PathsReadAndSetAsTheTreeDoes)
{
    for (const char* text : {
             "{return 'pos.x'}",
             "{return {+ 'pos.y' 'unit.move/speed'}}",
             "{con 'pos.z' 'x' 'unit.move/'}",
             "{= 'pos.x' 5} {+= 'pos.y' 2} {\"++\" 'unit.hp'} {\"--\" 'unit.hp'} {\"--\" 'unit.hp'} {return 'pos.x'}",
             "{= 'unit.name' \"bob\"} {= 'pos.x' \"a\"} {= 'nothing' 1} {return 'unit.name'}",
             "{var p \"pos.y\"} {= {safe_param p} 4} {return {+ {safe_param p} {safe_param \"a/b\" 7}}}",
             "{con {safe_param \"zz\"} {safe_param 5}} {= {safe_param \"pos.x\"} \"a\"}",
             "{return {+ pos 1}}",
             "{var o unit} {return o}",
         })
        ExpectSame(text);
}

// A "var" among a "with"'s items lives in the items' scope, in the place
// of its value: the items after it read and assign it, one of a name the
// items declared already is warned about, and after the "with" the name
// reaches what it reached before.
TEST_F(BothWaysObjects, VariablesAmongAWithsItems)
{
    for (const char* text : {
             "{with pos {var a 'x'} {con a} {= a 4} {con a 'y'}} {return a}",
             "{var a 1} {with pos {var a 2} {con a}} {return a}",
             "{with unit {var a 1} {var a 2} {con a}} {return 0}",
             "{var n 0} {for i 1 3 {with unit {var h 'hp'} {+= n h} {if {== i 2} {break}}}} {return n}",
             "{return {with pos {var a 3} {+ a 'x'}}}",
             "{with pos {with unit {var a 'hp'} {con a}} {var a 'x'} {con a}} {return 1}",
         })
        ExpectSame(text);
}

TEST_F(BothWaysObjects, CallsAndContextsAsTheTreeDoes)
{
    for (const char* text : {
             "{return {'pos.Shift' 2}}",
             "{con {'unit.Heal'} {'pos.Shift' 1 2 3} {'pos.Shift' \"a\"} {'nope' 1}} {safe_call 'nope' {a 1}}",
             "{return {call 'unit.Heal' {amount 5}}}",
             "{call 'unit.Heal' {bogus 5}} {return 'unit.hp'}",
             "{return {with pos {'Shift' 1 1} 'x'}}",
             "{var n 0} {with unit {with pos {= n 'hp'}}} {return n}",
             "{return {with nobody 'x'}}",
             "{return {with 5 'x'}}",
             "{return {with {lib \"math\"} {'mod' 7 3} {'abs' -2.5}}}",
             "{return {lib \"nomath\"}}",
             // A return or a break inside "with" ends its context with the call.
             "{with pos {return 'x'}}",
             "{for i 1 3 {with unit {if {== i 2} {break}}}} {return 'hp'}",
             "{return {with pos {with unit {+ 'hp' 'x'}}}}",
         })
        ExpectSame(text);
}

}  // namespace
