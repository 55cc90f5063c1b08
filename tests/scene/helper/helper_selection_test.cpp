// Selectors and the "advanced" engine: groups of gatherers with filters,
// the sort and the amount, the summaries and the stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>

#include "loombase/randomizer.h"
#include "rix/service.h"
#include "scene/helper/helper_selection_advanced.h"
#include "scene/helper/helper_selection_gatherer.h"
#include "scene/helper/helper_selection_terms.h"
#include "scene/helper/helper_selector.h"
#include "scene/scene/scene_players.h"
#include "selection_support.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

namespace {

using namespace xHelper::xSelection;
using xHelper::eSelector;
using xEntity::eEntity;

// A term that counts the entities it is asked about and holds for all.
struct eCountingTerm : eFilterTerm {
    // Test is const and the selection creates its own instance by key, so the count is kept in a
    // static.
    bool Test(const eEntity*) const override
    {
        ++asked;
        return true;
    }
    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    // Shared by all instances and never reset here; a test sets it to 0 before it counts.
    static inline int asked = 0;
    static const eInfo info;
};
// Ties the key to a factory, which lets a test create the term by name with Item_Create.
const eFilterTerm::eInfo eCountingTerm::info("test.counting", []() -> eFilterTerm* { return new eCountingTerm; });

// A term that runs a whole selection of its own before it holds.
struct eNestingTerm : eFilterTerm {
    bool Test(const eEntity*) const override
    {
        // A fresh selector is built and run on every call, while the outer selection is still in
        // the middle of its filtering.
        eSelector inner;
        inner.Init(eSelector::eS_Source, "");
        static_cast<eASE_Generic*>(inner.Engine())->items.Item_Create("group");
        auto* group = static_cast<eGroup*>(static_cast<eASE_Generic*>(inner.Engine())->items.Item(0));
        group->gatherers.Item_Create("all");
        // Overwritten by each call, so after a selection it holds the count of the last inner run.
        innerCount = inner.Entities().size();
        return true;
    }
    const eInfo* IR_Info() const override { return &info; }
    const char* IR_Id() const override { return info.key; }
    static inline size_t innerCount = 0;
    static const eInfo info;
};
const eFilterTerm::eInfo eNestingTerm::info("test.nesting", []() -> eFilterTerm* { return new eNestingTerm; });

// Each test starts with a selector of source style and an empty source, which means the default
// engine without any items.
class Selection : public xTest::eSelectionTest {
protected:
    Selection() { selector.Init(eSelector::eS_Source, ""); }
    eASE_Generic& Engine() { return Advanced(selector); }

