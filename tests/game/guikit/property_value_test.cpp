// Property values: the converting copy, comparison, names and stream form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "game/guikit/guikit_property_value.h"

namespace {

using GUI::PropertyValue;

// One row of the table below: the source is assigned to a copy of the destination, and the result
// has to match expected in tag as well as in value.
struct Conversion {
    PropertyValue destination;
    PropertyValue source;
    PropertyValue expected;
};

PropertyValue Int(int32_t v) { return PropertyValue::Int(v); }
PropertyValue Bool(bool v) { return PropertyValue::Bool(v); }
PropertyValue Float(float v) { return PropertyValue::Float(v); }
PropertyValue Text(const char* v) { return PropertyValue::String(v); }

// Text is read as far as it makes a number: "12abc" gives 12, "3e" gives 3 and "abc" gives 0.
// Numbers too large for an int stop at its limits, and floats are cut towards zero, so -2.9 gives
// -2. NaN becomes 0, even when spelled out as text.
TEST(PropertyValue, AssignConvertsToTheDestinationsType)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The int rows start from 7, which no conversion here yields, so a destination left untouched
    // shows up. The one row that expects 7 has an empty source, which must change nothing; an
    // empty destination instead takes over the source's type.
    const Conversion cases[] = {
        {Int(7), Text("12abc"), Int(12)},
        {Int(7), Text("abc"), Int(0)},
        {Int(7), Text("  -42 x"), Int(-42)},
        {Int(7), Text("99999999999"), Int(std::numeric_limits<int32_t>::max())},
        {Int(7), Text("-99999999999"), Int(std::numeric_limits<int32_t>::min())},
        {Int(7), Float(2.9f), Int(2)},
        {Int(7), Float(-2.9f), Int(-2)},
        {Int(7), Float(1e20f), Int(std::numeric_limits<int32_t>::max())},
        {Int(7), Float(-1e20f), Int(std::numeric_limits<int32_t>::min())},
        {Int(7), Float(nan), Int(0)},
        {Int(7), Bool(true), Int(1)},
        {Bool(true), Int(0), Bool(false)},
        {Bool(false), Int(7), Bool(true)},
        {Bool(true), Float(0.0000005f), Bool(false)},
        {Bool(false), Float(0.5f), Bool(true)},
        {Bool(false), Text("YES"), Bool(true)},
        {Bool(true), Text("2"), Bool(false)},
        {Float(1.0f), Text("1.5e2xyz"), Float(150.0f)},
        {Float(1.0f), Text("nan"), Float(0.0f)},
        {Float(1.0f), Text(".5"), Float(0.5f)},
        {Float(1.0f), Text("3e"), Float(3.0f)},
        {Float(1.0f), Int(-3), Float(-3.0f)},
        {Float(1.0f), Bool(true), Float(1.0f)},
        {Text("x"), Bool(true), Text("true")},
        {Text("x"), Float(1.5f), Text("1.50000000")},
        {Text("x"), Int(-12), Text("-12")},
        {Int(7), PropertyValue(), Int(7)},
        {PropertyValue(), Text("a"), Text("a")},
    };
    for (const Conversion& c : cases) {
        // Assign writes in place, so it works on a copy and the row stays whole for the failure
        // message.
        PropertyValue value = c.destination;
        GUI::Assign(value, c.source);
        // Typed values stream with a leading space of their own, hence none after the words of the
        // message.
        EXPECT_TRUE(GUI::IsEqual(value, c.expected))
            << "from" << c.source << " into" << c.destination << " gave" << value;
    }
}

TEST(PropertyValue, EqualityWantsTheSameTag)
{
    // These two convert into each other, yet their tags differ, so they are not equal.
    EXPECT_FALSE(GUI::IsEqual(Int(1), Bool(true)));
    EXPECT_TRUE(GUI::IsEqual(PropertyValue(), PropertyValue()));
    EXPECT_TRUE(GUI::IsEqual(Text("a"), Text("a")));
    EXPECT_FALSE(GUI::IsEqual(Text("a"), Text("b")));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN differs even from itself, so floats must be compared as numbers and not by their bytes.
    EXPECT_FALSE(GUI::IsEqual(Float(nan), Float(nan)));
    EXPECT_TRUE(GUI::IsEqual(Float(0.25f), Float(0.25f)));
}

TEST(PropertyValue, TypeNamesAndStreamForm)
{
    const std::pair<PropertyValue, const char*> names[] = {
        {PropertyValue(), "EmptyType"}, {Int(1), "int"}, {Bool(true), "bool"}, {Float(1), "float"}, {Text(""), "string"}};
    for (const auto& [value, name] : names)
        EXPECT_STREQ(GUI::GetTypeName(value), name);

    // The empty value streams as "Unknown Type" with no leading space, although its type name is
    // "EmptyType"; bools stream as 1 and 0, not as words.
    const std::pair<PropertyValue, const char*> forms[] = {{Int(5), " int 5"},
                                                           {Bool(true), " bool 1"},
                                                           {Bool(false), " bool 0"},
                                                           {Float(1.5f), " float 1.5"},
                                                           {Text("abc"), " string abc"},
                                                           {PropertyValue(), "Unknown Type"}};
    for (const auto& [value, form] : forms) {
        // A new stream for each form keeps earlier output out of the comparison.
        std::ostringstream out;
        out << value;
        EXPECT_EQ(out.str(), form);
    }
    EXPECT_TRUE(GUI::IsEqual(PropertyValue::Empty(), PropertyValue()));
}

TEST(PropertyValueDeathTest, AnUnknownTagIsFatal)
{
    // In this style the child process runs the test again from its start instead of going on from
    // a bare fork, which holds up when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PropertyValue odd;
    // The tag is set by hand, since the factories used above give known tags only.
    odd.type = 9;
    // The exit happens in the child, so the test goes on to the streaming check. Both the exit
    // code and the text on stderr have to match.
    EXPECT_EXIT(GUI::GetTypeName(odd), testing::ExitedWithCode(1), "Wrong value type!");
    std::ostringstream out;
    EXPECT_EXIT(out << odd, testing::ExitedWithCode(1), "Streaming error!");
}

}  // namespace
