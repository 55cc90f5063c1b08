/*
 * Checks how a Node stores typed values and text attributes, and how each answers a bad request.
 * Values are kept in order, may share a name, and are read by index or name; a wrong type or an
 * empty name throws, and the tests compare the full message that Thrown returns. Attributes are
 * held as text and converted on reading, so a bad read gives a fallback instead of an exception.
 * Each test builds its own nodes, but steps within a test build on earlier ones, so the expected
 * indices and counts depend on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/xml/xml_exceptions.h"
#include "game/xml/xml_node.h"
#include "tests/game/xml/xml_fixture.h"

namespace {

using DXML::Node;
using xmlTest::Thrown;

TEST(XmlValues, GettersCheckIndexThenTypeAndDefaultsAnswerOnlyAbsence)
{
    Node unit("Unit");
    unit.AddFloat("hp", 40.5f);
    unit.AddInt("armor", 3);
    unit.AddInt("armor", 4);
    unit.AddString("kind", "archer");
    unit.AddIPoint2("cell", {2, -3});
    // Two values are named "armor"; a read by name answers with the first one added, 3.
    EXPECT_EQ(unit.GetInt("armor"), 3);
    EXPECT_EQ(unit.GetInt("speed", 7), 7);
    EXPECT_EQ(unit.GetString("name", "none"), "none");
    // Values that share a name still take an index each: hp is 0, the armors are 1 and 2, kind is
    // 3 and cell is 4.
    EXPECT_EQ(unit.GetString(3), "archer");
    EXPECT_EQ(unit.GetIPoint2("cell"), (DXML::IPoint2{2, -3}));
    EXPECT_EQ(Thrown<DXML::EInvalidType>([&] { unit.GetInt("hp"); }),
              "DXML::Node(Unit)->GetInt(): 'hp' with type [int] but value type is [float]");
    // The default stands in for a missing value only. "hp" exists as a float, so the read throws
    // just as it does without a default.
    EXPECT_EQ(Thrown<DXML::EInvalidType>([&] { unit.GetInt("hp", 1); }),
              "DXML::Node(Unit)->GetInt(): 'hp' with type [int] but value type is [float]");
    EXPECT_EQ(Thrown<DXML::EValueNotFound>([&] { unit.GetString("name"); }),
              "DXML::Node(Unit)->GetString(): cannot find value 'name'");
    // With five values the last valid index is 4, so 5 is the first one refused.
    EXPECT_EQ(Thrown<DXML::EInvalidArgument>([&] { unit.GetFloat(5); }),
              "DXML::Node(Unit)->GetFloat(): Invalid index 5 (container.count=5)");
    EXPECT_EQ(Thrown<DXML::EInvalidArgument>([&] { unit.GetBool(""); }),
              "DXML::Node(Unit)->GetBool(): value name must be non-empty string");
    EXPECT_EQ(Thrown<DXML::EInvalidArgument>([&] { unit.AddRect("", {}); }),
              "DXML::Node(Unit)->AddRect(): value name must be non-empty string");
    EXPECT_EQ(unit.GetValueType("cell"), DXML::TYPE_IPOINT2);
    // Unlike the getters, these two queries answer a bad index with -1 or an empty name and do not
    // throw.
    EXPECT_EQ(unit.GetValueType(9), -1);
    EXPECT_EQ(unit.GetValueName(9), "");
    EXPECT_EQ(unit.ValueCount(), 5);
}

TEST(XmlValues, AnUntypedValueIsNamedUndefined)
{
    Node node("N");
    DXML::Value untyped;
    untyped.SetName("x");
    // The expected text is a std::string so that contents are compared, even if what() returns a
    // plain character pointer.
    EXPECT_EQ(DXML::EInvalidType(node, untyped, DXML::TYPE_INT, "GetInt").what(),
              std::string("DXML::Node(N)->GetInt(): 'x' with type [int] but value type is [<undefined>]"));
}

TEST(XmlValues, SetValueReplacesOnlyTheSameType)
{
    Node node("N");
    node.AddString("s", "old");
    DXML::Value record;
    record.SetName("s");
    record.SetInt(5);
    // The node holds "s" as a string while the record now carries an int, so the call throws and
    // the old text must survive it.
    EXPECT_EQ(Thrown<DXML::EInvalidType>([&] { node.SetValue(record); }),
              "DXML::Node(N)->SetValue(): 's' with type [int] but value type is [string]");
    EXPECT_EQ(node.GetString("s"), "old");
    record.SetString("new");
    node.SetValue(record);
    EXPECT_EQ(node.GetString("s"), "new");
    // The record keeps its text under a new name. Nothing in the node is called "t", so the value
    // is added and the count goes from 1 to 2.
    record.SetName("t");
    node.SetValue(record);
    EXPECT_EQ(node.ValueCount(), 2);

    // A null pointer with size 0 is accepted and stores an empty array, which lands at index 2
    // after "s" and "t".
    node.SetByteArray("bytes", nullptr, 0);
    EXPECT_TRUE(node.GetByteArray(2).empty());
    const uint8_t data[] = {9, 8};
    // The second call replaces the array in place, so index 2 now reads back 9, 8.
    node.SetByteArray("bytes", data, 2);
    EXPECT_EQ(node.GetByteArray(2), (DXML::ByteArray{9, 8}));
    EXPECT_EQ(Thrown<DXML::EInvalidType>([&] { node.SetByteArray("s", data, 2); }),
              "DXML::Node(N)->SetByteArray(): 's' with type [ByteArray] but value type is [string]");
}

TEST(XmlValues, ListsKeepOrderAndStopAtAForeignType)
{
    Node node("N");
    const int32_t numbers[] = {4, 5, 6};
    node.SaveList("n", numbers, 3, false);
    node.AddInt("other", 9);
    std::vector<int32_t> read;
    node.LoadList("n", read);
    EXPECT_EQ(read, (std::vector<int32_t>{4, 5, 6}));

    Node mixed("Mixed");
    mixed.AddString("item", "a");
    mixed.AddInt("item", 1);
    mixed.AddString("item", "b");
    std::vector<string> texts{"stale"};
    // Loading drops the "stale" entry, stores "a", then throws at the int. What was read before
    // the error stays in the vector, and "b" is not reached.
    EXPECT_EQ(Thrown<DXML::EInvalidType>([&] { mixed.LoadList("item", texts); }),
              "DXML::Node(Mixed)->LoadList(): 'item' with type [string] but value type is [int]");
    EXPECT_EQ(texts, (std::vector<string>{"a"}));

    std::vector<string> values{"kept"};
    Node strings("S");
    strings.AddString("a", "x");
    strings.AddString("b", "");
    strings.AddString("c", "y");
    // This call appends to what the vector holds, where LoadList replaces it, and it leaves out
    // the empty text of "b".
    DXML::GetStringValues(strings, values);
    EXPECT_EQ(values, (std::vector<string>{"kept", "x", "y"}));

    node.AddNode("Child");
    node.SetOrAddAttr("a", 1);
    // A vector of bool packs its elements and has no plain bool array to point at, so it is handed
    // over whole, not as pointer and count.
    const std::vector<bool> bits{true, false, true};
    // With true as the last argument, the child node and the attribute added just above are gone
    // after the save.
    node.SaveList("b", bits, true);
    EXPECT_EQ(node.GetNodeCount() + node.GetAttrCount(), 0);
    std::vector<bool> back;
    node.LoadList("b", back);
    EXPECT_EQ(back, bits);
}

TEST(XmlValues, AttributesConvertTextsAndNeverThrowOnReads)
{
    Node node("N");
    node.SetOrAddAttr("f", 0.25f);
    EXPECT_EQ(node.GetAttrString(0), "0.25000000");
    EXPECT_FLOAT_EQ(node.GetAttrFloat("f", 1.0f), 0.25f);
    // Setting an existing name overwrites its text even when the new value is an int and the old
    // one was a float, so the count stays 1.
    node.SetOrAddAttr("f", 3);
    EXPECT_EQ(node.GetAttrString("f", ""), "3");
    EXPECT_EQ(node.GetAttrCount(), 1);

    struct Case {
        const char* text;
        bool value;
    } bools[] = {{"Yes", true}, {"TRUE", true}, {"1", true}, {"y", false}, {"on", false}, {"2", false}};
    for (const Case& c : bools) {
        node.SetOrAddAttr("b", c.text);
        // The default is the opposite of the expected answer, so a read that fell back to it would
        // fail. An unrecognised text such as "on" therefore means false, not the default.
        EXPECT_EQ(node.GetAttrBool("b", !c.value), c.value) << c.text;
    }

    EXPECT_EQ(node.GetAttrInt("missing", 7), 7);
    node.AddAttrString("word", "abc");
    // The default covers a missing attribute only: a text without a leading number reads as 0, and
    // "12x" below reads as 12.
    EXPECT_EQ(node.GetAttrInt("word", 7), 0);
    node.AddAttrString("num", "12x");
    EXPECT_EQ(node.GetAttrInt("num", 7), 12);
    // An empty name counts as absent here, whereas the value getters throw for it.
    EXPECT_EQ(node.GetAttrInt("", 7), 7);

    const int count = node.GetAttrCount();
    // The index equal to the count is one past the end; writing there changes nothing and reading
    // there gives an empty text.
    node.SetAttrString(count, "ignored");
    EXPECT_EQ(node.GetAttrCount(), count);
    EXPECT_EQ(node.GetAttrString(count), "");
    EXPECT_EQ(Thrown<DXML::EInvalidArgument>([&] { node.SetOrAddAttr("", 1); }),
              "DXML::Node(N)->SetOrAddAttr(): non-empty name expected while set attribute");
    EXPECT_EQ(Thrown<DXML::EInvalidArgument>([&] { node.AddAttrInt("", 1); }),
              "DXML::Node(N)->AddAttrString(): non-empty name expected while set attribute");
    node.AddAttrBool("twice", true);
    // Adding under a name already in use does not replace the first entry as SetOrAddAttr would,
    // so the read by name still gives "true".
    node.AddAttrBool("twice", false);
    EXPECT_EQ(node.GetAttrString("twice", ""), "true");
}

} // namespace
