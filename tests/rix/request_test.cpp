/*
 * Checks requests against the handler of a sample unit. Constructing a request makes it the one in
 * progress, walking the handler lets the matching declaration answer it, and destroying it ends
 * it, after which eContext::current is null again. Results land in the request or in the variables
 * passed to it. Some tests call Param or IOHandle directly, without a handler, to see the action a
 * single declaration is given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "rix/check_type.h"
#include "rix/request.h"
#include "tests/support/sdl_text.h"
#include "support/throwing_handler.h"
#include "unit_server.h"

using namespace xRix;
using namespace xRix::xRequest;
using xTest::eUnit;

namespace {

class Requests : public testing::Test {
protected:
    xTest::eThrowingHandlerGuard guard;
    eUnit unit;
};

TEST(Name, TextAndParsing)
{
    struct eCase {
        const char* text;
        size_t size;
        bool open;
        const char* back;
    };
    // A name is open when it ends in a slash or is empty, meaning a level and not a property.
    // Extra slashes make no empty parts: "/a//b/" has the two parts a and b and reads back as
    // "a/b/".
    const eCase cases[] = {
        {"", 0, true, ""}, {"a", 1, false, "a"}, {"a/b", 2, false, "a/b"}, {"a/", 1, true, "a/"},
        {"/a//b/", 2, true, "a/b/"},
    };
    for (const eCase& c : cases) {
        const eName name(c.text);
        EXPECT_EQ(name.Size(), c.size) << c.text;
        EXPECT_EQ(name.IsOpen(), c.open) << c.text;
        EXPECT_EQ(name.Text(), c.back) << c.text;
    }
}

TEST(Name, OrderAndIndices)
{
    // A name sorts before the longer names it begins.
    EXPECT_TRUE(eName("a") < eName("a/b"));
    EXPECT_TRUE(eName("a/b") < eName("a/c"));
    EXPECT_FALSE(eName("a/c") < eName("a/b"));
    eName indexed("a/b");
    indexed[1].index = 3;
    // A part without an index equals the same part with any index, while two set indices must
    // agree. Equality is therefore not transitive: 3 and 4 both equal the plain name but not each
    // other.
    EXPECT_EQ(indexed, eName("a/b"));
    eName other("a/b");
    other[1].index = 4;
    EXPECT_FALSE(indexed == other);
    EXPECT_TRUE(indexed < other);
    EXPECT_FALSE(eName("a") == eName("a/b"));
}

TEST(Name, MakeName)
{
    EXPECT_TRUE(MakeName(eName(), "", false).Empty());
    // The flag adds a part even for empty text. Without it an empty name leaves the result as it
    // was.
    const eName forced = MakeName(eName(), "", true);
    EXPECT_EQ(forced.Size(), 1u);
    EXPECT_EQ(forced[0].name, "");
    const eName made = MakeName(eName("lv/"), "x", false);
    EXPECT_EQ(made.Text(), "lv/x");
    EXPECT_FALSE(made.IsOpen());
}

TEST_F(Requests, GetFindsPropertiesAtEveryDepth)
{
    struct eCase {
        const char* path;
        const std::type_info* type;
        const char* text;
    };
    // The text of tags hides its item borders: the unit holds "a" and "b c", as the stored form
    // further down shows.
    const eCase cases[] = {
        {"hp", &typeid(int), "100"},         {"alive", &typeid(bool), "1"},
        {"name", &typeid(string), "guard"},  {"tags", &typeid(strings), "a b c"},
        {"move/speed", &typeid(float), "1.5"}, {"move/deep/depth", &typeid(int), "3"},
        {"armor/weight", &typeid(float), "2.5"}, {"secret", &typeid(int), "7"},
    };
    for (const eCase& c : cases) {
        eValue value;
        eGet get(c.path, &value, c.type);
        unit.RIX_Handle();
        EXPECT_TRUE(get.Done()) << c.path;
        EXPECT_EQ(*value.Type(), *c.type) << c.path;
        EXPECT_STREQ(ValueToString(value), c.text) << c.path;
    }
    EXPECT_EQ(eContext::current, nullptr);
}

TEST_F(Requests, GetOfAMissingPropertyIsNotDone)
{
    // These fail for different reasons: speed exists only inside move, move is a level, hp lies
    // outside move, depth has nothing below it, and the empty path names no property of the unit.
    for (const char* path : {"speed", "move", "move/hp", "nothing", "move/deep/depth/x", ""}) {
        eValue value;
        eGet get(path, &value, nullptr);
        unit.RIX_Handle();
        EXPECT_FALSE(get.Done()) << path;
        EXPECT_TRUE(value.Empty()) << path;
    }
}

TEST_F(Requests, GetReportsATypeMismatchAndStillFillsTheValue)
{
    eValue value;
    // The property's own type is printed as required and the asker's as encounted. The error is
    // thrown out of the walk, and unwinding ends the request.
    EXPECT_EQ(xTest::ErrorTextOf([&] {
                  eGet get("hp", &value, &typeid(float));
                  unit.RIX_Handle();
              }),
              "Type mismatch when get property \"hp\"\nRequired type: <int>\nEncounted type: <float> (check, 77)\n");
    // In silent mode the mismatch does not throw, so the walk goes on and the value is filled with
    // the int 100; only the flag tells of the failure.
    xCheckType::eActionScope silent(xCheckType::eSilent);
    eGet get("hp", &value, &typeid(float));
    unit.RIX_Handle();
    EXPECT_TRUE(xCheckType::IsError());
    EXPECT_STREQ(ValueToString(value), "100");
}

TEST_F(Requests, SetWritesTheField)
{
    eValue value;
    Pack(2.0f, &value);
    {
        eSet set("move/speed", &value, &typeid(float));
        unit.RIX_Handle();
        EXPECT_TRUE(set.Done());
    }
    EXPECT_EQ(unit.speed, 2.0f);
    Pack(string("knight"), &value);
    // With eExport the request also returns the written value as text.
    eSet set("name", &value, nullptr, eExport);
    unit.RIX_Handle();
    EXPECT_EQ(unit.name, "knight");
    EXPECT_EQ(set.text, "knight");
}

TEST_F(Requests, TypeAndObjectQueries)
{
    eTypeQuery query("move/deep/depth");
    unit.RIX_Handle();
    EXPECT_TRUE(query.Done());
    EXPECT_EQ(*query.type, typeid(int));

    eObjectQuery object("hp", false);
    unit.RIX_Handle();
    EXPECT_FALSE(object.Done());  // hp is no object reference
}

TEST_F(Requests, NameListingHoldsEveryPropertyInOrder)
{
    eNames names;
    {
        eNameList list(names);
        unit.RIX_Handle();
    }
    strings texts;
    for (const eName& name : names)
        texts.push_back(name.Text());
    // The names come out sorted, not in the order of declaration: hp is declared first but stands
    // third. raw is stored by eStoreAll below yet is not listed here.
    EXPECT_EQ(texts, (strings{"alive", "armor/weight", "hp", "move/deep/depth", "move/speed", "name", "secret",
                              "tags"}));
}

TEST_F(Requests, ValueListingAndSetting)
{
    eProperties list;
    {
        eValueList listing(list, eExport);
        unit.RIX_Handle();
    }
    ASSERT_EQ(list.size(), 8u);
    // Unlike the names, the values keep the order in which the handler declares them, and the
    // fixed positions 0, 4 and 6 depend on it.
    EXPECT_EQ(list[0].name.Text(), "hp");
    EXPECT_EQ(list[0].text, "100");
    EXPECT_EQ(list[6].name.Text(), "move/deep/depth");
    EXPECT_FALSE(list[4].value.info.Flag(eValueInfo::eStored));  // secret keeps its description

    Pack(5, &list[0].value);
    Pack(9, &list[6].value);
    // Only the entries passed in are written, so the setting can cover part of a listing.
    eProperties only{list[0], list[6]};
    {
        eValueSet setting(only);
        unit.RIX_Handle();
    }
    EXPECT_EQ(unit.hp, 5);
    EXPECT_EQ(unit.depth, 9);
}

TEST_F(Requests, FunctionNamesArgumentsAndCalls)
{
    eNames names;
    {
        // The kind makes the same walk gather functions in place of properties.
        eNameList list(names, eKindFunctionNameList);
        unit.RIX_Handle();
    }
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names.begin()->Text(), "Heal");

    eProperties arguments;
    {
        eArgList listing("Heal", arguments);
        unit.RIX_Handle();
        EXPECT_TRUE(listing.Done());
        // For a function, the type found is that of its result.
        EXPECT_EQ(*listing.type, typeid(int));
    }
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(arguments[0].name.Text(), "amount");
    EXPECT_EQ(arguments[0].text, "10");

    Pack(25, &arguments[0].value);
    eValue result;
    {
        // The listed arguments are handed back with amount changed from 10 to 25, so hp goes from
        // 100 to 125, and the result holds the new hp.
        eCall call("Heal", &typeid(int), arguments, &result);
        unit.RIX_Handle();
        EXPECT_TRUE(call.Done());
    }
    EXPECT_EQ(unit.hp, 125);
    EXPECT_STREQ(ValueToString(result), "125");
    EXPECT_EQ(eContext::current, nullptr);

    {
        eCallObject call("Heal", nullptr);
        unit.RIX_Handle();
        EXPECT_TRUE(call.Done());
    }
    EXPECT_EQ(unit.hp, 0);
}

TEST_F(Requests, CallChecksTheResultType)
{
    eProperties arguments;
    eValue result;
    EXPECT_EQ(xTest::ErrorTextOf([&] {
                  eCall call("Heal", &typeid(float), arguments, &result);
                  unit.RIX_Handle();
              }),
              "Type mismatch when calling function \"Heal\"\nRequired type: <int>\nEncounted type: <float> (check, "
              "77)\n");
    // The mismatch left the walk by an exception, and the request must still have been taken off
    // as the stack unwound.
    EXPECT_EQ(eContext::current, nullptr);
}

// Returns what storing one part writes. The outcome is copied while the request is still alive,
// and without withName only the bare value is written.
std::string StoredPart(eUnit& unit, const char* target, bool withName, bool* done = nullptr)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) {
        eStorePart store(target, w, withName);
        unit.RIX_Handle();
        if (done)
            *done = store.Done();
    });
}

TEST_F(Requests, StorePartsAndStoreAll)
{
    // Starts as true so that the false expected for a whole level must really have been written.
    bool done = true;
    // Addressing the level writes its own speed but not the nested deep level, and the request
    // does not count as done. Addressing move/speed gives the same text and is done.
    EXPECT_EQ(StoredPart(unit, "move/", true, &done), "{move\r\n\t {speed 1.5}\r\n}\r\n");
    EXPECT_FALSE(done);
    EXPECT_EQ(StoredPart(unit, "move/speed", true, &done), "{move\r\n\t {speed 1.5}\r\n}\r\n");
    EXPECT_TRUE(done);
    EXPECT_EQ(StoredPart(unit, "hp", false), "100");
    // Storing by address writes secret although its description is not marked as stored; the full
    // store below leaves it out.
    EXPECT_EQ(StoredPart(unit, "secret", true), "{secret 7}\r\n");

    const std::string all = xTest::Written([&](xIo::xSdl::eWriter& w) {
        eStoreAll store(w);
        unit.RIX_Handle();
    });
    EXPECT_EQ(all,
              "{hp 100}\r\n{alive}\r\n{name guard}\r\n{tags \"a\" \"b c\"}\r\n{move\r\n\t {speed 1.5}\r\n\t{deep\r\n"
              "\t\t {depth 3}\r\n\t}\r\n}\r\n{armor\r\n\t {weight 2.5}\r\n}\r\n{raw 42}\r\n");
}

TEST_F(Requests, LoadOneReadsTheAddressedProperty)
{
    // The text holds only the value, with no name or braces, because the target already says where
    // it goes.
    xTest::eTextReader r("7.5");
    {
        eLoadOne load("move/speed", r.reader);
        unit.RIX_Handle();
        EXPECT_TRUE(load.Done());
    }
    EXPECT_EQ(unit.speed, 7.5f);
    xTest::eTextReader raw("13");
    eLoadOne load("raw", raw.reader);
    unit.RIX_Handle();
    EXPECT_EQ(unit.raw, 13);
}

TEST_F(Requests, SecondDeclarationOfAnAnsweredNameGetsNothing)
{
    eValue value;
    eGet get("hp", &value, nullptr);
    EXPECT_EQ(Param("hp", &typeid(int), eValueInfo::ZERO), eActionGet);
    // The first declaration finished the request, so a later one with the same name cannot
    // overwrite the answer.
    EXPECT_EQ(Param("hp", &typeid(int), eValueInfo::ZERO), eActionNone);
}

// A declaration answers a get or set only when its whole name is the
// target's: neither a name that begins the other nor a target holding a zero
// byte after the declared text.
TEST_F(Requests, DeclaredNameMatchesTheWholeTarget)
{
    struct eCase {
        string target;
        const char* declared;
        bool matches;
    };
    const eCase cases[] = {
        {"hp", "hp", true},   {"hp", "h", false},   {"hp", "hpx", false}, {"hpx", "hp", false},
        {"h", "hp", false},   {"hp", "", false},    {"hp", "hq", false},  {string("hp\0x", 4), "hp", false},
    };
    for (const eCase& c : cases) {
        eName target;
        // Pushed as one part with its full length, because parsing a plain character pointer would
        // end at the zero byte. The name is then closed so that it stands for a property and not a
        // level.
        target.Push(c.target);
        target.SetOpen(false);
        eValue value;
        {
            // The scope ends the get before the set for the same target begins.
            eGet get(target, &value, nullptr);
            EXPECT_EQ(Param(c.declared, &typeid(int), eValueInfo::ZERO), c.matches ? eActionGet : eActionNone)
                << c.declared;
            EXPECT_EQ(get.Done(), c.matches) << c.declared;
        }
        eSet set(target, &value, nullptr);
        EXPECT_EQ(Param(c.declared, &typeid(int), eValueInfo::ZERO), c.matches ? eActionSet : eActionNone)
            << c.declared;
        EXPECT_EQ(set.Done(), c.matches) << c.declared;
    }
}

TEST_F(Requests, EmptyDeclaredNameMatchesOnlyAtTheTargetsDepth)
{
    eValue value;
    {
        eGet get("a", &value, nullptr);
        // At the top level an empty declared name has the depth of the empty target, but "a" lies
        // one part deeper.
        EXPECT_EQ(Param("", &typeid(int), eValueInfo::ZERO), eActionNone);
    }
    eGet get("", &value, nullptr);
    EXPECT_EQ(Param("", &typeid(int), eValueInfo::ZERO), eActionGet);
}

TEST_F(Requests, IOHandleOutsideAnyRequest)
{
    EXPECT_EQ(IOHandle("raw", true), eActionNone);
}

// A handler walked with no request in progress (as a server may walk
// itself) declares everything and serves nothing.
TEST_F(Requests, AWalkOutsideAnyRequestServesNothing)
{
    ASSERT_EQ(eContext::current, nullptr);
    unit.RIX_Handle();
    EXPECT_EQ(Param("hp", &typeid(int), eValueInfo::ZERO), eActionNone);
    int hp = 5;
    EXPECT_EQ(Param("hp", hp), 0u);
    // as_const selects the form for values that can be read but not written, which reports its
    // result as a plain yes or no.
    EXPECT_FALSE(Param("hp", std::as_const(hp)));
    ParamDummy(false);
    EXPECT_EQ(hp, 5);
    EXPECT_EQ(unit.hp, 100);
    EXPECT_EQ(eContext::current, nullptr);
}

}  // namespace