    eSelector selector;
    xTest::eThrowingHandler errors;
};

TEST_F(Selection, AnEmptySourceMeansTheDefaultEngineAndAnUnknownOneNoEngine)
{
    EXPECT_EQ(eSelector::DefaultEngine(), "advanced");
    EXPECT_EQ(eSelector::StdEngines().count("advanced"), 1u);
    EXPECT_EQ(selector.Source(), "advanced");
    EXPECT_EQ(selector.OriginalSource(), "advanced");
    ASSERT_NE(selector.Engine(), nullptr);
    EXPECT_STREQ(selector.Engine()->IR_Id(), "advanced");
    EXPECT_EQ(Dump(selector), "[]");
    EXPECT_FALSE(selector.Empty());  // the advanced engine always has settings

    // With an entity in the scene, the empty results below come from the missing engine and not
    // from an empty scene.
    Place(0, 0);
    selector.Source("Advanced");  // names compare exactly
    EXPECT_EQ(selector.Engine(), nullptr);
    EXPECT_TRUE(selector.Entities().empty());
    EXPECT_TRUE(selector.Actors().empty());
    EXPECT_EQ(Dump(selector), "[]");
    EXPECT_FALSE(selector.Empty());  // the source differs from the initial one
    selector.Source("advanced");
    EXPECT_NE(selector.Engine(), nullptr);

    eSelector none;  // style 0 makes no engine
    // The source is changed twice, the second time to a name that gives the fixture's selector an
    // engine. Here the engine stays null.
    none.Source("other");
    none.Source("advanced");
    EXPECT_EQ(none.Engine(), nullptr);
}

TEST_F(Selection, TheSummaryListsGathererTermsSortAndAmount)
{
    eGroup* group = Group(Engine(), {"all"});
    Term<eSF_Tag>(group->include, "tag")->tag = eTag("x");
    // The first number is the amount and the second its spread. With a spread of 0 the summary
    // shows one number, (3).
    static_cast<eASE_Amount*>(Engine().items.Item_Create("amount"))->value = {3, 0};
    EXPECT_EQ(Dump(selector), "[*all +\"x\" , (3)]");

    eGroup* second = Group(Engine(), {"tag", "id", "aids"});
    static_cast<eSG_Tag*>(second->gatherers.Item(0))->tag = eTag("Guards");
    static_cast<eSG_Id*>(second->gatherers.Item(1))->id = xEntity::eEntityId(0x2a);
    static_cast<eSG_Mids*>(second->gatherers.Item(2))->aids = {xEntity::eActorId(5), xEntity::eActorId(7)};
    Term<eSF_Relation>(second->exclude, "relation")->relation = 2;
    Term<eSF_Mids>(second->exclude, "aids")->aids = {xEntity::eActorId(9)};
    auto* sort = static_cast<eSort*>(Engine().items.Item_Create("sort"));
    sort->type = eSort::eST_Entity;
    // The pair is a middle and a spread: 4.5 - 1.5 = 3 and 4.5 + 1.5 = 6, shown as (3 6).
    static_cast<eASE_Amount*>(Engine().items.Item(1))->value = {4.5f, 1.5f};
    // A comma for every item after the first, also for one that shows
    // nothing in its place.
    EXPECT_EQ(Dump(selector), "[*all +\"x\" , , *\"guards\" *0x002a *5 7 -Enemy -9 , $entity (3 6)]");

    const eRGBAColor colour = xScene::PlayerColor(2);
    eSF_Player player;
    player.player = xEntity::ePlayerId(2);
    char expected[48];
    // The player's colour is written as two hex digits for each of red, green and blue, and wraps
    // the P and the player number.
    std::snprintf(expected, sizeof expected, "<c(%02x%02x%02x)>P2</c>", colour.r, colour.g, colour.b);
    EXPECT_EQ(player.Dump(), expected);
}

TEST_F(Selection, TheAmountCutsAfterAShuffleWithoutSortAndAfterTheSortWithOne)
{
    for (int i = 0; i < 5; ++i)
        Place(float(i), 0);
    const eEntities five = scene.Entities();  // the order of "all"
    Group(Engine(), {"all"});
    auto* amount = static_cast<eASE_Amount*>(Engine().items.Item_Create("amount"));
    EXPECT_EQ(selector.Entities(), five);  // 0 keeps all, draws nothing
    amount->value = {-2, 0};  // not 0: shuffled, but nothing is cut
    const eEntities all = selector.Entities();
    // Only the content is compared, as the shuffled order depends on the random state.
    EXPECT_TRUE(std::is_permutation(all.begin(), all.end(), five.begin(), five.end()));

    amount->value = {2, 0};
    // The braces set the random state and a draw count of 0. The same state is set again before
    // the selection, because Randomize has moved it on; both shuffles then draw the same numbers.
    xRnd::std = {12345, 0};
    eEntities shuffled = five;
    // Builds the expected result by hand: shuffle all five, then cut to two. Cutting before
    // shuffling would give only the first two entities in some order.
    eEngine::Randomize(&shuffled);
    shuffled.resize(2);
    xRnd::std = {12345, 0};
    EXPECT_EQ(selector.Entities(), shuffled);
    // Five entities take four draws, so a fixed amount uses no draw of its own.
    EXPECT_EQ(xRnd::std.count, 4u);  // one draw per element after the first

    // A sort that finds no waypoint keeps the gathered order: the first two.
    auto* sort = static_cast<eSort*>(Engine().items.Item_Create("sort"));
    sort->type = eSort::eST_Waypoint;
    sort->wpid = xHelper::eRemapableId("nowhere");
    // With a sort present the list is not shuffled, even though this sort has nothing to measure
    // from.
    EXPECT_EQ(selector.Entities(), (eEntities{five[0], five[1]}));

    // From 3 to 6: 3, 4 or 5, never more than gathered.
    Engine().items.Item_Delete(sort);
    // Deleting the item and taking its entry out of the list are separate steps. Without a sort,
    // the amount works on a shuffled list again.
    Engine().items.Items().erase(std::find(Engine().items.Items().begin(), Engine().items.Items().end(), sort));
    // The upper limit is left out, so 6 is never drawn.
    amount->value.SetMinMax(3, 6);
    std::set<size_t> sizes;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        // The product wraps around in 32 bits. The factor is odd, so the 200 seeds give 200
        // different states.
        xRnd::std = {seed * 2654435761u, 0};
        sizes.insert(selector.Entities().size());
    }
    EXPECT_EQ(sizes, (std::set<size_t>{3, 4, 5}));
    amount->value.SetMinMax(7, 9);
    EXPECT_EQ(selector.Entities().size(), 5u);
    // Converting NaN to an integer is undefined in C++, so the amount must be handled before any
    // such conversion. The result here is that nothing is cut.
    amount->value = {std::numeric_limits<float>::quiet_NaN(), 0};
    EXPECT_EQ(selector.Entities().size(), 5u);
    // Far beyond the range of any integer type, so it must be limited before it becomes a count;
    // all five stay.
    amount->value = {1e30f, 0};
    EXPECT_EQ(selector.Entities().size(), 5u);
}

