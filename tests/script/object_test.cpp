/*
 * Tests how scripts read, set and call what native objects offer, by paths such as
 * 'unit.move/speed', through contexts and through libraries. Most expressions are put into the
 * global v, whose type and text are then compared together with the captured warnings. The objects
 * behind pos and unit keep their changes within a test, so the order of the cases is part of what
 * several tests expect. The classes near the end answer requests by hand, to compare walking a
 * handler with going through an index.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rix/serve_param.h"
#include "rix/server_ref.h"
#include "rix/type_name.h"
#include "rix/value_pack.h"
#include "rix/value_text.h"
#include "script/atom_rix.h"
#include "script/atom_values.h"
#include "script/error_marker.h"
#include "timed_fixture.h"

using namespace xScript;
using xTest::Pos;
using xTest::Unit;

namespace {

// An object answering only z, for contexts named like a registered object.
class eDepth : public xRix::eServer {
public:
    void RIX_Handle() override { xRix::Param("z", z); }
    int z = 4;
};

struct eCase {
    const char* text;
    const char* value;
    const char* warning;
};

class Objects : public xTest::TimedFixture {
protected:
    // v is the first global the fixture adds, and the helpers below reach it as index 0.
    Objects() { instance->Globals().push_back({"v", xRix::eValue(), false}); }
    // The text run as a thread; the warnings it gave.
    string Run(const string& text, xRix::eServer* self = nullptr)
    {
        // Made before compiling, so warnings given by the compilation are part of the returned
        // text.
        xTest::eConsoleCapture capture;
        eStack* s = StackFor(CompileTimed(text));
        // The object must be on the stack before Execute, which starts running at once.
        if (self)
            s->This(self);
        instance->Execute(s, false, &result);
        return capture.Text();
    }
    // The global v after running {put v <text>}, as its text with its type.
    string Value(const string& text)
    {
        // Cleared first, so an expression that assigns nothing shows as <empty> and not as the
        // value of the case before.
        instance->Globals()[0].value = xRix::eValue();
        warnings = Run("{put v " + text + "}");
        return Shown();
    }
    // The global v as its type and text.
    string Shown() const
    {
        // The marker is looked for before emptiness, to keep a failed expression apart from one
        // without value.
        const xRix::eValue& v = instance->Globals()[0].value;
        if (IsErr(v))
            return "<error>";
        return v.Empty() ? "<empty>" : xRix::Typename(v.Type()) + " " + string(xRix::ValueToString(v));
    }
    // Each case's text, wrapped in before and after, as a value and its
    // warnings.
    template <size_t N>
    void ExpectValues(const eCase (&cases)[N], const string& before = "", const string& after = "")
    {
        // v is fresh for each case, but the objects are not: what one case changes in pos or unit
        // is there for the next.
        for (const eCase& c : cases) {
            EXPECT_EQ(Value(before + c.text + after), c.value) << c.text;
            EXPECT_EQ(warnings, c.warning) << c.text;
        }
    }
    string warnings;
};


TEST_F(Objects, PropertiesByPath)
{
    // A dot ends the name of the object and a slash the name of a group inside it, so
    // 'unit.move/speed' looks in unit for move and there for speed. Inside with the path starts at
    // the given object, and an outer object still answers what the inner one lacks, as hp of unit
    // does within pos. An object name that is unknown to with gives no warning. safe_param returns
    // its second argument, here 7, when the path leads nowhere.
    const eCase cases[] = {
        {"'pos.x'", "float 1", ""},
        {"'unit.move/speed'", "float 1.5", ""},
        {"'unit.name'", "string guard", ""},
        {"'pos.z'", "<empty>", "z: param not found\n"},
        {"'x'", "<empty>", "x: param not found\n"},
        // The '_' ends no object name: the whole text is the path.
        {"'my_obj.x'", "<empty>", "my_obj.x: param not found\n"},
        {"'unit.move/'", "<empty>", "move/: param not found\n"},
        {"{with pos 'x'}", "float 1", ""},
        {"{with unit {with pos 'hp'}}", "int 100", ""},
        {"{with unit {with pos 'x'}}", "float 1", ""},
        {"{with nobody 'x'}", "<empty>", ""},
        {"{with 5 'x'}", "<empty>", "with: invalid object <int>\n"},
        {"{safe_param \"a/b\" 7}", "int 7", ""},
        {"{safe_param \"pos.y\" 7}", "float 2", ""},
        {"{safe_param \"zz\"}", "<empty>", "safe_param: param not found\n"},
        {"{safe_param 5}", "<empty>", "safe_param: type of expr is wrong <int> (req <string>)\n"},
    };
    ExpectValues(cases);
}

TEST_F(Objects, ThisAndNamedContexts)
{
    EXPECT_EQ(Value("'hp'"), "<empty>");
    // With unit as this, 'hp' and 'this.hp' both read 100, and their sum is the 200 expected.
    // Without it the line above finds nothing.
    Run("{put v 'hp'}{put v {add v 'this.hp'}}", &Unit());
    EXPECT_EQ(Shown(), "int 200");

    // The registered pos does not answer z: the context named pos does.
    eDepth depth;
    eStack* s = StackFor(CompileTimed("{put v 'pos.z'}"));
    // The context points at depth, which therefore has to live until Execute is done.
    s->ContextPush(&depth, "pos");
    instance->Execute(s, false, nullptr);
    int z = 0;
    xRix::Unpack(&z, instance->Globals()[0].value);
    EXPECT_EQ(z, 4);
}

TEST_F(Objects, PropertiesSetByPath)
{
    EXPECT_EQ(Run("{put 'pos.x' 5}{put 'unit.name' \"bob\"}{with unit {put 'move/speed' 3}}"), "");
    EXPECT_EQ(Pos().x, 5.0f);
    EXPECT_EQ(Unit().name, "bob");
    EXPECT_EQ(Unit().speed, 3.0f);
    // The result of safe_param can be assigned to: the value goes to the property its path names.
    EXPECT_EQ(Run("{put {safe_param \"pos.y\"} 4}"), "");
    EXPECT_EQ(Pos().y, 4.0f);

    const eCase refused[] = {
        {"{put 'pos.x' \"a\"}", "", "x: invalid type <string> (req <float>)\n"},
        {"{put {safe_param \"pos.x\"} \"a\"}", "", "x: invalid type <string> (req <float>)\n"},
        // The assignment reads its target first.
        {"{put 'nothing' 1}", "", "nothing: param not found\nnothing: param not found\n"},
    };
    for (const eCase& c : refused) {
        EXPECT_EQ(Run(c.text), c.warning) << c.text;
        // 5 is what the first run of this test put there, so a refused assignment must not have
        // touched it.
        EXPECT_EQ(Pos().x, 5.0f) << c.text;
    }
}

TEST_F(Objects, ReflectedCalls)
{
    // The calls add up on one object. x goes from 1 to 3 with the first Shift and to 4 with the
    // second, which also moves y from 2 to 3. Heal without an argument adds 10 to the 100 of unit.
    const eCase cases[] = {
        {"{'pos.Shift' 2}", "float 3", ""},
        {"{with pos {'Shift' 1 1}}", "float 4", ""},
        {"{'unit.Heal'}", "int 110", ""},
        {"{'pos.Shift' 1 2 3}", "<empty>", "Shift: too many args (req 2)\n"},
        {"{'pos.Shift' \"a\"}", "<empty>", "Shift: invalid type <string> for arg 'dx' (req <float>)\n"},
        {"{'nope' 1}", "<empty>", "nope: function not found\n"},
    };
    ExpectValues(cases);
    // Two calls went through; the ones refused for their arguments never reached the function.
    EXPECT_EQ(Pos().shifts, 2);
    EXPECT_EQ(Pos().y, 3.0f);
}

TEST_F(Objects, ReflectedCallsWithNamedArguments)
{
    struct eNamed {
        const char* path;
        const char* argument;
        bool report;
        const char* warning;
        int hp;
    };
    // Heal with 5 gives 105. An unknown argument name stops the call, so hp stays 100, and a
    // function that is not there is reported only when the call was built to report.
    const eNamed cases[] = {
        {"unit.Heal", "amount", true, "", 105},
        {"unit.Heal", "bogus", true, "Heal: unknown arg 'bogus' for function 'Heal'\n", 100},
        {"unit.Hurt", "amount", true, "Hurt: function not found\n", 100},
        {"unit.Hurt", "amount", false, "", 100},
    };
    for (const eNamed& c : cases) {
        // Set back because Heal changes the shared unit.
        Unit().hp = 100;
        xRix::eValue five;
        xRix::Pack(5, &five);
        // The atom is built by hand, since the argument name and the report switch are given
        // directly here. It has to outlive the Execute below, which runs it.
        eAtomCallRIX call(c.path, c.report);
        call.ArgAppend(c.argument, std::make_unique<eAtomValueConstant>(five));
        xTest::eConsoleCapture capture;
        instance->Execute(StackFor(&call), false, nullptr);
        EXPECT_EQ(capture.Text(), c.warning) << c.path << " " << c.argument;
        EXPECT_EQ(Unit().hp, c.hp) << c.path << " " << c.argument;
    }
}

TEST_F(Objects, MathLibrary)
{
    // abs gives a float even for an int. mod cuts its arguments to ints, so 7.9 and 2 give 1, and
    // its result takes the sign of the first: -7 and 3 give -1. The smallest int with -1 is listed
    // because that division overflows in C++; the expected result is 0.
    const eCase cases[] = {
        {"'abs' -2.5", "float 2.5", ""},
        {"'abs' -2", "float 2", ""},
        {"'sin' 0", "float 0", ""},
        {"'cos' 0", "float 1", ""},
        {"'mod' 7 3", "int 1", ""},
        {"'mod' -7 3", "int -1", ""},
        {"'mod' 7 -3", "int 1", ""},
        {"'mod' 7.9 2", "int 1", ""},
        {"'mod' 0x80000000 -1", "int 0", ""},
        {"'mod' 7 0", "<error>", "mod: division by zero\n"},
        {"'fmod' 7.5 2", "float 1.5", ""},
        {"'abs' 1 2", "<empty>", "abs: too many args (req 1)\n"},
    };
    // Wraps a case into a full call: "'mod' 7 3" becomes {with {lib "math"} {'mod' 7 3}}.
    ExpectValues(cases, "{with {lib \"math\"} {", "}}");
    // An unknown library yields the error marker, not an empty value.
    EXPECT_EQ(Value("{lib \"nomath\"}"), "<error>");
    EXPECT_EQ(warnings, "lib: unknown library 'nomath'\n");
    EXPECT_EQ(Value("{lib 1}"), "<error>");
    EXPECT_EQ(warnings, "lib: type of expr is wrong <int> (req <string>)\n");
}

TEST_F(Objects, WithContextEndsWithTheItems)
{
    // A plain object context forgets its object when its stack waits.
    EXPECT_EQ(Run("{with pos {halt} 'x'}"), "");
    // The run above stopped at halt without a warning. 'x' is read when Pass lets the thread go
    // on, so the capture starts here.
    xTest::eConsoleCapture capture;
    Pass();
    EXPECT_EQ(capture.Text(), "x: param not found\ncontext stack corrupted\n");
    // The library stays itself across a wait, and the stack's contexts are
    // balanced once the items are done.
    EXPECT_EQ(Run("{with {lib \"math\"} {halt} {put v {'abs' -3}}}"), "");
    // v gets its value in this pass, after the wait.
    Pass();
    EXPECT_EQ(Shown(), "float 3");
}

// Add(a, b = 10): a served by the typed template, b by the handler's own
// code, which a call binds through a listing.
class eHandServed : public xRix::eServer {
public:
    // The same lines serve a listing of the arguments and a real call. FunctionEx tells whether
    // Add is meant, the two Param calls describe or fill a and b, and the sum is made only if
    // PopForCall agrees.
    void RIX_Handle() override
    {
        xRix::Param("hp", hp);
        xRix::eContext call(nullptr, true);
        switch (xRix::FunctionEx("Add", &typeid(int), call)) {
        case xRix::eFunctionArgs:
        case xRix::eFunctionCall: {
            int a = 0;
            // Stays 10 when the call gives no second argument, so Add with 2 alone returns 12.
            int b = 10;
            xRix::Param("a", a);
            const xRix::eAction action = xRix::Param("b", &typeid(int), xRix::eValueInfo::ZERO);
            // The handler's own half of the exchange: a get packs the present b, which is how the
            // default becomes known, and a set takes over the caller's value.
            if (action == xRix::eActionGet)
                xRix::Pack(b, xRix::eContext::current->value);
            else if (action == xRix::eActionSet)
                xRix::Unpack(&b, *xRix::eContext::current->value);
            // The cast to eCall and the write of the result belong inside this test, because a
            // mere listing has no result to fill.
            if (call.PopForCall())
                xRix::Pack(a + b, static_cast<xRix::xRequest::eCall*>(xRix::eContext::current->request)->result);
            break;
        }
        default:
            break;
        }
    }
    int hp = 40;
};

// The same set said to be fixed: reads go through the class's index.
class eFixedHandServed : public eHandServed {
public:
    // The promise holds because RIX_Handle offers the same hp and Add whatever state the object is
    // in.
    xRix::eDeclares RIX_Declares() const override { return xRix::eDeclares::eFixed; }
};

TEST_F(Objects, CallsOfArgumentsServedByTheHandlerAndFixedClasses)
{
    const eCase cases[] = {
        {"{'Add' 2 3}", "int 5", ""},
        {"{'Add' 2}", "int 12", ""},
        {"{'Add' 1 2 3}", "<empty>", "Add: too many args (req 2)\n"},
        {"{'Add' 2 \"x\"}", "<empty>", "Add: invalid type <string> for arg 'b' (req <int>)\n"},
        {"'hp'", "int 40", ""},
        {"'hq'", "<empty>", "hq: param not found\n"},
    };
    eHandServed walked;
    eFixedHandServed indexed;
    // The two classes differ in nothing but that declaration, so equal results show that the index
    // agrees with the handler.
    for (xRix::eServer* self : {static_cast<xRix::eServer*>(&walked), static_cast<xRix::eServer*>(&indexed)})
        for (const eCase& c : cases) {
            // Done here by hand, as Value has no way to pass the object along.
            instance->Globals()[0].value = xRix::eValue();
            EXPECT_EQ(Run(string("{put v ") + c.text + "}", self), c.warning) << c.text;
            EXPECT_EQ(Shown(), c.value) << c.text;
        }
    // A set converts to the declared type, indexed as walked.
    EXPECT_EQ(Run("{put 'hp' 7.9}", &indexed), "");
    EXPECT_EQ(Run("{put 'hp' 7.9}", &walked), "");
    EXPECT_EQ(indexed.hp, walked.hp);
    // Needed beside the comparison above: if neither set had worked, both would still be 40 and
    // equal.
    EXPECT_NE(indexed.hp, 40);
}

}  // namespace
