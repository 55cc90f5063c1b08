/*
 * Checks the table of value types that boxes rely on for text conversion, storing, loading and
 * defaults. A box carries its type, and that type selects the converter, so many tests first pack
 * an empty box of a type and then fill it from text or a reader. Types outside the table, or in it
 * without converters, have their own defined results. The table lasts for the whole process, so
 * tests that add to it use types of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "base/color.h"
#include "base/point2.h"
#include "io/buffer_stream.h"
#include "io/name.h"
#include "rix/accessors.h"
#include "rix/check_type.h"
#include "rix/entry.h"
#include "rix/registered_type.h"
#include "rix/type_name.h"
#include "rix/value_boxed.h"
#include "rix/value_pack.h"
#include "rix/value_text.h"
#include "tests/support/sdl_text.h"
#include "support/throwing_handler.h"

// A type registered without converters, named as a script or message shows
// it.
struct eNoTextType {};

using namespace xRix;
using xIo::xSdl::eReader;
using xIo::xSdl::eWriter;

namespace {

// The value read back from a text, in a box of the given type.
eValue FromText(const std::type_info* type, const char* text)
{
    eValue v;
    // Gives the box a type and no bytes. ValueFromString picks its converter by that type, so this
    // has to come first.
    v.Pack(nullptr, type, 0);
    ValueFromString(&v, text);
    return v;
}

TEST(RegisteredType, TheNineTypesInOrder)
{
    const char* names[] = {"bool", "int", "float", "string", "eResourceName", "eFileName", "ePoint2",
                           "eRGBAColor", "strings"};
    for (const char* name : names) {
        const xRegisteredType::eInfo* info = xRegisteredType::Find(name);
        ASSERT_NE(info, nullptr) << name;
        // Looking up by name and by type must lead to the same record, not to two equal ones.
        EXPECT_EQ(xRegisteredType::Find(info->type), info);
        EXPECT_TRUE(info->fromText && info->toText && info->store && info->load && info->setDefault);
    }
    EXPECT_EQ(xRegisteredType::Find("Int"), nullptr);
    // double is left unregistered, and the tests below use it as their example of an unknown type.
    EXPECT_EQ(xRegisteredType::Find(&typeid(double)), nullptr);
}

TEST(RegisteredType, TextRoundTripsOfEveryType)
{
    xTest::eThrowingHandlerGuard guard;
    struct eCase {
        const std::type_info* type;
        const char* text;
        const char* back;
    };
    // The last column differs where text is normalised: 0x10 comes back as 16, 0.123456 is rounded
    // to 0.1235, names turn to lower case with forward slashes, and the double space in "a  b c"
    // makes no empty item.
    const eCase cases[] = {
        {&typeid(bool), "1", "1"},
        {&typeid(bool), "0", "0"},
        {&typeid(int), "-42", "-42"},
        {&typeid(int), "0x10", "16"},
        {&typeid(float), "2.5", "2.5"},
        {&typeid(float), "0.123456", "0.1235"},
        {&typeid(string), "a b", "a b"},
        {&typeid(xIo::eResourceName), "Set\\Units.SET", "set/units.set"},
        {&typeid(xIo::eFileName), "C:\\Dir", "c:/dir"},
        {&typeid(ePoint2Generic<int>), "3 -4", "3 -4"},
        {&typeid(eRGBAColor), "red", "red"},
        {&typeid(eRGBAColor), "0x12345678", "0x12345678"},
        {&typeid(strings), "a  b c", "a b c"},
    };
    for (const eCase& c : cases) {
        const eValue v = FromText(c.type, c.text);
        // Stops the test here, since the next line dereferences the type.
        ASSERT_NE(v.Type(), nullptr);
        EXPECT_EQ(*v.Type(), *c.type) << c.text;
        EXPECT_STREQ(ValueToString(v), c.back) << c.text;
    }
}

TEST(RegisteredType, BoxedFieldsComeBackUnchanged)
{
    xTest::eThrowingHandlerGuard guard;
    float f = 0;
    Unpack(&f, FromText(&typeid(float), "1.00001"));
    // The rounding seen in text must not reach the number. The float nearest 1.00001 is about
    // 1.0000100136, so a value cut to 1 would miss by slightly more than the tolerance and fail.
    EXPECT_NEAR(f, 1.00001f, 1e-5);
    ePoint2Generic<int> p;
    Unpack(&p, Boxed(ePoint2Generic<int>{5, 6}));
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);
    eRGBAColor c;
    Unpack(&c, Boxed(xColors::CYAN));
    EXPECT_EQ(c, xColors::CYAN);
    strings list;
    // The empty item survives boxing, although a list read from space-separated text cannot have
    // one.
    Unpack(&list, Boxed(strings{"x", "", "long text"}));
    EXPECT_EQ(list, (strings{"x", "", "long text"}));
    xIo::eResourceName name;
    Unpack(&name, Boxed(xIo::eResourceName("A\\B")));
    EXPECT_EQ(name, "a/b");
}

TEST(RegisteredType, DefaultsAreZero)
{
    for (const char* name : {"bool", "int", "float", "string", "ePoint2", "eRGBAColor", "strings"}) {
        const xRegisteredType::eInfo* info = xRegisteredType::Find(name);
        eValue v;
        // The box starts without a type, so setDefault must supply both the type and the value.
        info->setDefault(&v);
        EXPECT_EQ(*v.Type(), *info->type) << name;
        const char* text = ValueToString(v);
        // Accepts the zero spelling of each kind: "0" for bool, int and float, empty for string
        // and strings, "0 0" for the point and eight zero digits for the colour.
        EXPECT_TRUE(string(text) == "0" || string(text) == "" || string(text) == "0 0" ||
                    string(text) == "0x00000000") << name << ": " << text;
    }
}

// What each type stores, and what that text loads back as.
TEST(RegisteredType, StoredFormsLoadBack)
{
    xTest::eThrowingHandlerGuard guard;
    struct eCase {
        eValue value;
        const char* stored;
    };
    // True is stored as the bare name and false needs an explicit 0. Text with a space or slash is
    // quoted, and list items are quoted one by one. The colour 1, 2, 3, 4 has its fourth part in
    // the top byte, giving 0x04010203, written without the leading zero.
    const eCase cases[] = {
        {Boxed(true), "{v}"},
        {Boxed(false), "{v 0}"},
        {Boxed(12), "{v 12}"},
        {Boxed(1.5f), "{v 1.5}"},
        {Boxed(string("plain")), "{v plain}"},
        {Boxed(string("two words")), "{v \"two words\"}"},
        {Boxed(xIo::eResourceName("a/b")), "{v \"a/b\"}"},
        {Boxed(ePoint2Generic<int>{1, -2}), "{v 1 -2}"},
        {Boxed(eRGBAColor(1, 2, 3, 4)), "{v 0x4010203}"},
        {Boxed(strings{"a", "b c"}), "{v \"a\" \"b c\"}"},
    };
    for (const eCase& c : cases) {
        const string text = xTest::Written([&](eWriter& w) {
            // Store writes only the value, so the block and its name are written around it here
            // and read off again in the same order below.
            w << xIo::xSdl::begb << xIo::xSdl::ident("v");
            Store(w, c.value, eValueInfo::ZERO);
            w << xIo::xSdl::endb;
        });
        EXPECT_EQ(text, c.stored);
        xTest::eTextReader r(text);
        r.reader >> xIo::xSdl::begb;
        r.reader.GetIdent(false);
        eValue back;
        // Load chooses how to read by the type already in the box, as the text itself does not
        // name one.
        back.Pack(nullptr, c.value.Type(), 0);
        Load(r.reader, &back, eValueInfo::ZERO);
        r.reader >> xIo::xSdl::endb;
        EXPECT_EQ(back, c.value) << c.stored;
    }
}

TEST(RegisteredType, IntTextFollowsTheValuesOwnDescription)
{
    eValue v = Boxed(255);
    EXPECT_STREQ(ValueToString(v), "255");
    // The flag belongs to this value's description, so the same 255 turns into 0xff without any
    // change to the type's record.
    v.info.SetFlag(eValueInfo::eAltText, true);
    EXPECT_STREQ(ValueToString(v), "0xff");
}

TEST(RegisteredType, UnregisteredTypes)
{
    eValue v = Boxed(2.0);
    EXPECT_EQ(xTest::ErrorTextOf([&] { ValueToString(v); }),
              "RIX::ToString(): unregistered type <double> (check, 77)\n");
    EXPECT_EQ(xTest::ErrorTextOf([&] { ValueFromString(&v, "1"); }),
              "RIX::FromString(): unregistered type <double> (check, 77)\n");
    // The failed conversion left the box without its old type, which is why it is packed again
    // before the store is tried.
    EXPECT_EQ(*v.Type(), typeid(void));
    v = Boxed(2.0);
    EXPECT_EQ(xTest::ErrorTextOf([&] { xTest::Written([&](eWriter& w) { Store(w, v, eValueInfo::ZERO); }); }),
              "xRix::Store<eValue>(): unregistered type <double> (check, 77)\n");
    xTest::eTextReader r("1");
    // The reader adds its position to the text.
    EXPECT_THAT(xTest::ErrorTextOf([&] { Load(r.reader, &v, eValueInfo::ZERO); }),
                testing::StartsWith("xRix::Load<eValue>(): unregistered type <double> (check, 77)\n"));
    string text = "kept";
    Export(v, &text, eValueInfo::ZERO);
    // Exporting an unregistered type leaves the caller's text alone and does not clear it.
    EXPECT_EQ(text, "kept");
}

TEST(RegisteredType, RegisteringTwiceIsReportedAndKeepsBothRecords)
{
    // A local type is distinct from every other, so this registration cannot disturb the built-in
    // records.
    struct eTwice {};
    auto add = [] { xRegisteredType::Add(&typeid(eTwice), nullptr, nullptr, nullptr, nullptr, nullptr); };
    add();
    const xRegisteredType::eInfo* first = xRegisteredType::Find(&typeid(eTwice));
    EXPECT_EQ(xTest::ErrorTextOf(add), "Type already registered (type_registration, 48)\n");
    EXPECT_EQ(xRegisteredType::Find(&typeid(eTwice)), first);
    // Registered without a to-text converter: the type's readable name.
    eValue v;
    v.Pack(nullptr, &typeid(eTwice), 0);
    EXPECT_EQ(string(ValueToString(v)), Typename(&typeid(eTwice)));
}

TEST(RegisteredType, ConverterOfAnotherTypeReportsTheMismatch)
{
    eValue v = Boxed(1.5f);
    // The message puts the type in the box under "Required" and the converter's own type under
    // "Encounted".
    EXPECT_EQ(xTest::ErrorTextOf([&] { xRegisteredType::Find("int")->toText(v); }),
              "Type mismatch when Unpack\nRequired type: <float>\nEncounted type: <int> (check, 77)\n");
}

TEST(RegisteredType, TypeWithoutATextConverterShowsItsReadableName)
{
    // The static initialiser runs once per process, so repeating the test does not register the
    // type a second time.
    static const bool added = [] {
        xRegisteredType::Add(&typeid(eNoTextType), nullptr, nullptr, nullptr, nullptr, nullptr);
        return true;
    }();
    ASSERT_TRUE(added);
    eValue v;
    v.Pack(nullptr, &typeid(eNoTextType), 0);
    // The type is declared outside the unnamed namespace, so its readable name has no prefix.
    EXPECT_STREQ(ValueToString(v), "eNoTextType");
}

// Bytes from a stream are packed only when they are a value of the type;
// refused ones are reported and leave the value as it was.
TEST(RegisteredType, ValueFromStreamRefusesBytesOfNoValue)
{
    struct eCase {
        const std::type_info* type;
        std::string bytes;
        bool packed;
    };
    // A bool is exactly one byte, 0 or 1. Strings and names must end in a zero byte, so even an
    // empty input is refused. For int and float these four bytes are accepted, although as a float
    // they are not a number. Lengths are spelled out where a literal would be cut at its zero
    // byte.
    const eCase cases[] = {
        {&typeid(bool), std::string(1, '\0'), true},
        {&typeid(bool), "\x01", true},
        {&typeid(bool), "\x02", false},
        {&typeid(bool), "\xff", false},
        {&typeid(bool), "", false},
        {&typeid(bool), std::string("\x01\0", 2), false},
        {&typeid(string), std::string("ab\0", 3), true},
        {&typeid(string), "ab", false},
        {&typeid(string), "", false},
        {&typeid(xIo::eName<xIo::eResourceNameTag>), "a/b", false},
        {&typeid(xIo::eName<xIo::eFileNameTag>), std::string("a\0", 2), true},
        {&typeid(int), "\xff\xff\xff\xff", true},
        {&typeid(float), "\xff\xff\xff\xff", true},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(Typename(c.type) + " of " + std::to_string(c.bytes.size()) + " bytes");
        // Starts as an int 7 so that a refused input can be seen to leave both type and value
        // alone.
        eValue v = Boxed(7);
        xIo::eBufferStream stream(c.bytes.data(), static_cast<unsigned long>(c.bytes.size()));
        // Keeps a refusal from going to the error channel; it is then read from the failure flag.
        xCheckType::eActionScope silent(xCheckType::eSilent);
        xCheckType::IsEqual("probe", &typeid(int), &typeid(int));  // clears the failure flag
        ValueFromStream(&v, stream, c.type);
        EXPECT_EQ(xCheckType::IsError(), !c.packed);
        if (c.packed) {
            EXPECT_EQ(v.Type(), c.type);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(v.Data()), size_t(v.Size())), c.bytes);
        } else {
            EXPECT_EQ(v, Boxed(7));
        }
    }
    // Outside the silent scope the same refusal is reported with a message, and an empty box stays
    // empty.
    eValue v;
    xIo::eBufferStream stream("\x05", 1);
    EXPECT_EQ(xTest::ErrorTextOf([&] { ValueFromStream(&v, stream, &typeid(bool)); }),
              "RIX::FromStream(): the bytes are no value of type <bool> (check, 77)\n");
    EXPECT_TRUE(v.Empty());
}

}  // namespace