TEST_F(Selection, TheEntitySortOrdersByDistanceFromTheInnerSelectionsFirstEntity)
{
    // The distances from the mark at (0, 0) are 10, 3, 1 and 3 in the order of placing, which
    // differs from both sorted orders.
    eEntity* far = Place(10, 0, {"unit"});
    eEntity* tieA = Place(0, 3, {"unit"});
    eEntity* near = Place(1, 0, {"unit"});
    eEntity* tieB = Place(3, 0, {"unit"});
    Place(0, 0, {"mark"});
    Group(Engine(), {"tag"});
    // Gathering by tag keeps the mark itself out of the result.
    static_cast<eSG_Tag*>(static_cast<eGroup*>(Engine().items.Item(0))->gatherers.Item(0))->tag = eTag("unit");
    auto* sort = static_cast<eSort*>(Engine().items.Item_Create("sort"));
    sort->type = eSort::eST_Entity;
    // The sort carries a selector of its own with its own engine. Its first entity is the point
    // that distances are measured from.
    eGroup* inner = Group(Advanced(sort->entity), {"tag"});
    static_cast<eSG_Tag*>(inner->gatherers.Item(0))->tag = eTag("mark");

    // Equal distances go by entity id, whatever the gathered order.
    EXPECT_EQ(selector.Entities(), (eEntities{near, tieA, tieB, far}));
    sort->mode = eSort::eSM_Farthest;
    // The tied pair keeps its order by id here too, so farthest first is not simply the nearest
    // order reversed.
    EXPECT_EQ(selector.Entities(), (eEntities{far, tieA, tieB, near}));
    sort->mode = 7;  // no order: kept as gathered
    EXPECT_EQ(selector.Entities(), (eEntities{far, tieA, near, tieB}));
    // When the inner selection finds nobody there is no point to measure from, and the gathered
    // order stays.
    static_cast<eSG_Tag*>(inner->gatherers.Item(0))->tag = eTag("nobody");
    sort->mode = eSort::eSM_Nearest;
    EXPECT_EQ(selector.Entities(), (eEntities{far, tieA, near, tieB}));
}

TEST_F(Selection, GroupsUniteInOrderOfFirstGatheringAndTermsFilter)
{
    eEntity* a = Place(0, 0, {"x"});
    eEntity* b = Place(0, 0, {"x", "y"});
    eEntity* c = Place(0, 0, {"y"});
    eEntity* d = Place(0, 0);
    // Both gatherers find b and c, but each entity is taken once. The second group then adds only
    // a and d, which gives b, c, a, d.
    eGroup* ys = Group(Engine(), {"tag", "tag"});
    static_cast<eSG_Tag*>(ys->gatherers.Item(0))->tag = eTag("y");
    static_cast<eSG_Tag*>(ys->gatherers.Item(1))->tag = eTag("y");
    Group(Engine(), {"all"});
    EXPECT_EQ(selector.Entities(), (eEntities{b, c, a, d}));

    // An exclude that holds beats every include that holds.
    eGroup* all = static_cast<eGroup*>(Engine().items.Item(1));
    Term<eSF_Tag>(all->include, "tag")->tag = eTag("x");
    Term<eSF_Tag>(all->include, "tag")->tag = eTag("y");
    // All includes must hold: a has only x and d has no tag, so of the entities not yet taken the
    // second group adds none.
    EXPECT_EQ(selector.Entities(), (eEntities{b, c}));
    Term<eSF_Tag>(ys->exclude, "tag")->tag = eTag("x");
    // The exclude drops b from the first group, which leaves c. The second group still accepts b,
    // since it has both tags, so b now comes after c.
    EXPECT_EQ(selector.Entities(), (eEntities{c, b}));

    // A caller's list is emptied first and keeps its room.
    eEntities mine;
    mine.reserve(8);
    // An entity that the selection does not return, so it would show up if the list were not
    // emptied.
    mine.push_back(d);
    const eEntity* const* room = mine.data();
    selector.Entities(mine);
    EXPECT_EQ(mine, (eEntities{c, b}));
    // An unchanged data pointer shows that the list was not allocated anew; the two results fit in
    // the eight reserved places.
    EXPECT_EQ(mine.data(), room);
    // The engine appends to what a list holds, and what it holds counts as
    // gathered.
    eEntities held{b};
    Engine().Select(&held, false);
    // b is already held and keeps its first place, although the groups alone would give c before
    // b.
    EXPECT_EQ(held, (eEntities{b, c}));
}

