/*
 * Checks the ways an eTag travels as a value: through the type registry, in and out of an eValue
 * box, and to and from SDL text. Names given with capitals come out in lower case.
 */
#include "loombase/tag_value.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rix/registered_type.h"
#include "rix/type_name.h"
#include "rix/value_text.h"
#include "tests/support/sdl_text.h"
#include "support/throwing_handler.h"

namespace {

using namespace xRix;

TEST(TagValue, IsRegisteredUnderItsName)
{
    const xRegisteredType::eInfo* info = xRegisteredType::Find("eTag");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(*info->type, typeid(eTag));
    EXPECT_EQ(Typename(&typeid(eTag)), "eTag");

    eValue value;
    // ValueFromString is given no type, so the box must hold a tag before text is read into it.
    info->setDefault(&value);
    EXPECT_STREQ(ValueToString(value), "");
    ValueFromString(&value, "Blue_Team");
    EXPECT_STREQ(ValueToString(value), "blue_team");
    ValueFromString(&value, nullptr);
    EXPECT_STREQ(ValueToString(value), "");
}

TEST(TagValue, UnpackTakesATagOrAStringBox)
{
    eValue value;
    Pack(eTag("Red"), &value);
    eTag tag;
    Unpack(&tag, value);
    EXPECT_EQ(tag, eTag("red"));
    // A box holding a string is converted on the way out, lower-casing included.
    value.PackStr("Green", &typeid(string));
    Unpack(&tag, value);
    EXPECT_EQ(tag, eTag("green"));
}

TEST(TagValue, StoreWritesAnIdentifierBareAndOtherNamesQuoted)
{
    // A blank or a leading digit keeps a name from being an identifier, and an empty name would
    // leave no token at all without its quotes.
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"scout", "scout"},
        {"two words", "\"two words\""},
        {"9lives", "\"9lives\""},
        {"", "\"\""},
    };
    for (const auto& c : cases) {
        const eTag tag(c.name);
        EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { Store(w, tag, eValueInfo::ZERO); }), c.expected);
        eValue value;
        Pack(tag, &value);
        // The boxed tag must be written just as the bare one.
        EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { Store(w, value, eValueInfo::ZERO); }), c.expected);
    }
}

TEST(TagValue, LoadTakesAnIdentifierOrAString)
{
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"Scout", "scout"}, {"\"Two Words\"", "two words"}, {"\"\"", ""}};
    for (const auto& c : cases) {
        xTest::eTextReader r(c.text);
        // Starts filled, so the empty string in the last case is seen to overwrite it.
        eTag tag("before");
        Load(r.reader, &tag, eValueInfo::ZERO);
        EXPECT_EQ(tag.str(), c.expected) << c.text;
    }
}

TEST(TagValue, LoadOfAnythingElseIsAnError)
{
    for (const char* text : {"'single'", "12", "1.5"}) {
        eTag tag("kept");
        EXPECT_THAT(xTest::ErrorTextOf([&] {
                        xTest::eTextReader r(text);
                        Load(r.reader, &tag, eValueInfo::ZERO);
                    }),
                    testing::StartsWith("string or ident expected (tag_ddc, 45)"))
            << text;
        // The error comes before the tag is assigned, so the old name stays.
        EXPECT_EQ(tag.str(), "kept");
    }
}

}  // namespace
