/*
 * Tests manipulators as values, the text form of values, and access to global flags by name. A
 * manipulator is registered once as a prototype; a packed value carries its index and its bytes,
 * from which unpacking makes a manipulator again. The same index appears in the stored text, so
 * the tests take it from the registration instead of writing a number. Flags are reached through
 * an accessor, which converts what is assigned or refuses it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/sdl_text.h"
#include "rix/server.h"
#include "rix/server_ref.h"
#include "rix/value_pack.h"
#include "rix/value_text.h"
#include "script/error_marker.h"
#include "script/manipulator.h"
#include "script/value_store.h"
#include "script/var_access.h"
#include "script_fixture.h"
#include "support/console_capture.h"

using namespace xScript;

namespace {

// Exports a fixed text, by which the tests see that a value's text came from the manipulator's
// target.
class eNamedServer : public xRix::eServer {
public:
    void RIX_Export(string* text, const xRix::eValueInfo&) override { *text = "server"; }
};
eNamedServer served;

// The whole state is count, which serves as the packed bytes as well as the stored number. A count
// of zero or less plays the target that is gone.
class eCounter : public eManipulator {
public:
    xRix::eServer* Target() override { return count > 0 ? &served : nullptr; }
    void Store(xIo::xSdl::eWriter& w) override { w << count; }
    void Load(xIo::xSdl::eReader& r) override { count = r.GetInt(); }
    void FromValue(const void* bytes) override { std::memcpy(&count, bytes, sizeof count); }
    void ToValue(void* bytes) override { std::memcpy(bytes, &count, sizeof count); }
    // Must match the number of bytes that FromValue and ToValue copy.
    int DataSize() override { return int(sizeof count); }
    // The copy takes over the index too, so it belongs to the same prototype.
    eManipulator* Clone() override { return new eCounter(*this); }
    int32_t count = 0;
};

eCounter first, second;
// The comma registers first and reads the index afterwards. The prototypes stand above because
// objects of one file are initialized in the order of their definitions.
const int firstIndex = (ManipulatorRegister(&first, "first"), first.index);
const int secondIndex = (ManipulatorRegister(&second, "second"), second.index);

TEST(Manipulators, RegisteredInOrderAndCarriedByValues)
{
    EXPECT_EQ(secondIndex, firstIndex + 1);
    EXPECT_EQ(ManipulatorFind("second"), &second);
    EXPECT_EQ(ManipulatorFind("none"), nullptr);
    // Copying the prototype brings its index along, without which the packed value could not name
    // its class.
    eCounter live = second;
    live.count = 3;
    xRix::eValue value;
    xRix::Pack(&live, &value);
    eManipulator* made = nullptr;
    xRix::Unpack(&made, value);
    ASSERT_NE(dynamic_cast<eCounter*>(made), nullptr);
    EXPECT_EQ(made->index, secondIndex);
    EXPECT_EQ(static_cast<eCounter*>(made)->count, 3);
    made->Destroy();
    EXPECT_STREQ(xRix::ValueToString(value), "server");

    // A value whose target is gone shows as NULL, and so does one whose index
    // names no prototype.
    live.count = 0;
    xRix::Pack(&live, &value);
    EXPECT_STREQ(xRix::ValueToString(value), "NULL");
    live.index = 999;
    xRix::Pack(&live, &value);
    // made still holds the pointer destroyed above, so the null expected next proves that Unpack
    // writes its result even when it finds no prototype.
    xRix::Unpack(&made, value);
    EXPECT_EQ(made, nullptr);
    EXPECT_STREQ(xRix::ValueToString(value), "NULL");
}

TEST(Manipulators, NullIsAnError)
{
    xRix::eValue value;
    // The cast picks the overload for manipulators, as a bare nullptr has no such type.
    EXPECT_THAT(xTest::ErrorTextOf([&] { xRix::Pack(static_cast<eManipulator*>(nullptr), &value); }),
                testing::StartsWith("Null manipulator can't be packed (manipulator, 41)\n"));
}

TEST(ValueStore, RoundTrips)
{
    eCounter live = first;
    live.count = 4;
    xRix::eValue manipulator, marker, number, empty;
    xRix::Pack(&live, &manipulator);
    SetErr(&marker);
    xRix::Pack(5, &number);
    struct eCase {
        const xRix::eValue* value;
        const char* text;
    };
    // Type name, prototype index, then what Store wrote: with index 2 this is "server_manipulator
    // 2 4".
    const string manipulatorText = "server_manipulator " + std::to_string(firstIndex) + " 4";
    for (const eCase& c : {eCase{&number, "int 5"}, eCase{&marker, "error"},
                           eCase{&manipulator, manipulatorText.c_str()}, eCase{&empty, ""}}) {
        const string text = xTest::Written([&](xIo::xSdl::eWriter& w) { EXPECT_TRUE(ValueStore(*c.value, w)); });
        EXPECT_EQ(text, c.text);
        // An empty value is stored successfully as no text at all, so there is nothing to read
        // back.
        if (c.value->Empty())
            continue;
        xTest::eTextReader in(text);
        xRix::eValue back;
        EXPECT_TRUE(ValueLoad(&back, in.reader));
        EXPECT_EQ(back, *c.value) << text;
    }
}

TEST(ValueStore, LiteralsUnknownTypesAndUnstorableValues)
{
    struct eCase {
        const char* text;
        bool read;
        const std::type_info* type;
    };
    // A literal needs no type name before it. The closing brace is no value: the load returns
    // false and the value stays empty.
    for (const eCase& c : {eCase{"5", true, &typeid(int)}, eCase{"2.5", true, &typeid(float)},
                           eCase{"\"s\"", true, &typeid(string)}, eCase{"}", false, nullptr}}) {
        xTest::eTextReader in(c.text);
        xRix::eValue back;
        EXPECT_EQ(ValueLoad(&back, in.reader), c.read) << c.text;
        EXPECT_EQ(std::string(back.Type() ? back.Type()->name() : ""), std::string(c.type ? c.type->name() : "")) << c.text;
    }
    xTest::eConsoleCapture capture;
    xTest::eTextReader in("nosuchtype 1");
    xRix::eValue kept;
    xRix::Pack(3, &kept);
    const xRix::eValue before = kept;
    // An unknown type name counts as read, but leaves the old value in place and gives a warning.
    EXPECT_TRUE(ValueLoad(&kept, in.reader));
    EXPECT_EQ(kept, before);
    xRix::eValue pointer;
    xRix::Pack(static_cast<xRix::eServer*>(&served), &pointer);
    // A plain object pointer has no stored form: the result is false and the writer gets nothing.
    const string text = xTest::Written([&](xIo::xSdl::eWriter& w) { EXPECT_FALSE(ValueStore(pointer, w)); });
    EXPECT_EQ(text, "");
    EXPECT_EQ(std::string(capture.Text()), "nosuchtype: unknown type\nrix_server: Value not stored\n");
}

TEST(VarAccess, FlagsTakeBoolsAndRefuseOthers)
{
    eCollection names(nullptr, false);
    eInstance instance(&names, nullptr, nullptr);
    // The entry starts as the bare name index, here 0, without the value bit.
    instance.Flags().push_back(eGlobalFlag(names.FlagNameAdd("open")));
    eVarAccessor flag = eVarAccessor::SearchGlobals(&instance, "open");
    ASSERT_TRUE(flag.Valid());
    // Flag names are told apart by capitals.
    EXPECT_FALSE(eVarAccessor::SearchGlobals(&instance, "Open").Valid());
    xRix::eValue half, text, got;
    xRix::Pack(0.5f, &half);
    xRix::Pack(string("yes"), &text);
    // One half must become true. Going through int would cut it to 0 and leave the flag off.
    flag.Set(half);
    EXPECT_EQ(instance.Flags()[0], eGlobalFlag(flagValueBit | 0));
    flag.Get(&got);
    bool b = false;
    xRix::Unpack(&b, got);
    EXPECT_TRUE(b);
    xTest::eConsoleCapture capture;
    flag.Set(text);
    EXPECT_EQ(std::string(capture.Text()), "open: flag can't be assigned with value <string> (var_access, 66)\n");
    // The refused string leaves the flag as it was, still on.
    EXPECT_EQ(instance.Flags()[0], eGlobalFlag(flagValueBit | 0));
}

}  // namespace