TEST_F(Selection, ActorsAreTakenBeforeTheFilterIsAsked)
{
    eEntity* plain = Place(0, 0);
    eEntity* actor = Actor(Place(0, 0), 5);
    eGroup* group = Group(Engine(), {"all"});
    group->include.Item_Create("test.counting");
    eCountingTerm::asked = 0;
    EXPECT_EQ(selector.Actors(), (eEntities{actor}));
    // The entity that is no actor is dropped before the term sees it, so the term is asked once.
    EXPECT_EQ(eCountingTerm::asked, 1);
    EXPECT_EQ(selector.Entities(), (eEntities{plain, actor}));
    // The count runs on from 1, and this selection asks about both entities: 1 + 2 = 3.
    EXPECT_EQ(eCountingTerm::asked, 3);
}

TEST_F(Selection, ASelectionInsideAFilterLeavesTheOuterOneIntact)
{
    eEntity* a = Place(0, 0);
    eEntity* b = Place(0, 0);
    // The second "all" and the second group meet the same entities again after inner selections
    // have run. The outer selection must still know what it has taken, or a and b would be listed
    // twice.
    eGroup* group = Group(Engine(), {"all", "all"});
    group->include.Item_Create("test.nesting");
    Group(Engine(), {"all"});
    EXPECT_EQ(selector.Entities(), (eEntities{a, b}));
    EXPECT_EQ(eNestingTerm::innerCount, 2u);
}

TEST_F(Selection, GatherersByIdAndActorIdsAndTheIdText)
{
    eEntity* a = Place(0, 0);
    eEntity* b = Actor(Place(0, 0), 7);
    eEntity* c = Actor(Place(0, 0), 5);
    eGroup* group = Group(Engine(), {"id", "aids"});
    auto* id = static_cast<eSG_Id*>(group->gatherers.Item(0));
    // A gatherer without an id set has an empty summary and finds nothing.
    EXPECT_EQ(id->Dump(), "");
    EXPECT_TRUE(selector.Entities().empty());
    id->id = a->Id();
    static_cast<eSG_Mids*>(group->gatherers.Item(1))->aids = xHelper::ActorIdsFromText("5  7 99");
    // Actors come in the order of the id list, so c with 5 stands before b with 7 although b was
    // placed first. Id 99 belongs to nobody and is skipped.
    EXPECT_EQ(selector.Entities(), (eEntities{a, c, b}));

    // Without a 0x prefix the text is decimal, so "010" is 10 and not octal 8. Longer hex keeps
    // the low 16 bits: 0x12345 becomes 0x2345. Empty text and text that is no number give 65535.
    struct {
        const char* text;
        unsigned short id;
    } const texts[] = {{"", 65535}, {"0x002a", 0x2a}, {"42", 42}, {"010", 10}, {"0X1F", 0x1f},
                       {"nothing", 65535}, {"0x12345", 0x2345}};
    for (const auto& t : texts)
        EXPECT_EQ(EntityIdFromText(t.text).Get(), t.id) << t.text;
    // Two spaces in a row add no extra id, and the way back writes a single space between ids.
    EXPECT_EQ(xHelper::ActorIdsFromText("5  7"), (xHelper::eActorIds{xEntity::eActorId(5), xEntity::eActorId(7)}));
    EXPECT_EQ(xHelper::ActorIdsText({xEntity::eActorId(5), xEntity::eActorId(7)}), "5 7");
}

