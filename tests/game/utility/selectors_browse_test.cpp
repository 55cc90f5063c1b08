// The entity selector and the name-with-id form, the browse lists over the
// prototype descriptions and the scene, and the hero name table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "base/global_module.h"
#include "game/utility/utility_browse.h"
#include "game/utility/utility_entities_selector.h"
#include "game/utility/utility_hero_name_table.h"
#include "io/repository.h"
#include "scene/entity/entity_api.h"
#include "tests/game/support/test_localizer.h"
#include "tests/support/repository_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using Utility::SelectedEntity;

// Accepts what its flag says and counts how often it was asked.
class FlagChecker : public Utility::EntityChecker {
public:
    explicit FlagChecker(bool accept) : accept(accept) {}
    bool Check(const SelectedEntity&) const override
    {
        ++asked;
        return accept;
    }
    bool accept;
    // Mutable because `Check` is const and still has to count its calls.
    mutable int asked = 0;
};

Strings Items(const xRix::eBrowseItems& list) { return Strings(list.items.begin(), list.items.end()); }

// Description files under "d", mounted at "/"; the registry made afresh.
class BrowseTest : public RepositoryTest {
protected:
    BrowseTest() { GlobalDestroy("mod"); }
    // A registry left behind would carry this test's descriptions into the next test that asks for
    // it.
    ~BrowseTest() override { GlobalDestroy("mod"); }

