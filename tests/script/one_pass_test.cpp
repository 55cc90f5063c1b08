// Operands that only compute on values and variables run in one pass,
// without frames of their own; stepping a stack atom by atom runs the same
// trees frame by frame. Both give the same values and the same warnings in
// the same order, and a thread suspended among such operands stores and
// resumes as before.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "language_fixture.h"
#include "script/collection.h"
#include "support/console_capture.h"
#include "tests/support/sdl_text.h"

using namespace xScript;
using xTest::Log;

namespace {

class OnePass : public xTest::LanguageFixture {
protected:
    // The text run one atom at a time to its end.
    xTest::eOutcome Stepped(const string& text)
    {
        eStack* s = StackFor(Compile(text));
        xTest::eConsoleCapture capture;
        {
            eCurrent current(s);
            while (!s->Completed())
                s->ExecSingleStep();
        }
        xTest::eOutcome outcome{xTest::Describe(s->Result()), capture.Text()};
        s->Destroy();
        return outcome;
    }
    string Stored(const eStack& s)
    {
        eChangeCollection scope(&collection, nullptr);
        return xTest::Written([&](xIo::xSdl::eWriter& w) { s.Store(w); });
    }
    // Stepping runs outside an instance: the stack is made current here.
    class eCurrent {
    public:
        explicit eCurrent(eStack* s) : saved_(xScript::stack) { xScript::stack = s; }
        ~eCurrent() { xScript::stack = saved_; }
        eCurrent(const eCurrent&) = delete;
        eCurrent& operator=(const eCurrent&) = delete;

    private:
        eStack* saved_;
    };
};

// An operator nested that deep, each level adding one.
string Nested(int depth)
{
    string text = "1";
    for (int i = 0; i < depth; ++i)
        text = "{+ 1 " + text + "}";
    return text;
}

TEST_F(OnePass, GivesTheValuesAndWarningsOfStepping)
{
    const string deep = Nested(40);
    const string deepest = Nested(31);
    const std::vector<xTest::eCase> cases = {
        // Warnings of the operands in order, then the operator's own.
        {"{+ {/ 1 0} nothing {* \"a\" 2}}", "none", "/: division by zero\nvar 'nothing' not found\n"
                                                      "invalid types {* <string> <int>}\n"},
        {"{== {+ 1 2} 3.0 {- 5 2}}", "bool 1", ""},
        // More operands than are kept aside without the stack's buffer, and
        // inside them the operands of their own operators.
        {"{+ 1 2 3 4 5 {* 1 2 3 4 5 6} {- 10 {/ 9 3} 1 1 1}}", "int 739", ""},
        {"{+ 1.5 {int 2.9} {float 1} {bool 3}}", "float 5.5", ""},
        {"{& {< 1 2} {! 0} {| 0 {> 2.5 2}}}", "bool 1", ""},
        {"{+ 2147483647 {* 65536 65536} 1}", "int -2147483648", ""},
        // Deeper than one pass takes: the rest runs frame by frame.
        {deep.c_str(), "int 41", ""},
        {deepest.c_str(), "int 32", ""},
        // Loops whose bounds and statements are such trees.
        {"{var s 0.0}{for i 1 4 {+= s i} {* s 1}}{con s}", "float 10", "10\n"},
        {"{var s 0}{for i 3 1 {= s {+ {* s 10} i}}}{con s}", "int 321", "321\n"},
        {"{var n 3}{var s 0}{while {> n 0} {+= s n} {-= n 1}}{con s n}", "int 0", "6\n0\n"},
        {"{var s 0}{for i 1 3 {for j 1 i {+= s j}}}{con s}", "int 10", "10\n"},
        {"{var x 2}{for i 1 x {= x \"a\"} {+ i nothing}}{con x}", "string a",
         "var 'nothing' not found\ninvalid types {+ <int> <error>}\nfor: type of expr2 is wrong <string> (req <int>)\n"
         "a\n"},
        {"{var k 0}{while {< k 3} {\"++\" k} {/ 1 0}}{con k}", "int 3",
         "/: division by zero\n/: division by zero\n/: division by zero\n3\n"},
        {"{for i 2147483646 2147483647 {con i}}", "error", "2147483646\n2147483647\n"},
    };
    for (const xTest::eCase& c : cases) {
        const xTest::eOutcome direct = Run(c.text);
        const xTest::eOutcome stepped = Stepped(c.text);
        EXPECT_EQ(std::string(direct.value), std::string(c.value)) << c.text;
        EXPECT_EQ(std::string(direct.console), std::string(c.console)) << c.text;
        EXPECT_EQ(std::string(stepped.value), std::string(direct.value)) << c.text;
        EXPECT_EQ(std::string(stepped.console), std::string(direct.console)) << c.text;
    }
}

// Assignments among the operands take effect in order: each later operand
// reads what the earlier ones assigned.
TEST_F(OnePass, AssignmentsAmongOperandsTakeEffectInOrder)
{
    const string text = "{let a 1}{log {+= a 2} {* a 10} {\"++\" a} {-= a 10} a}{= a {* a a}}{log a}";
    Run(text);
    const strings direct = Log();
    Log().clear();
    Stepped(text);
    EXPECT_THAT(direct, testing::ElementsAre("3", "30", "4", "-6", "-6", "36"));
    EXPECT_EQ(Log(), direct);
}

// A thread waiting inside a loop whose statements compute in one pass is
// stored as the same text as when stepped to the same wait, and resumes in a
// fresh instance to the same end.
TEST_F(OnePass, ThreadWaitingInALoopStoresAndResumesAsStepped)
{
    const string text = "{let s 0}{for i 1 3 {assign s {add s {* i 10}}} {log {+ s {- i 1}} {* i i}} {countdown 2}}"
                        "{log {+ s 1}}";
    const eAtom* code = Compile(text);
    eStack* direct = StackFor(code);
    instance->Execute(direct, false, nullptr);
    ASSERT_TRUE(direct->Suspended());
    const string stack = Stored(*direct);
    const string thread = xTest::Written([&](xIo::xSdl::eWriter& w) { instance->Store(w); });

    eStack* stepped = StackFor(code);
    {
        eCurrent current(stepped);
        while (!stepped->Suspended() && !stepped->Completed())
            stepped->ExecSingleStep();
    }
    ASSERT_TRUE(stepped->Suspended());
    EXPECT_EQ(Stored(*stepped), stack);
    while (stepped->CallPop()) {
    }
    stepped->Destroy();

    while (!executor.Items().empty())
        executor.Execute();
    EXPECT_THAT(Log(), testing::ElementsAre("10", "1", "10", "1", "31", "4", "62", "9", "61"));

    Log().clear();
    instance->StopAll();
    eInstance fresh(&collection, &executor, nullptr);
    xTest::eTextReader in(thread);
    fresh.Load(in.reader);
    ASSERT_EQ(fresh.ThreadsCount(), 1);
    for (int pass = 0; pass < 10 && !executor.Items().empty(); ++pass)
        executor.Execute();
    EXPECT_THAT(Log(), testing::ElementsAre("31", "4", "62", "9", "61"));
}

}  // namespace