TEST_F(Selection, RelationAndPlayerTerms)
{
    eEntity* a = Place(0, 0);
    a->Player(xEntity::ePlayerId(2));
    eEntity* b = Place(0, 0);
    Group(Engine(), {"all"});
    eGroup* group = static_cast<eGroup*>(Engine().items.Item(0));
    auto* relation = Term<eSF_Relation>(group->include, "relation");
    relation->player = xEntity::ePlayerId(1);
    EXPECT_TRUE(selector.Entities().empty());  // 0: none holds for nobody
    EXPECT_EQ(relation->Dump(), "");
    relation->relation = 1;  // neutral: what an entity that cannot be operated is
    // The term asks how an entity stands towards player 1. Both count as neutral, although a
    // belongs to player 2 and b was given no player.
    EXPECT_EQ(selector.Entities(), (eEntities{a, b}));
    EXPECT_EQ(relation->Dump(), "Neutral");

    // Removes the relation term, so the player term alone decides.
    group->include.Clear();
    Term<eSF_Player>(group->include, "player")->player = xEntity::ePlayerId(2);
    EXPECT_EQ(selector.Entities(), (eEntities{a}));
}

TEST_F(Selection, ASecondSortOrAmountTakesThePlaceOfTheFirst)
{
    eASE_Items& items = Engine().items;
    strings offered;
    items.Item_GetList(offered);
    EXPECT_EQ(offered, (strings{"group", "sort", "amount"}));
    // The stored form's path: every block adds an item of its name.
    items.Item_Get("sort");
    items.Item_Get("group");
    items.Item_Get("amount");
    // The earlier sort is replaced and the new one goes to the end of the list, giving group,
    // amount, sort. The new amount does the same, which ends in group, sort, amount.
    xRix::eServer* newer = items.Item_Get("sort");
    xRix::eServer* newest = items.Item_Get("amount");
    // An unknown name gives null and adds nothing; the size stays 3.
    EXPECT_EQ(items.Item_Get("ring"), nullptr);
    ASSERT_EQ(items.Size(), 3);
    EXPECT_EQ(items.Item(1), newer);
    EXPECT_EQ(items.Item(2), newest);
    EXPECT_EQ(items.sort, newer);
    EXPECT_EQ(items.amount, newest);
    offered.clear();
    items.Item_GetList(offered);
    // A sort and an amount are offered only while the list has none, whereas a further group can
    // be added at any time.
    EXPECT_EQ(offered, (strings{"group"}));
    items.Items().erase(items.Items().begin() + 1);
    items.Item_Delete(newer);
    // Deleting the current sort also clears the shortcut to it, which would otherwise point to a
    // destroyed item.
    EXPECT_EQ(items.sort, nullptr);
}

TEST_F(Selection, TheStoredFormReadsBackAndACopyHasTheSameSettings)
{
    eGroup* group = Group(Engine(), {"all", "aids", "id", "tag"});
    static_cast<eSG_Mids*>(group->gatherers.Item(1))->aids = {xEntity::eActorId(5), xEntity::eActorId(7)};
    static_cast<eSG_Id*>(group->gatherers.Item(2))->id = xEntity::eEntityId(0x2a);
    // A tag with a space has to come back from the text as one value.
    static_cast<eSG_Tag*>(group->gatherers.Item(3))->tag = eTag("two words");
    Term<eSF_Tag>(group->include, "tag")->tag = eTag("x");
    auto* relation = Term<eSF_Relation>(group->exclude, "relation");
    relation->relation = 3;
    relation->player = xEntity::ePlayerId(4);
    auto* sort = static_cast<eSort*>(Engine().items.Item_Create("sort"));
    sort->type = eSort::eST_Entity;
    sort->mode = eSort::eSM_Farthest;
    Group(Advanced(sort->entity), {"all"});
    static_cast<eASE_Amount*>(Engine().items.Item_Create("amount"))->value.SetMinMax(2, 4);
    const string dump = Dump(selector);

    const std::string text = xTest::Written([&](auto& w) { xRix::xService::Store(&selector, w); }, 4096);
    eSelector loaded;
    // Starts with an empty engine, so whatever its summary shows after loading came from the text.
    loaded.Init(eSelector::eS_Source, "");
    xTest::eTextReader in(text);
    xRix::xService::Load(&loaded, in.reader);
    EXPECT_EQ(Dump(loaded), dump) << text;
    auto* loadedSort = Advanced(loaded).items.sort;
    ASSERT_NE(loadedSort, nullptr) << text;
    // The mode and the inner selection are read from the loaded sort itself and do not rely on the
    // summary showing them.
    EXPECT_EQ(loadedSort->mode, eSort::eSM_Farthest);
    EXPECT_EQ(Dump(loadedSort->entity), "[*all]");

    // The caller owns the copy, hence the unique_ptr.
    std::unique_ptr<eSelector> copy(selector.GetInstance());
    EXPECT_EQ(Dump(*copy), dump);
    EXPECT_EQ(copy->Style(), eSelector::eS_Source);
}

}  // namespace
