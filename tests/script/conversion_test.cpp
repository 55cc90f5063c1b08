/*
 * Checks how boxed script values become native bools, ints, floats and strings, and what a failed
 * conversion leaves behind. xConversion::Get reports failure only by its result, while ArgGet and
 * ConvertArg also print a warning that names the atom and the argument. The error marker is a
 * value of its own that converts to no number, and the sample command sets it before it reads its
 * arguments. A console capture has to exist before the call whose warnings it reads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/conversion.h"
#include "script/error_marker.h"
#include "support/console_capture.h"

using namespace xScript;

namespace {

// The overload fixes the type that is boxed, so literals in the tests must have exactly the type
// meant: Of(2.5f) is a float, while Of(2.5) would be ambiguous and not compile.
xRix::eValue Of(bool b)
{
    xRix::eValue v;
    xRix::Pack(b, &v);
    return v;
}
xRix::eValue Of(int n)
{
    xRix::eValue v;
    xRix::Pack(n, &v);
    return v;
}
xRix::eValue Of(float f)
{
    xRix::eValue v;
    xRix::Pack(f, &v);
    return v;
}

TEST(Conversions, BetweenBoolIntAndFloat)
{
    struct eCase {
        xRix::eValue value;
        bool b;
        int i;
        float f;
    };
    // Floats are cut toward zero, so -2.9 gives -2 and not -3. 3e9 is beyond the int range and
    // gives the largest int; a plain cast would be undefined there.
    const eCase cases[] = {
        {Of(true), true, 1, 1.0f},     {Of(false), false, 0, 0.0f},  {Of(5), true, 5, 5.0f},
        {Of(0), false, 0, 0.0f},       {Of(2.9f), true, 2, 2.9f},    {Of(-2.9f), true, -2, -2.9f},
        {Of(0.0f), false, 0, 0.0f},    {Of(3e9f), true, 2147483647, 3e9f},
    };
    for (const eCase& c : cases) {
        // The bool and the int start with a value other than the expected one, so a Get that
        // returns true without writing fails the test.
        bool b = !c.b;
        int i = c.i == 7 ? 8 : 7;
        float f = c.f + 1;
        EXPECT_TRUE(xConversion::Get(&b, c.value));
        EXPECT_TRUE(xConversion::Get(&i, c.value));
        EXPECT_TRUE(xConversion::Get(&f, c.value));
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(i, c.i);
        EXPECT_EQ(f, c.f);
    }
}

TEST(Conversions, OtherTypesFailAndLeaveTheOutput)
{
    // The text "5" is not parsed as a number, and a value that was never set fails just as the
    // marker does.
    xRix::eValue text, marker, empty;
    xRix::Pack(string("5"), &text);
    SetErr(&marker);
    for (const xRix::eValue* v : {&text, &marker, &empty}) {
        bool b = true;
        int i = 42;
        float f = 4.5f;
        EXPECT_FALSE(xConversion::Get(&b, *v));
        EXPECT_FALSE(xConversion::Get(&i, *v));
        EXPECT_FALSE(xConversion::Get(&f, *v));
        EXPECT_TRUE(b);
        EXPECT_EQ(i, 42);
        EXPECT_EQ(f, 4.5f);
    }
}

TEST(ErrorMarker, SetAndTest)
{
    xRix::eValue v;
    EXPECT_FALSE(IsErr(v));
    SetErr(&v);
    EXPECT_TRUE(IsErr(v));
    EXPECT_FALSE(IsErr(Of(0)));
    // Null must be accepted and ignored; there is no result to check, only that the call returns.
    SetErr(nullptr);
}

TEST(ErrorMarker, TypedArgumentCheckWarns)
{
    class eNamed : public eAtom {
    public:
        string Name() const override { return "plus"; }
    } atom;
    xRix::eValue text;
    xRix::Pack(string("a"), &text);
    xTest::eConsoleCapture capture;
    int n = 3;
    // The last argument is the number put after "expr" in the warning: an empty one gives "expr",
    // "2" gives "expr2". It shows only on failure.
    EXPECT_FALSE(ArgGet(&n, text, atom, ""));
    EXPECT_EQ(n, 3);
    string s;
    EXPECT_FALSE(ArgGet(&s, Of(1), atom, "2"));
    EXPECT_TRUE(ArgGet(&s, text, atom, "1"));
    EXPECT_EQ(s, "a");
    EXPECT_EQ(capture.Text(),
              "plus: type of expr is wrong <string> (req <int>) (atom, 59)\n"
              "plus: type of expr2 is wrong <int> (req <string>) (atom, 59)\n");
}

// A console command as the game's are written: the result marked as none,
// then each argument converted by its number; a wrong type stops it there.
class eSetFade : public eAtom {
public:
    string Name() const override { return "setfade"; }
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // Set first, so that the early return below leaves the marker as well.
        SetErr(result);
        bool on = false;
        float seconds = 0;
        int steps = 0;
        // The count is tested first, so that begin[2] is never read from a shorter list. The chain
        // stops at the first argument that fails, which gives one warning at most.
        if (end - begin < 3 || !ConvertArg<bool>(&on, begin[0], "1") || !ConvertArg<float>(&seconds, begin[1], "2") ||
            !ConvertArg<int>(&steps, begin[2], "3"))
            return nullptr;
        // Written only once all three have converted; a failed call leaves the earlier values.
        fade = {on, seconds, steps};
        return nullptr;
    }

    struct eFade {
        bool on;
        float seconds;
        int steps;
        bool operator==(const eFade&) const = default;
    };
    // Mutable because Eval is const. The -1 values show that no call has stored anything.
    mutable eFade fade{false, -1, -1};
};

TEST(ErrorMarker, CommandArgumentsConvertByNumber)
{
    xRix::eValue text;
    xRix::Pack(string("slow"), &text);
    const struct {
        std::vector<xRix::eValue> arguments;
        eSetFade::eFade fade;
        const char* warned;
    } cases[] = {
        {{Of(1), Of(2.5f), Of(4)}, {true, 2.5f, 4}, ""},
        {{Of(0.0f), Of(3), Of(7.9f)}, {false, 3, 7}, ""},
        {{text, Of(1.0f), Of(1)}, {false, -1, -1}, "setfade: type of expr1 is wrong <string> (req <bool>) (atom, 59)\n"},
        {{Of(true), text, Of(1)}, {false, -1, -1}, "setfade: type of expr2 is wrong <string> (req <float>) (atom, 59)\n"},
        {{Of(true), Of(1), text}, {false, -1, -1}, "setfade: type of expr3 is wrong <string> (req <int>) (atom, 59)\n"},
    };
    for (const auto& c : cases) {
        eSetFade command;
        xRix::eValue result;
        xTest::eConsoleCapture capture;
        command.Eval(&result, c.arguments.data(), c.arguments.data() + c.arguments.size(), nullptr, nullptr);
        EXPECT_TRUE(IsErr(result));
        EXPECT_EQ(command.fade, c.fade);
        EXPECT_EQ(capture.Text(), c.warned);
    }
    // A string argument is taken as it is.
    eSetFade command;
    string name;
    EXPECT_TRUE(command.ConvertArg<string>(&name, text, "1"));
    EXPECT_EQ(name, "slow");
}

}  // namespace
