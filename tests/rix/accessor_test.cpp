/*
 * Checks how bools, ints and strings become text and return from it under an eValueInfo, and how
 * the info lists its choices and merges with another. Stored and Loaded each give a value a stream
 * of its own, so no case depends on an earlier one. The int and choice tests draw on one static
 * table through LevelInfo, where a value is the position of its text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rix/accessors.h"
#include "rix/entry.h"
#include "rix/value_info.h"
#include "tests/support/sdl_text.h"
#include "support/throwing_handler.h"

using namespace xRix;
using xIo::xSdl::eWriter;

namespace {

// The null ends the table, as no count goes with it. Position is the value, so "high" is 1, and
// reordering the texts changes what the int tests expect.
const char* const levels[] = {"low", "high", "very high", nullptr};

eValueInfo LevelInfo()
{
    eValueInfo info;
    info.itemsKind = eValueInfo::eItemsList;
    info.source = levels;
    info.storeMode = eValueInfo::eFormIndex;
    return info;
}

template <class T>
string Stored(const T& value, const eValueInfo& info)
{
    return xTest::Written([&](eWriter& w) { Store(w, value, info); });
}

// The start value shows whether Load wrote anything: "0" is loaded over true, so a load that left
// the target alone would fail the test.
template <class T>
T Loaded(const string& text, const eValueInfo& info, T start = T{})
{
    xTest::eTextReader r(text);
    T value = start;
    Load(r.reader, &value, info);
    return value;
}

TEST(Accessors, Bool)
{
    // True stores no text, so a load that meets "}" where the value would be has to give true.
    EXPECT_EQ(Stored(true, eValueInfo::ZERO), "");
    EXPECT_EQ(Stored(false, eValueInfo::ZERO), "0");
    EXPECT_TRUE(Loaded<bool>("}", eValueInfo::ZERO));
    EXPECT_FALSE(Loaded<bool>("0", eValueInfo::ZERO, true));
    EXPECT_TRUE(Loaded<bool>("3", eValueInfo::ZERO));
}

TEST(Accessors, IntByChoiceText)
{
    xTest::eThrowingHandlerGuard guard;
    const eValueInfo info = LevelInfo();
    EXPECT_EQ(Stored(1, info), "high");
    EXPECT_EQ(Stored(2, info), "\"very high\"");
    // -1 stands for no choice and stores nothing. Loading gives it back both for a text outside
    // the table, such as "medium", and for a missing value.
    EXPECT_EQ(Stored(-1, info), "");
    EXPECT_EQ(Stored(7, info), "7");  // beyond the choices: the number, which reads back
    EXPECT_EQ(Stored(7, eValueInfo::ZERO), "7");

    EXPECT_EQ(Loaded<int>("high", info), 1);
    EXPECT_EQ(Loaded<int>("\"very high\"", info), 2);
    EXPECT_EQ(Loaded<int>("medium", info), -1);
    EXPECT_EQ(Loaded<int>("7", info), 7);
    // Reads without Loaded because the reader is needed after the load. Starting n at 0, itself a
    // valid position, proves that the -1 was written.
    xTest::eTextReader r("}");
    int n = 0;
    Load(r.reader, &n, info);
    EXPECT_EQ(n, -1);
    EXPECT_TRUE(r.reader.End());  // the other token was put back
}

TEST(Accessors, IntExport)
{
    eValueInfo names = LevelInfo();
    names.SetFlag(eValueInfo::eBrowse, true);
    names.SetFlag(eValueInfo::eEditable, false);
    eValueInfo hex;
    hex.SetFlag(eValueInfo::eAltText, true);
    struct eCase {
        int value;
        eValueInfo info;
        const char* text;
    };
    // Export shows a choice's text only with the two flags of names changed; plain LevelInfo gives
    // "1" for the same value. Out of range it gives "{invalid}", where Store writes the number.
    const eCase cases[] = {
        {1, names, "high"}, {5, names, "{invalid}"}, {-1, names, "{invalid}"},
        {1, LevelInfo(), "1"}, {255, hex, "0xff"}, {-3, eValueInfo::ZERO, "-3"},
    };
    for (const eCase& c : cases) {
        string text;
        Export(c.value, &text, c.info);
        EXPECT_EQ(text, c.text) << c.value;
    }
}

TEST(Accessors, StringQuoting)
{
    const eValueInfo quoted(eValueInfo::eAltText, true);
    struct eCase {
        const char* text;
        // A reference, so each info must outlive the table; quoted and ZERO both do.
        const eValueInfo& info;
        const char* stored;
    };
    // Digits alone stay bare at five characters but are quoted at ten, while an identifier of
    // twenty stays bare. A blank, a sign or an empty text needs quotes, and eAltText forces them
    // on any text here.
    const eCase cases[] = {
        {"12345", eValueInfo::ZERO, "12345"},
        {"1234567890", eValueInfo::ZERO, "\"1234567890\""},
        {"a b", eValueInfo::ZERO, "\"a b\""},
        {"name_1", eValueInfo::ZERO, "name_1"},
        {"long_identifier_text", eValueInfo::ZERO, "long_identifier_text"},
        {"", eValueInfo::ZERO, "\"\""},
        {"-5", eValueInfo::ZERO, "\"-5\""},
        {"name", quoted, "\"name\""},
        {"12", quoted, "\"12\""},
    };
    for (const eCase& c : cases) {
        EXPECT_EQ(Stored(string(c.text), c.info), c.stored);
        // Loads with ZERO even what was stored with eAltText: the quotes are in the text, so
        // reading needs no flag.
        EXPECT_EQ(Loaded<string>(c.stored, eValueInfo::ZERO), c.text);
    }
}

TEST(Accessors, StringLoadNeedsATextToken)
{
    EXPECT_THAT(xTest::ErrorTextOf([] { Loaded<string>("{", eValueInfo::ZERO); }),
                testing::StartsWith("string/ident/integer expected (accessor_raw, 177)\n"));
}

// Takes data as a null-terminated string and adds one item per character, "xy" giving "x" and "y".
// A null pointer would be dereferenced at once.
void Letters(eBrowseItems& list, const void* data, eGetItemsReason)
{
    for (const char* c = static_cast<const char*>(data); *c; ++c)
        list.items.push_back(string(1, *c));
}

// Makes Letters reachable by name. The named case below holds only a string, so it depends on this
// object having been constructed first.
const eBrowseEntry lettersEntry("test_letters", &Letters);

TEST(ValueInfo, ExtractByChoiceMode)
{
    eValueInfo callback;
    callback.itemsKind = eValueInfo::eItemsCallback;
    // The cast drops the function's signature, so the compiler can't tell if Letters stops
    // matching the form Extract calls.
    callback.source = reinterpret_cast<const void*>(&Letters);
    callback.sourceData = "xy";
    eValueInfo named;
    named.itemsKind = eValueInfo::eItemsNamed;
    // Spelled in another case than the entry's "test_letters" and still found, so the lookup
    // ignores case. An unknown name gives an empty list, not an error.
    named.source = "TEST_Letters";
    named.sourceData = "abc";
    eValueInfo unknown = named;
    unknown.source = "no_such_browser";
    eValueInfo browser;
    browser.itemsKind = eValueInfo::eItemsBrowser;
    browser.source = "function_browser";

    EXPECT_EQ(callback.Extract(eItemsDefault).items, (strings{"x", "y"}));
    EXPECT_EQ(LevelInfo().Extract(eItemsDefault).items, (strings{"low", "high", "very high"}));
    EXPECT_EQ(named.Extract(eItemsDefault).items, (strings{"a", "b", "c"}));
    EXPECT_TRUE(unknown.Extract(eItemsDefault).items.empty());
    EXPECT_TRUE(browser.Extract(eItemsDefault).items.empty());
    EXPECT_GE(eValueInfo::ZERO.Extract(eItemsDefault).items.capacity(), 256u);
}

TEST(ValueInfo, ZeroAndFlagConstructor)
{
    EXPECT_EQ(eValueInfo::ZERO.flags, 0x42);
    EXPECT_EQ(eValueInfo::ZERO.editKind, 3);
    EXPECT_EQ(eValueInfo::ZERO.mask, 0);
    // The constructor starts from the default flags, changes one and marks it in the mask: 0x42
    // without 0x02 is 0x40, and with eObject's 0x20 it is 0x62.
    const eValueInfo notStored(eValueInfo::eStored, false);
    EXPECT_EQ(notStored.flags, 0x40);
    EXPECT_EQ(notStored.mask, 0x02);
    const eValueInfo object(eValueInfo::eObject, true);
    EXPECT_EQ(object.flags, 0x62);
}

TEST(ValueInfo, MergeTakesOnlyTheMarkedParts)
{
    eValueInfo given;
    given.editKind = eValueInfo::eEditCombo;
    given.storeMode = eValueInfo::eFormIndex;
    given.source = levels;
    given.itemsKind = eValueInfo::eItemsList;
    given.sourceData = "d";
    given.flags = 0x05;
    // Of the flags, only bits 0x01 and 0x02 are marked. The target's 0x42 loses both and takes
    // 0x01 from 0x05, which makes 0x41; bit 0x04 is set in given but unmarked, so it stays behind.
    given.mask = eValueInfo::eMaskEditor | 0x01 | 0x02;

    eValueInfo target;
    target.Merge(given);
    EXPECT_EQ(target.editKind, eValueInfo::eEditCombo);
    EXPECT_EQ(target.storeMode, eValueInfo::eFormPlain);
    EXPECT_EQ(target.source, nullptr);
    EXPECT_EQ(target.flags, 0x41);  // flag 0 set, flag 1 cleared, the rest kept
    EXPECT_EQ(target.mask, 0);

    // The target keeps the first merge's result. The source mark carries itemsKind and sourceData
    // along with source.
    given.mask = eValueInfo::eMaskSource | eValueInfo::eMaskForm;
    target.Merge(given);
    EXPECT_EQ(target.source, levels);
    EXPECT_EQ(target.itemsKind, eValueInfo::eItemsList);
    EXPECT_STREQ(static_cast<const char*>(target.sourceData), "d");
    EXPECT_EQ(target.storeMode, eValueInfo::eFormIndex);

    // The data mark replaces sourceData alone, so a list of choices can be kept while its data
    // changes.
    eValueInfo dataOnly;
    dataOnly.sourceData = "e";
    dataOnly.mask = eValueInfo::eMaskData;
    target.Merge(dataOnly);
    EXPECT_STREQ(static_cast<const char*>(target.sourceData), "e");
    EXPECT_EQ(target.source, levels);
}

}  // namespace
