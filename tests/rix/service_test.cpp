/*
 * Drives the service functions against one eUnit per test: get, set, update and call by path, then
 * store, load, compare and copy of whole objects through SDL text. Stored and LoadText turn an
 * object into text and back, so LoadText(b, Stored(a)) is a full round trip. The expected texts
 * and numbers rest on the member defaults in unit_server.h, so a default changed there changes
 * results here. Two tests also check that eContext::current is null again once the calls are over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "base/format.h"
#include "io/buffer_stream.h"
#include "rix/check_type.h"
#include "rix/service.h"
#include "tests/support/sdl_text.h"
#include "support/console_capture.h"
#include "support/throwing_handler.h"
#include "unit_server.h"

using namespace xRix;
using xTest::eUnit;

namespace {

// Each test gets a new fixture, so changes to unit never reach the next test. The guard is
// declared first and is therefore in place before unit is built and until after it is destroyed.
class Services : public testing::Test {
protected:
    xTest::eThrowingHandlerGuard guard;
    eUnit unit;
};

std::string Stored(const eServer& server)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) { xService::Store(&server, w); });
}

// The reader works on the copy of the text inside r, so r has to live until Load returns.
void LoadText(eServer& server, const string& text)
{
    xTest::eTextReader r(text);
    xService::Load(&server, r.reader);
}

TEST_F(Services, GetAndSetByPath)
{
    // The path names the levels that eUnit opens with SublevelBegin: move, then deep, then the
    // property depth.
    eValue value;
    EXPECT_TRUE(xService::Get(&unit, "move/deep/depth", &value, &typeid(int)));
    EXPECT_STREQ(ValueToString(value), "3");
    Pack(11, &value);
    EXPECT_TRUE(xService::Set(&unit, "move/deep/depth", value, &typeid(int)));
    EXPECT_EQ(unit.depth, 11);

    // A Get that finds nothing must leave the caller's value as it was, so the 5 packed here is
    // still there afterwards. The level move exists, so this miss happens inside a level, while
    // the Set below misses at the top.
    eValue untouched;
    Pack(5, &untouched);
    EXPECT_FALSE(xService::Get(&unit, "move/missing", &untouched, nullptr));
    EXPECT_STREQ(ValueToString(untouched), "5");
    EXPECT_FALSE(xService::Set(&unit, "missing", value, nullptr));
}

// Clamps its value on every set.
class eClamped : public eServer {
public:
    void RIX_Handle() override
    {
        // Param is used here only to learn which action is asked; the cases then move the value
        // themselves.
        eContext& c = *eContext::current;
        switch (Param("level", &typeid(int), eValueInfo::ZERO)) {
        case eActionGet:
            HandleValueGet(level);
            break;
        case eActionSet: {
            // Starts from the current level, so wanted holds a defined number whatever Unpack
            // writes.
            int wanted = level;
            Unpack(&wanted, *c.value);
            // Only the upper end is cut: 50 becomes 10, while 10 and -3 stay as they are.
            level = wanted > 10 ? 10 : wanted;
            HandleValueGet(level);  // the value and text as the setter left them
            break;
        }
        default:
            break;
        }
    }
    int level = 0;
};

TEST_F(Services, NullServerAnswersNothing)
{
    eValue value;
    Pack(5, &value);
    eProperty property{"hp", value, "kept"};
    eProperties arguments;
    eArgs args(1);
    // The calls capture by reference, so the checks after the loop see anything a call wrote to
    // value, property or arguments.
    const std::function<bool()> calls[] = {
        [&] { return xService::Get(nullptr, "hp", &value, &typeid(int)); },
        [&] { return xService::Set(nullptr, "hp", value, &typeid(int)); },
        [&] { return xService::Set(nullptr, property, &typeid(int)); },
        [&] { return xService::Update(nullptr, property); },
        [&] { return xService::GetCallArgs(nullptr, "Heal", &arguments); },
        [&] { return xService::Call(nullptr, "Heal", &value, &arguments, nullptr); },
        [&] { return xService::Call(nullptr, "Heal", &value, &args, nullptr); },
    };
    for (size_t i = 0; i < std::size(calls); ++i)
        EXPECT_FALSE(calls[i]()) << i;
    EXPECT_STREQ(ValueToString(value), "5");
    EXPECT_EQ(property.text, "kept");
    EXPECT_TRUE(arguments.empty());
    EXPECT_EQ(eContext::current, nullptr);
}

TEST_F(Services, UpdateReadsTheClampedValueBack)
{
    // The property goes in with 50 and an empty text. The handler keeps 10, and Update has to
    // bring back both the value and the text of what was kept, not of what was asked for.
    eClamped clamped;
    eProperty property{"level", eValue(), string()};
    Pack(50, &property.value);
    EXPECT_TRUE(xService::Update(&clamped, property));
    EXPECT_EQ(clamped.level, 10);
    EXPECT_STREQ(ValueToString(property.value), "10");
    EXPECT_EQ(property.text, "10");
}

TEST_F(Services, CallsByPath)
{
    eProperties arguments;
    // Listing the arguments shows the declared default 10 but must not run the function: hp is
    // still 100 here, or the 105 below would not come out.
    EXPECT_TRUE(xService::GetCallArgs(&unit, "Heal", &arguments));
    ASSERT_EQ(arguments.size(), 1u);
    EXPECT_EQ(arguments[0].text, "10");

    eValue result;
    eArgs args(1);
    // Only the value of the argument is filled in. 100 + 5 gives 105, which the handler also packs
    // as the result.
    Pack(5, &args[0].value);
    EXPECT_TRUE(xService::Call(&unit, "Heal", &result, &args, &typeid(int)));
    EXPECT_EQ(unit.hp, 105);
    EXPECT_STREQ(ValueToString(result), "105");
    // Without arguments the declared default is used; the result goes to
    // the scratch value.
    EXPECT_TRUE(xService::Call(&unit, "Heal", nullptr, static_cast<eArgs*>(nullptr), nullptr));
    // 105 plus the default 10. The cast in the call picks the eArgs overload, as a bare nullptr
    // would fit the eProperties one too.
    EXPECT_EQ(unit.hp, 115);
    EXPECT_FALSE(xService::Call(&unit, "Harm", &result, &args, nullptr));
    EXPECT_EQ(eContext::current, nullptr);
}

TEST_F(Services, StoreLoadCompareRoundTrip)
{
    eUnit changed;
    changed.hp = 1;
    // 0.25 is exact in binary, so the value read back from text can be compared with EXPECT_EQ.
    changed.speed = 0.25f;
    changed.depth = -4;
    changed.tags = {"x"};
    changed.armor.weight = 9;
    changed.raw = 5;
    // The blank checks that the text comes back whole and is not cut after the first word.
    changed.name = "two words";
    // Compare must see the difference first; otherwise the true after the load would prove
    // nothing.
    EXPECT_FALSE(xService::Compare(&unit, &changed));
    LoadText(unit, Stored(changed));
    EXPECT_TRUE(xService::Compare(&unit, &changed));
    EXPECT_EQ(unit.speed, 0.25f);
    EXPECT_EQ(unit.depth, -4);
    EXPECT_EQ(unit.armor.weight, 9);
    EXPECT_EQ(unit.raw, 5);
    EXPECT_EQ(unit.name, "two words");
}

// Defaults true and not empty, as stored objects commonly have.
TEST_F(Services, FalseAndEmptyReloadAsStoredNotAsTheDefault)
{
    // A new unit has alive true and name "guard", so a load that passed over either block would
    // leave those defaults and fail the checks below.
    eUnit stored;
    stored.alive = false;
    stored.name = "";
    const std::string text = Stored(stored);
    EXPECT_THAT(text, testing::HasSubstr("{alive 0}"));
    EXPECT_THAT(text, testing::HasSubstr("{name \"\"}"));
    eUnit loaded;
    LoadText(loaded, text);
    EXPECT_FALSE(loaded.alive);
    EXPECT_EQ(loaded.name, "");
    // A true bool keeps its short form.
    EXPECT_THAT(Stored(loaded = eUnit()), testing::HasSubstr("{alive}"));
}

TEST_F(Services, CompareIgnoresPropertiesThatAreNotStored)
{
    eUnit other;
    // 99 against the default 7 would count as a difference if Compare looked at properties
    // declared with eStored off.
    other.secret = 99;
    EXPECT_TRUE(xService::Compare(&unit, &other));
    EXPECT_THAT(Stored(unit), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(Services, ObsoletePropertyIsWarnedAndSkipped)
{
    xTest::eConsoleCapture capture;
    // gone holds both a value and a block of its own, yet gives one warning. speed and hp stand
    // after the unknown blocks, so they load only if the skip ends at the right brace.
    LoadText(unit, "{gone 1 {x 2}}\r\n{move {old 3} {speed 4}}\r\n{hp 7}");
    // Warnings while a reader is open carry no source location.
    const strings lines = capture.Lines();
    ASSERT_EQ(lines.size(), 2u) << capture.Text();
    EXPECT_EQ(std::string(lines[0]), "Property \"gone\" is obsolete\n");
    EXPECT_EQ(std::string(lines[1]), "Property \"move/old\" is obsolete\n");
    EXPECT_EQ(unit.hp, 7);
    EXPECT_EQ(unit.speed, 4.0f);
}

// Blocks nested inside blocks that nothing takes, as an old or damaged save
// holds them: each obsolete value is warned once with its whole path, and
// the properties after the nest, at the same level and above it, still load.
TEST_F(Services, DeeplyNestedObsoleteBlocksWarnOncePerValue)
{
    constexpr int depth = 400;
    string text = "{move {old ";
    string deepest = "move/old/";
    for (int i = 0; i < depth; ++i) {
        text += "{a {x 1} ";
        deepest += "a/";
    }
    // The 400 braces close the a blocks and the next one closes old, which puts speed directly in
    // move; one more closes move and leaves hp at the top.
    text += string(size_t(depth), '}') + "} {speed 4}} {hp 7}";
    deepest += "x";

    xTest::eConsoleCapture capture;
    LoadText(unit, text);
    const strings lines = capture.Lines();
    // Each a block holds one x, so 400 levels give 400 warnings. The a blocks carry no value
    // themselves and add none, and the outermost x is reported first.
    ASSERT_EQ(lines.size(), size_t(depth));
    EXPECT_EQ(std::string(lines[0]), "Property \"move/old/a/x\" is obsolete\n");
    EXPECT_EQ(std::string(lines.back()), "Property \"" + deepest + "\" is obsolete\n");
    EXPECT_EQ(unit.speed, 4.0f);
    EXPECT_EQ(unit.hp, 7);
}

TEST_F(Services, UnreadDataIsWarnedAndSkipped)
{
    xTest::eConsoleCapture capture;
    // hp and speed take their first number and the one left over is reported. depth is known only
    // inside move/deep, so at the top it counts as obsolete.
    LoadText(unit, "{hp 7 8}{depth 1}{move {speed 2 3}}");
    const strings lines = capture.Lines();
    ASSERT_EQ(lines.size(), 3u) << capture.Text();
    EXPECT_EQ(std::string(lines[0]), "Unreaded data detected in value of property \"hp\"\n");
    EXPECT_EQ(std::string(lines[1]), "Property \"depth\" is obsolete\n");
    EXPECT_EQ(std::string(lines[2]), "Unreaded data detected in value of property \"move/speed\"\n");
    EXPECT_EQ(unit.hp, 7);
    EXPECT_EQ(unit.speed, 2.0f);
}

TEST_F(Services, BlockWithoutANameIsAnError)
{
    // A number stands where the block's name belongs. The expected text holds the place that
    // raises the error, so moving that code means updating it here.
    EXPECT_THAT(xTest::ErrorTextOf([&] { LoadText(unit, "{5}"); }),
                testing::StartsWith("SDL: unexpected token (service, 68)\n"));
}

TEST_F(Services, CopyFrom)
{
    eUnit from;
    from.hp = 3;
    from.armor.weight = 1;
    EXPECT_EQ(xService::CopyFrom(&unit, &from), &unit);
    EXPECT_EQ(unit.hp, 3);
    EXPECT_EQ(unit.armor.weight, 1);

    // A source without properties changes nothing and warns of nothing, so hp keeps the 3 from the
    // copy before.
    eServer nothing;
    xTest::eConsoleCapture capture;
    xService::CopyFrom(&unit, &nothing);
    EXPECT_EQ(unit.hp, 3);
    EXPECT_EQ(std::string(capture.Text()), "");
}

TEST_F(Services, StreamFormRoundTrip)
{
    eUnit from;
    from.depth = 77;
    xIo::eMemoryStream stream;
    stream << static_cast<const eServer*>(&from);
    // The stream form is a 32-bit length followed by the stored text, hence four bytes more than
    // the text alone.
    EXPECT_EQ(stream.Size(), int(sizeof(int32_t) + Stored(from).size()));
    // Back to the start, as the write left the position at the end.
    stream.Reset();
    stream >> static_cast<eServer*>(&unit);
    EXPECT_EQ(unit.depth, 77);
}

TEST_F(Services, StreamFormChecksTheLengthBeforeReading)
{
    // A negative length, one beyond the data and the largest int32_t, which overflows if anything
    // is added to it. The text has 6 characters and its closing zero makes the 7 of the message.
    for (int32_t length : {-1, 1000, 0x7FFFFFFF}) {
        xIo::eMemoryStream stream;
        stream << length << "{hp 1}";
        stream.Reset();
        EXPECT_EQ(std::string(xTest::ErrorTextOf([&] { stream >> static_cast<eServer*>(&unit); })),
                  std::string(format("Stored object of %1% bytes where the stream holds 7 (service, 230)\n") %
                              length));
    }
    // Still the default: none of the refused lengths let {hp 1} through.
    EXPECT_EQ(unit.hp, 100);
}

}  // namespace