    // Writes the same small description to each path, so only the folders and file names can
    // decide which list an entry lands in. The tests call it before they ask for any list.
    void Mount(const Strings& files)
    {
        for (const std::string& file : files)
            Write("d/" + file, "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }
};

// The folders have two elements for "loose", three for "farm" and four for "deep". The browse list
// takes exactly three, so only "farm"; the id collection takes three or more, so "deep" as well.
// "loose" is in neither, and the capitals in "Buildings/Farm" make no difference.
TEST_F(BrowseTest, BuildingsNeedThreeFolderElementsWhereThePreloadTakesMore)
{
    Mount({"entity/buildings/loose.def", "entity/Buildings/Farm/farm.def", "entity/buildings/a/b/deep.def",
           "entity/units/peasant/peasant.def"});
    xRix::eBrowseItems list;
    // An entry put in beforehand shows that the lists append and do not clear what they are given.
    list.items.push_back("kept");
    Utility::GetRawBuildings(list, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(Items(list), (Strings{"kept", "farm"}));
    xRix::eBrowseItems ids;
    Utility::CollectRawBuildingIds(ids);
    EXPECT_EQ(Items(ids), (Strings{"deep", "farm"}));
    xRix::eBrowseItems both;
    Utility::GetRawUnitsAndBuildingsWithSpace(both, nullptr, xRix::eItemsDefault);
    // The combined list opens with an empty entry, then gives units before buildings. The rule of
    // three folder elements holds here too, so "deep" is missing.
    EXPECT_EQ(Items(both), (Strings{"", "peasant", "farm"}));
}

// "spark" lies in a folder named fx itself, while "boom" and "hero" are found because "sfx" and
// "fxman" contain those letters. "oak" has them nowhere, and "fx.def" has them only in its file
// name, which does not count.
TEST_F(BrowseTest, TheFxFilterMatchesTheSecondElementOrAnyPartOfTheFolder)
{
    Mount({"entity/fx/spark.def", "entity/sfx/boom.def", "entity/units/fxman/hero.def", "fx.def",
           "entity/trees/oak.def", "entity/css/intro.def"});
    xRix::eBrowseItems fx;
    Utility::GetRawFxList(fx, nullptr, xRix::eItemsDefault);
    // A description at the root has one folder element at most.
    EXPECT_EQ(Items(fx), (Strings{"", "boom", "hero", "spark"}));
    xRix::eBrowseItems css;
    Utility::GetRawCssList(css, nullptr, xRix::eItemsDefault);
    // Unlike the fx list, this one has no empty entry in front.
    EXPECT_EQ(Items(css), (Strings{"intro"}));
}

TEST_F(BrowseTest, ASelectorNamesTheUnitPrototypesItAcceptsAndSkipsTheHeroes)
{
    Mount({"entity/units/peasant.def", "entity/units/heroes/hero_ranger.def"});
    xRix::eBrowseItems all;
    Utility::GetRawUnitsWithSpace(all, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(Items(all), (Strings{"", "hero_ranger", "peasant"}));

    Utility::EntitiesSelectorTraits selector;
    // The checker accepts everything, so the hero missing from the list below is left out by the
    // list itself and not by a refusal.
    FlagChecker yes(true);
    selector.AddChecker(&yes);
    xRix::eBrowseItems chosen;
    Utility::GetRawUnits(chosen, &selector, xRix::eItemsDefault);
    EXPECT_EQ(Items(chosen), (Strings{"peasant"}));
    // The selector holds a pointer to the checker, so changing the flag takes effect without
    // adding it again.
    yes.accept = false;
    xRix::eBrowseItems none;
    Utility::GetRawUnits(none, &selector, xRix::eItemsDefault);
    EXPECT_TRUE(none.items.empty());
}

TEST_F(BrowseTest, TheHeroTableCountsConsecutiveKeysPerHeroAndTheTavern)
{
    Mount({"entity/units/heroes/hero_ranger.def", "entity/units/heroes/hero.def", "entity/units/heroes/hero_.def"});
    TestLocalizer texts;
    // Each kind is counted from 1 up to the first gap: P1 and P2 are there and P3 is not, so P4 is
    // never reached and the prefixes are 2. "#P1" would be counted for an empty hero key, if one
    // were ever made.
    for (const char* key : {"#rangerP1", "#rangerP2", "#rangerP4", "#rangerN1", "#tavernS1", "#tavernS2", "#P1"})
        texts.Set(key, "x");
    Game::HeroNameTable table;
    table.Build(*texts);
    // The key is the description's name without "hero_".
    const Game::HeroNameTable::Counts* ranger = table.Find("ranger");
    ASSERT_NE(ranger, nullptr);
    EXPECT_EQ(ranger->prefixes, 2);
    EXPECT_EQ(ranger->names, 1);
    EXPECT_EQ(ranger->surnames, 0);
    // The tavern has no description among the mounted files, yet it gets its counts.
    const Game::HeroNameTable::Counts* tavern = table.Find("tavern");
    ASSERT_NE(tavern, nullptr);
    EXPECT_EQ(tavern->surnames, 2);
    // "hero" and "hero_" are too short to give a key.
    EXPECT_EQ(table.Find(""), nullptr);
    // Built once: a second build leaves the counts.
    texts.Set("#rangerP3", "x");
    // With P3 added, the keys run from P1 to P4 without a gap, so a recount would give 4 instead
    // of 2.
    table.Build(*texts);
    EXPECT_EQ(table.Find("ranger")->prefixes, 2);
}

TEST(EntityNameWithId, ParseIdReadsTheHexAfterTheLastDash)
{
    // Without a dash the whole text is read as hex, and with nothing after the dash the id is 0. A
    // longer number keeps its low 16 bits: 0x12345 becomes 0x2345.
    const struct {
        const char* text;
        uint16_t id;
    } cases[] = {{"", 0}, {"guard-ff", 255}, {"my-guard-1F", 31}, {"1f", 31}, {"guard-", 0}, {"a-12345", 0x2345}};
    for (const auto& c : cases)
        EXPECT_EQ(Utility::EntityNameWithIDModifier::ParseId(c.text), c.id) << c.text;
}

TEST(EntitiesSelector, CheckersAreAskedInOrderUpToTheFirstRefusal)
{
    Utility::EntitiesSelectorTraits selector;
    // A selector without checkers accepts everything.
    EXPECT_TRUE(selector.Check(SelectedEntity()));
    FlagChecker yes(true), no(false), last(true);
    selector.AddChecker(&yes);
    // Adding the same checker again has no effect: it is asked once, not twice, in the check
    // below.
    selector.AddChecker(&yes);
    selector.AddChecker(&no);
    selector.AddChecker(&last);
    EXPECT_FALSE(selector.Check(SelectedEntity()));
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(last.asked, 0);
    selector.RemoveChecker(&no);
    // With the refusing checker removed, the question gets through to `last` for the first time.
    EXPECT_TRUE(selector.Check(SelectedEntity()));
    EXPECT_EQ(last.asked, 1);
    // Without a modifier nothing is found by name.
    SelectedEntity found;
    selector.Find(found, "x-1");
    EXPECT_EQ(found.Get(), nullptr);
}

TEST(EntitiesSelector, SceneEntitiesAreNamedWithTheirIdAndFoundAgain)
{
    ExtenderScene scene;
    xEntity::eEntity* first = scene.Entity({});
    xEntity::eEntity* second = scene.Entity({});
    xRix::eBrowseItems ids;
    Utility::GetSceneEntities(ids, nullptr, xRix::eItemsDefault);
    // Without a name modifier the entries are bare ids in decimal; with one, further down, they
    // are the name, a dash and the id in hex.
    EXPECT_EQ(Items(ids), (Strings{std::to_string(first->Id().Get()), std::to_string(second->Id().Get())}));

    Utility::EntitiesSelectorTraits selector;
    Utility::EntityNameWithIDModifier withId;
    selector.SetNameModifier(&withId);
    xRix::eBrowseItems named;
    Utility::GetSceneEntities(named, &selector, xRix::eItemsDefault);
    ASSERT_EQ(named.items.size(), 2u);
    char hex[8];
    std::snprintf(hex, sizeof hex, "%x", unsigned(second->Id().Get()));
    EXPECT_EQ(named.items[1], xEntity::Name(second) + "-" + hex);
    SelectedEntity found;
    // Only the id after the last dash decides, so the name in front may be wrong or hold dashes of
    // its own.
    selector.Find(found, "a-name-with-dashes-" + std::string(hex));
    EXPECT_EQ(found.Get(), second);
    // No entity has this id, and the result of the search before it is cleared, not kept.
    selector.Find(found, "gone-fffe");
    EXPECT_EQ(found.Get(), nullptr);
}

TEST(BrowseLists, OperatorsAndEmptySceneListsAppendWhatTheyHave)
{
    xRix::eBrowseItems list;
    Utility::GetBoolOperations(list, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(Items(list), (Strings{"==", "!=", "<<", "<<=", ">", ">="}));
    ExtenderScene scene;
    // The three calls fill one list in a scene with nothing to name, and together they add a
    // single empty entry, so two of them append nothing at all.
    xRix::eBrowseItems zones;
    Utility::GetZones(zones, nullptr, xRix::eItemsDefault);
    Utility::GetWaypointsGroups(zones, nullptr, xRix::eItemsDefault);
    Utility::GetTriggers(zones, nullptr, xRix::eItemsDefault);
    EXPECT_EQ(Items(zones), (Strings{""}));
}

}  // namespace
