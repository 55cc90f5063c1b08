/*
 * Exercises a vector of served items through its whole life: creating, finding, renaming, moving,
 * copying, pasting, storing, loading and listing. Tests work through the xService functions,
 * through the vector's own methods, or by building a request object, running RIX_Handle on the
 * root and reading the outcome from the request. The request has to be built before RIX_Handle
 * runs, and its Done tells whether anything answered. Most state sits in the fixture's castle,
 * whose "gates" vector starts with one item, so index 0 is "guard" and the next item made gets
 * index 1.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "base/format.h"
#include "rix/generic_vector.h"
#include "rix/service.h"
#include "rix/vector_clipboard.h"
#include "rix/vector_request.h"
#include "tests/support/sdl_text.h"
#include "support/throwing_handler.h"
#include "vector_fixture.h"

using namespace xRix;
using namespace xRix::xRequest;
using testing::ElementsAre;
using xTest::eCastle;
using xTest::eGates;

namespace {

class Vectors : public testing::Test {
protected:
    // Item_Get creates the gate because the castle has none of that name yet. The tests rely on
    // this when they use At(0) without a check.
    Vectors() { castle.gates.Item_Get("guard"); }

    eGates& Gates() { return castle.gates; }
    std::string Stored() const
    {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { xService::Store(&castle, w); });
    }

    // Declared before the castle so that it outlives it.
    xTest::eThrowingHandlerGuard guard;
    eCastle castle;
};

// A vector without names, whose items keep a label as their name.
class eLabels : public xRix::eVector<xTest::eGate> {
public:
    void Item_GetName(string& name, const eServer* item) const override
    {
        name = static_cast<const xTest::eGate*>(item)->label;
    }
    // Accepts whatever name it is given, duplicates included, and counts the calls so a test can
    // see that naming went through here. The counter is mutable because the method is const.
    bool Item_Name(eServer* item, const string& name) const override
    {
        ++renames;
        static_cast<xTest::eGate*>(item)->label = name;
        return true;
    }
    // A null signature turns copying and pasting off for this vector, and a test switches it on to
    // compare both.
    const char* CopyPasteSignature() const override { return withSignature ? "gate" : nullptr; }
    mutable int renames = 0;
    bool withSignature = false;
};

TEST(PasteData, AcceptsOnlyThePrefixTheSignatureAndSomethingAfter)
{
    struct eCase {
        const char* text;
        const char* signature;
        const char* rest;  // null: rejected
    };
    // The signature is compared as a plain prefix with no word boundary, so "gatex" matches "gate"
    // and leaves "x". An empty signature is rejected even though the text carries the right
    // prefix, and so is text that ends right after the signature.
    const eCase cases[] = {
        {nullptr, "gate", nullptr},
        {"[RIXV]->gate\r\n{}", nullptr, nullptr},
        {"[RIXV]->", "gate", nullptr},
        {"[RIXV]->gate", "gate", nullptr},
        {"[RIXV]->gate\r\n{}", "", nullptr},
        {"[RIXV]->wall\r\n{}", "gate", nullptr},
        {"[RIXW]->gate\r\n{}", "gate", nullptr},
        {"[RIXV]->gate\r\n{}", "gate", "\r\n{}"},
        {"[RIXV]->gatex", "gate", "x"},
    };
    for (const eCase& c : cases) {
        const char* rest = PasteData(c.text, c.signature);
        if (!c.rest)
            EXPECT_EQ(rest, nullptr) << (c.text ? c.text : "null") << " / " << (c.signature ? c.signature : "null");
        else
            EXPECT_STREQ(rest, c.rest) << c.text;
    }
}

// An item turned off is marked "##" and a minimized one "+". A gate that is both gets "##+", one
// that is only minimized gets "#+", and one that is neither has no mark before its name.
TEST_F(Vectors, CopyWritesThePasteFormatWithTheMarksBeforeTheName)
{
    Gates().At(0)->on = false;
    Gates().At(0)->minimized = true;
    Gates().At(0)->hp = 5;
    EXPECT_EQ(xService::CopyItem(&castle, "gates/guard"),
              "[RIXV]->gate\r\n{##+ \"guard\"\r\n\t {hp 5}\r\n\t{label oak}\r\n}\r\n");
    Gates().At(0)->on = true;
    EXPECT_THAT(xService::CopyItem(&castle, "gates/guard"), testing::StartsWith("[RIXV]->gate\r\n{#+ \"guard\""));
    Gates().At(0)->minimized = false;
    EXPECT_THAT(xService::CopyItem(&castle, "gates/guard"), testing::StartsWith("[RIXV]->gate\r\n{\"guard\""));
}

TEST_F(Vectors, CopyOfAMissingItemOrWithoutSignatureGivesNothing)
{
    EXPECT_EQ(xService::CopyItem(&castle, "gates/nobody"), "");
    eLabels labels;
    labels.Item_Get("a");
    // The item "a" exists here, so the empty result comes from the null signature alone.
    EXPECT_EQ(xService::CopyItem(&labels, "a"), "");
}

TEST_F(Vectors, PasteRoundTripKeepsPropertiesAndMarks)
{
    Gates().At(0)->on = false;
    Gates().At(0)->minimized = true;
    Gates().At(0)->hp = 5;
    Gates().At(0)->label = "iron bars";
    const std::string text = xService::CopyItem(&castle, "gates/guard");
    // The trailing slash addresses the vector rather than an item, so the new name is built from
    // the one in the text: "guard" is taken and becomes "guard_01".
    ASSERT_TRUE(xService::PasteItem(&castle, "gates/", text));
    ASSERT_THAT(Gates().Names(), ElementsAre("guard", "guard_01"));
    const xTest::eGate& pasted = *Gates().At(1);
    EXPECT_EQ(pasted.hp, 5);
    EXPECT_EQ(pasted.label, "iron bars");
    EXPECT_FALSE(pasted.on);
    EXPECT_TRUE(pasted.minimized);
    // Pasting counts as a change, and the castle reports it through its nested vector.
    EXPECT_TRUE(pasted.changed);
    EXPECT_TRUE(xService::Changed(&castle));
}

TEST_F(Vectors, PastedNamesTakeTheFirstFreeNumber)
{
    const std::string text = xService::CopyItem(&castle, "gates/guard");
    Gates().Item_Get("guard_01");
    ASSERT_TRUE(xService::PasteItem(&castle, "gates/", text));
    EXPECT_EQ(Gates().Names().back(), "guard_02");
    // A target naming an item gives the base instead.
    ASSERT_TRUE(xService::PasteItem(&castle, "gates/tower", text));
    // No gate is called "tower", yet the pasted one still gets a number: the suffix is added even
    // when the base name is free.
    EXPECT_EQ(Gates().Names().back(), "tower_01");
}

TEST_F(Vectors, PasteWithEveryNumberTakenPastesNothing)
{
    const std::string text = xService::CopyItem(&castle, "gates/guard");
    // Fills "guard_01" to "guard_99" in the two-digit form that pasting uses. With "guard" itself
    // that makes 100 gates, and the refused paste must leave the count there.
    for (int number = 1; number <= 99; ++number)
        Gates().Item_Get((format("guard_%02d") % number).str());
    EXPECT_FALSE(xService::PasteItem(&castle, "gates/", text));
    EXPECT_EQ(Gates().Size(), 100);
}

TEST_F(Vectors, MalformedPasteTextPastesNothing)
{
    // Each text breaks the format at a different point: empty, no signature, nothing after the
    // signature, another signature, no prefix.
    const char* texts[] = {"", "[RIXV]->", "[RIXV]->gate", "[RIXV]->wall\r\n{\"x\"}", "{\"x\"}"};
    for (const char* text : texts) {
        EXPECT_FALSE(xService::PasteItem(&castle, "gates/", text)) << text;
        EXPECT_EQ(Gates().Size(), 1) << text;
    }
}

TEST_F(Vectors, PastedNameThatWouldLeaveAFolderIsRefused)
{
    const char* names[] = {"../up", "a//b", "bad:name"};
    for (const char* name : names) {
        const string text = string("[RIXV]->gate\r\n{\"") + name + "\"}\r\n";
        // The message quotes the name with "_01" already added, which shows that the number is
        // appended before the name is checked. The refused item must not stay in the vector.
        const std::string error = xTest::ErrorTextOf([&] { xService::PasteItem(&castle, "gates/", text); });
        // The reader's check point shows where in the text the name stood.
        EXPECT_EQ(error, "Item name \"" + std::string(name) +
                             "_01\" is no file name inside the folder (generic_vector, 140)\n> \n\n2:\t{\"" + name +
                             "\"\xAB}\n");
        EXPECT_EQ(Gates().Size(), 1) << name;
    }
}

TEST_F(Vectors, PasteIntoAVectorWithoutNamesKeepsTheName)
{
    const char* text = "[RIXV]->gate\r\n{\"plank\" {hp 3}}";
    eLabels labels;
    // The same text is refused while the signature is null and accepted once it is "gate", so the
    // text itself is not what fails.
    EXPECT_FALSE(xService::PasteItem(&labels, "", text));
    labels.withSignature = true;
    EXPECT_TRUE(xService::PasteItem(&labels, "", text));
    // A second paste of the same name succeeds without a number, leaving two items called "plank".
    EXPECT_TRUE(xService::PasteItem(&labels, "", text));
    ASSERT_EQ(labels.Size(), 2);
    EXPECT_EQ(labels.NameOf(labels.Item(1)), "plank");
    EXPECT_EQ(static_cast<xTest::eGate*>(labels.Item(1))->hp, 3);
}

TEST_F(Vectors, ItemGetFindsCreatesAndRefusesFolderClashes)
{
    eGates gates{"b/c"};
    bool created = true;
    EXPECT_EQ(gates.Item_Get("b/c", &created), gates.Item(0));
    EXPECT_FALSE(created);
    // Names with slashes act as paths, so an item cannot also be a folder: "b" is already the
    // folder of "b/c", and "b/c/d" would turn the item "b/c" into one. "b/x" only shares the
    // folder and "bc" only shares letters, so both are accepted below.
    const char* clashes[] = {"b", "b/c/d"};
    for (const char* name : clashes) {
        EXPECT_EQ(gates.Item_Get(name, &created), nullptr) << name;
        EXPECT_FALSE(created) << name;
    }
    EXPECT_NE(gates.Item_Get("b/x", &created), nullptr);
    EXPECT_TRUE(created);
    EXPECT_NE(gates.Item_Get("bc", &created), nullptr);
    // Without the flag no clash is looked for.
    EXPECT_NE(gates.Item_Get("b"), nullptr);
    EXPECT_THAT(gates.Names(), ElementsAre("b/c", "b/x", "bc", "b"));
    EXPECT_EQ(gates.Item_Find("bc"), 2);
    // The lookup is case-sensitive and gives -1 when nothing matches.
    EXPECT_EQ(gates.Item_Find("BC"), -1);
}

TEST_F(Vectors, ItemOutsideTheListIsARangeError)
{
    // With one gate only index 0 is valid, so these are the nearest wrong indexes on either side.
    for (int index : {-1, 1}) {
        try {
            Gates().Item(index);
            ADD_FAILURE() << index;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
        }
    }
}

TEST_F(Vectors, AddDeleteAndRename)
{
    // This request stays alive to the end of the test while later ones are built on top of it.
    // Each RIX_Handle answers the newest, so the earlier results can still be read.
    eVectorAdd add("gates/tower");
    castle.RIX_Handle();
    EXPECT_TRUE(add.Done());
    // Level 0 of the target is "gates" and level 1 the item. The vector fills in the index at
    // which it put the new gate.
    EXPECT_EQ(add.target[1].index, 1);
    EXPECT_THAT(Gates().Names(), ElementsAre("guard", "tower"));
    EXPECT_TRUE(Gates().At(1)->changed);
    {
        eVectorAdd again("gates/tower");
        castle.RIX_Handle();
        EXPECT_FALSE(again.Done());
    }
    {
        // Renaming to a name in use is refused, and "tower" keeps its name for the rename that
        // follows.
        eVectorRename taken("gates/tower", "guard");
        castle.RIX_Handle();
        EXPECT_FALSE(taken.Done());
    }
    eVectorRename rename("gates/tower", "keep");
    castle.RIX_Handle();
    EXPECT_TRUE(rename.Done());
    // The request's target follows the rename, so the caller can go on addressing the item with
    // it.
    EXPECT_EQ(rename.target.Back().name, "keep");
    eVectorDelete remove("gates/guard");
    castle.RIX_Handle();
    EXPECT_TRUE(remove.Done());
    EXPECT_THAT(Gates().Names(), ElementsAre("keep"));
    eVectorDelete missing("gates/guard");
    castle.RIX_Handle();
    EXPECT_FALSE(missing.Done());
}

TEST_F(Vectors, RenameWithoutNamedItemsGoesToItemName)
{
    eLabels labels;
    labels.Item_Get("a");
    labels.Item_Get("b");
    eName target("b");
    target[0].index = 1;
    eVectorRename rename(target, "a");
    labels.RIX_Handle();
    EXPECT_TRUE(rename.Done());
    // Creating "a" and "b" names each item once and the rename is the third call. The new name "a"
    // is already in use, which this vector allows.
    EXPECT_EQ(labels.renames, 3);
}

TEST_F(Vectors, MoveSwapsWithANeighbourAndStopsAtTheEnds)
{
    Gates().Item_Get("tower");
    struct eCase {
        const char* item;
        bool towardsEnd;
        bool done;
    };
    // The two refused moves come first, while guard is at 0 and tower at 1: neither has a
    // neighbour on the side asked for. The last one swaps them and updates the target's index from
    // 0 to 1.
    const eCase cases[] = {{"gates/guard", false, false}, {"gates/tower", true, false}, {"gates/guard", true, true}};
    for (const eCase& c : cases) {
        eVectorMove move(c.item, c.towardsEnd);
        castle.RIX_Handle();
        EXPECT_EQ(move.Done(), c.done) << c.item;
        if (c.done) {
            EXPECT_EQ(move.target.Back().index, 1);
        }
    }
    EXPECT_THAT(Gates().Names(), ElementsAre("tower", "guard"));
}

TEST_F(Vectors, StoreWritesNamesBareOnlyWhenAskedAndLoadsBack)
{
    eGates gates{"abc", "a b"};
    gates.At(0)->on = false;
    const auto stored = [&] { return xTest::Written([&](xIo::xSdl::eWriter& w) { xService::Store(&gates, w); }); };
    EXPECT_THAT(stored(), testing::AllOf(testing::HasSubstr("{## \"abc\""), testing::HasSubstr("{\"a b\"")));
    // The flag drops the quotes only where the name can be read back without them. "a b" contains
    // a space and stays quoted, or it would load as two words.
    gates.VectorInfo().Set(eVectorInfo::eBareNames);
    const std::string text = stored();
    EXPECT_THAT(text, testing::AllOf(testing::HasSubstr("{## abc"), testing::HasSubstr("{\"a b\"")));

    // Loading into an empty vector creates the items from their names and restores the off mark of
    // the first.
    eGates loaded;
    xTest::eTextReader in(text);
    xService::Load(&loaded, in.reader);
    EXPECT_THAT(loaded.Names(), ElementsAre("abc", "a b"));
    EXPECT_FALSE(loaded.At(0)->on);
    EXPECT_TRUE(loaded.At(1)->on);
}

TEST_F(Vectors, OwnerStoresTheVectorInItsLevelAndLoadsIntoExistingItems)
{
    Gates().At(0)->hp = 4;
    const std::string text = Stored();
    EXPECT_EQ(text, "{level 1}\r\n{gates\r\n\t {\"guard\"\r\n\t\t {hp 4}\r\n\t\t{label oak}\r\n\t}\r\n}\r\n");
    // A value different from the stored one shows that loading writes over the gate in place: hp
    // returns to 4 and no second "guard" appears.
    Gates().At(0)->hp = 9;
    xTest::eTextReader in(text);
    xService::Load(&castle, in.reader);
    EXPECT_THAT(Gates().Names(), ElementsAre("guard"));
    EXPECT_EQ(Gates().At(0)->hp, 4);
}

TEST_F(Vectors, GetAndSetReachItemsAndMarkThemChanged)
{
    eValue value;
    EXPECT_TRUE(xService::Get(&castle, "gates/guard/hp", &value, &typeid(int)));
    const int hp = 33;
    value.Pack(&hp, &typeid(int), sizeof hp);
    EXPECT_TRUE(xService::Set(&castle, "gates/guard/hp", value, &typeid(int)));
    EXPECT_EQ(Gates().At(0)->hp, 33);
    // Setting a property of an item by path also marks that item as changed.
    EXPECT_TRUE(Gates().At(0)->changed);
    EXPECT_FALSE(xService::Get(&castle, "gates/nobody/hp", &value, &typeid(int)));
}

TEST_F(Vectors, ObjectQueryGivesTheItemOrDescendsIntoIt)
{
    {
        eObjectQuery query("gates/guard", false);
        castle.RIX_Handle();
        ASSERT_TRUE(query.Done());
        eServer* item = nullptr;
        // The value holds the pointer as eServer*, so it is unpacked into a variable of exactly
        // that type, with the matching typeid and size.
        query.value.Unpack(&item, &typeid(eServer*), int(sizeof item));
        EXPECT_EQ(item, Gates().Item(0));
    }
    // With true the query is passed on into the gate instead of being answered with the gate
    // itself.
    eObjectQuery descend("gates/guard", true);
    castle.RIX_Handle();
    EXPECT_FALSE(descend.Done());  // the gate declares no object of its own
    eObjectQuery missing("gates/nobody", false);
    castle.RIX_Handle();
    EXPECT_FALSE(missing.Done());
}

TEST_F(Vectors, ChangedQueryReachesNestedVectorsAndResetClearsThem)
{
    xTest::eGroups groups;
    auto* group = static_cast<xTest::eGroup*>(groups.Item_Get("north"));
    group->gates.Item_Get("inner");
    // Item_Get creates items without marking them changed, unlike an eVectorAdd request, so the
    // tree starts unchanged.
    EXPECT_FALSE(xService::Changed(&groups));
    static_cast<xTest::eGate*>(group->gates.Item(0))->changed = true;
    EXPECT_TRUE(xService::Changed(&groups));
    xService::ResetChanges(&groups);
    EXPECT_FALSE(static_cast<xTest::eGate*>(group->gates.Item(0))->changed);
    EXPECT_FALSE(xService::Changed(&groups));
    // The inner vector can be marked changed as well as its items, and the outer query has to see
    // that too.
    group->gates.SetChanged();
    EXPECT_TRUE(xService::Changed(&groups));
}

TEST_F(Vectors, SingleInfoForTheVectorAndForAnItem)
{
    const string clipboard = xService::CopyItem(&castle, "gates/guard");
    {
        // The path ends in a slash, so the answer describes the vector itself. The clipboard text
        // fits its signature and is handed back.
        eVectorGetSingleInfo info("gates/", clipboard);
        castle.RIX_Handle();
        ASSERT_TRUE(info.Done());
        EXPECT_FALSE(info.info.Has(eVectorInfo::eRename | eVectorInfo::eDelete | eVectorInfo::eMove));
        EXPECT_TRUE(info.info.Has(eVectorInfo::eAdd));
        EXPECT_STREQ(info.signature, "gate");
        EXPECT_EQ(info.browser, "input");
        EXPECT_EQ(info.clipboard, clipboard);
    }
    // For a single item the flags concern that item. The text is no paste for this signature, so
    // the clipboard comes back empty.
    eVectorGetSingleInfo item("gates/guard", "not a paste");
    castle.RIX_Handle();
    ASSERT_TRUE(item.Done());
    EXPECT_TRUE(item.info.Has(eVectorInfo::eRename | eVectorInfo::eItemAnswer | eVectorInfo::eMove));
    EXPECT_STREQ(item.signature, "gate");
    EXPECT_EQ(item.clipboard, "");
}

TEST_F(Vectors, ItemInfoFieldsChangeOnlyTheFlagsTheyName)
{
    eVectorItemInfo info;
    info.SetField(eVectorItemInfo::eFieldRename, 0);
    info.SetField(eVectorItemInfo::eFieldMove, 2);
    // Starts from rename and delete: the rename field of 0 removes rename, the move field of 2
    // adds move, and delete stays because no field names it.
    const uint16_t merged = info.Merged(eVectorInfo::eRename | eVectorInfo::eDelete);
    EXPECT_EQ(merged, eVectorInfo::eDelete | eVectorInfo::eMove);
}

TEST_F(Vectors, PathListsOfItemsTurnedOffAndMinimized)
{
    Gates().Item_Get("tower");
    Gates().At(1)->on = false;
    Gates().At(0)->minimized = true;
    struct eCase {
        uint32_t kind;
        const char* path;
    };
    // Guard is minimized at index 0 and tower is off at index 1. The plain listing holds both
    // gates, and its last entry is tower.
    const eCase cases[] = {
        {eKindVectorItemPaths, "gates/tower"}, {eKindVectorTurnedOff, "gates/tower"}, {eKindVectorMinimized, "gates/guard"}};
    for (const eCase& c : cases) {
        ePaths paths;
        eVectorPaths request(c.kind, "gates", paths);
        castle.RIX_Handle();
        ASSERT_FALSE(paths.empty()) << c.kind;
        EXPECT_EQ(paths.back().Text(), c.path) << c.kind;
        EXPECT_TRUE(paths.back().flags & eName::eItemMark) << c.kind;
        EXPECT_EQ(paths.back()[1].index, c.kind == eKindVectorMinimized ? 0 : 1) << c.kind;
    }
}

TEST_F(Vectors, OfferedNamesLeaveOutThoseInUse)
{
    Gates().Item_Get("south");
    strings names;
    eVectorOfferedNames request("gates/", names);
    castle.RIX_Handle();
    EXPECT_TRUE(request.Done());
    // "south" is in use and drops out. "guard" is in use too but is not among the offered names,
    // so it changes nothing.
    EXPECT_THAT(names, ElementsAre("north", "west"));
}

TEST_F(Vectors, MinimizeAllReachesNestedVectors)
{
    xTest::eGroups groups;
    auto* group = static_cast<xTest::eGroup*>(groups.Item_Get("north"));
    group->gates.Item_Get("inner");
    // The empty path starts at the outermost vector, and the switch has to travel through the
    // group to reach the inner gate.
    eVectorSwitch request(eKindVectorMinimizeAll, "", true);
    groups.RIX_Handle();
    EXPECT_TRUE(static_cast<xTest::eGate*>(group->gates.Item(0))->minimized);
}

TEST_F(Vectors, ValueListingShowsLevelItemsByTheirPropertiesAndOthersAsServers)
{
    eProperties list;
    {
        eValueList request(list);
        castle.RIX_Handle();
    }
    // The castle's level comes first, followed by the gate's hp and label as separate entries.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].name.Text(), "gates/guard/hp");
    EXPECT_TRUE(list[1].name.flags & eName::eItemMark);

    // Without this flag the gate is no longer opened up into its properties and becomes one entry
    // holding a server pointer, so the list shrinks from 3 to 2.
    Gates().VectorInfo().Clear(eVectorInfo::eLevels);
    for (bool disabled : {false, true}) {
        disable_server_browsing = disabled;
        list.clear();
        eValueList request(list);
        castle.RIX_Handle();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1].name.Text(), "gates/guard");
        EXPECT_EQ(list[1].value.Type(), &typeid(eServer*));
        EXPECT_EQ(list[1].value.info.editKind, disabled ? eValueInfo::eEditPlain : eValueInfo::eEditInput);
    }
    // The switch is global and would otherwise carry over into later tests.
    disable_server_browsing = false;
}

}  // namespace
