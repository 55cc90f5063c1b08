// Prerequisites: the text of building requirements and its faulty words,
// which buildings of a kingdom meet them as they are built and upgraded,
// their hint records and the bounded array, whether a mission's limitation
// lets them be met, the guild's member limit with queued recruits, and the
// mission's limitations stored and cleared.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "building_support.h"
#include "game/buildings/buildings_building_prerequisite.h"
#include "game/buildings/buildings_guild_prerequisite.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_upgrades_limitations.h"
#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::BuildingPrerequsity;
using xEntity::xRaw::eId;

// Renders the parsed requirements in their stored order as raw:level, so one comparison checks the
// split, the sort and which words were dropped.
std::vector<std::string> Words(const BuildingPrerequsity& prerequisite)
{
    std::vector<std::string> words;
    for (const BuildingPrerequsity::Requirement& r : prerequisite.requirements)
        words.push_back(r.raw.Text() + ":" + std::to_string(r.level));
    return words;
}

TEST(BuildingPrerequisitesTest, TheTextIsSplitAtTheLastUnderscoreSortedAndFaultyWordsDropped)
{
    // The capture has to exist before SetText, because the complaints about faulty words are
    // printed while the text is parsed.
    xTest::eConsoleCapture console;
    BuildingPrerequsity prerequisite;
    // tower_big_2 gives tower_big and level 2, since the last underscore is the split. The result
    // is ordered by name and then by level, so mill_3 at the end of the text still lands before
    // tower_big_1. A level of 0, a negative one, one too large for an integer and one that is no
    // number are each refused without stopping the words after them.
    prerequisite.SetText("tower_big_2 mill_1 mill_0 _2 farm farm_x farm_-1 farm_99999999999 tower_big_1 mill_3");
    EXPECT_EQ(Words(prerequisite), (std::vector<std::string>{"mill:1", "mill:3", "tower_big:1", "tower_big:2"}));
    // Text gives back the words exactly as they were set, faulty ones included and unsorted; the
    // cleaned form exists in the requirements alone.
    EXPECT_EQ(prerequisite.Text(), "tower_big_2 mill_1 mill_0 _2 farm farm_x farm_-1 farm_99999999999 tower_big_1 mill_3");
    for (const char* word : {"mill_0", "farm_x", "farm_-1", "farm_99999999999"}) {
        SCOPED_TRACE(word);
        EXPECT_NE(console.Text().find(std::string("Building prerequisite error. Building ") + word + " not valid "),
                  std::string::npos)
            << console.Text();
    }
    // The word naming no kind at all, and the word without a level.
    EXPECT_NE(console.Text().find("Building prerequisite error. Building  not valid "), std::string::npos);
    EXPECT_NE(console.Text().find("Building farm not valid "), std::string::npos);
    prerequisite.SetText("");
    EXPECT_TRUE(prerequisite.requirements.empty());

    // Stored and read back through the upgrade level's block.
    Game::UpgradePrerequsities level;
    // The words are written out of order on purpose: the list read back is sorted again, so a load
    // has to end in the same state as SetText.
    level.buildings.SetText("mill_2 barracks_1");
    const std::string text = xTest::Written([&](auto& w) { level.Store(w); });
    Game::UpgradePrerequsities read;
    xTest::eTextReader in(text);
    read.Load(in.reader);
    EXPECT_EQ(Words(read.buildings), (std::vector<std::string>{"barracks:1", "mill:2"}));
}

struct PrerequisiteWorld : BuildingWorld {
    // A building of the raw and kingdom at the level, complete or not.
    xEntity::eEntity* Kind(const char* raw, const char* kingdom, int level, bool inBuild)
    {
        // The entity is made unspawned, so its raw id, health, level and kingdom are in place by
        // the time Spawn runs.
        xEntity::eEntity* entity = scene.Entity({"building", "health", "upgrades", "ideath.buildingdeath"}, false);
        entity->RawId(eId(raw));
        BuildingWorld::Health(entity, 100.0f, 100.0f);
        BuildingWorld::Level(entity, level);
        BuildingWorld::Kingdom(entity, kingdom);
        entity->Spawn();
        Of(entity)->in_build = inBuild;
        return entity;
    }
};

TEST(BuildingPrerequisitesTest, AnUpgradeUnderWayMeetsItsLevelOnlyOnceCompleteAndKeepsItDuringTheNext)
{
    PrerequisiteWorld world;
    // The castle is the one who asks: its kingdom decides which buildings are counted. At this
    // point no building of the kind raw exists, so the requirement fails.
    xEntity::eEntity* castle = world.Kind("castle", "north", 0, false);
    BuildingPrerequsity needs;
    needs.SetText("raw_2");
    EXPECT_FALSE(needs.IsSatisfied(false, castle));
    // A first construction meets nothing, not even level 1.
    xEntity::eEntity* raw = world.Kind("raw", "north", 0, true);
    BuildingPrerequsity built;
    built.SetText("raw_1");
    EXPECT_FALSE(built.IsSatisfied(false, castle));
    struct Case {
        int level;
        bool inBuild;
        bool met;
    };
    // Stored levels count from 0, and a level under construction does not count yet. Against
    // raw_2, level 1 in construction is worth 1 and fails, level 1 complete is worth 2 and passes,
    // and level 2 in construction is still worth 2 and passes.
    for (const Case& c : {Case{1, true, false}, Case{1, false, true}, Case{2, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.inBuild);
        BuildingWorld::Level(raw, c.level);
        BuildingWorld::Of(raw)->in_build = c.inBuild;
        EXPECT_EQ(needs.IsSatisfied(false, castle), c.met);
    }
    // A requirement is a minimum and not an exact level: the building now worth 2 meets raw_1 as
    // well.
    EXPECT_TRUE(built.IsSatisfied(false, castle));
    // Another kingdom's building counts for nobody else; no entity and no
    // flag meets nothing.
    xEntity::eEntity* south = world.Kind("castle", "south", 0, false);
    EXPECT_FALSE(needs.IsSatisfied(false, south));
    EXPECT_FALSE(needs.IsSatisfied(false, nullptr));
    // With no requirements there is nothing to fail, so even a kingdom that owns no fitting
    // building passes.
    EXPECT_TRUE(BuildingPrerequsity().IsSatisfied(false, south));

    // The hint records: one per requirement, satisfied by finished ones.
    BuildingPrerequsity two;
    two.SetText("raw_2 mill_1");
    Game::PrerequsityDataArray hints;
    two.CollectData(false, hints, castle);
    // The records follow the sorted requirements and not the text, so mill is record 0 and raw is
    // record 1.
    ASSERT_EQ(hints.count, 2u);
    EXPECT_EQ(hints.records[0].name, "mill");
    EXPECT_FALSE(hints.records[0].satisfied);
    EXPECT_EQ(hints.records[1].kind, Game::PrerequsityData::kBuilding);
    // The record's value carries the level asked for, here 2, and not the level the building has
    // reached.
    EXPECT_EQ(hints.records[1].value, 2.0f);
    EXPECT_TRUE(hints.records[1].satisfied);
    Game::PrerequsityDataArray none;
    // Without an entity and with the flag false no record is appended at all, not even an
    // unsatisfied one.
    two.CollectData(false, none, nullptr);
    EXPECT_EQ(none.count, 0u);
}

TEST(BuildingPrerequisitesTest, TheArrayHoldsSixteenRecordsAndRefusesMoreWithAWarning)
{
    BuildingWorld world;
    Game::PrerequsityDataArray array;
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(array.Append({}));
    xTest::eConsoleCapture console;
    EXPECT_FALSE(array.Append({}));
    EXPECT_EQ(array.count, 16u);
    EXPECT_NE(console.Text().find("Prerequisite data is full: a record is dropped"), std::string::npos);
    // A prerequisite stops at the full array on its own.
    BuildingPrerequsity many;
    many.SetText("a_1 b_1");
    // The flag is true here because with it false and no entity nothing would be collected, and
    // the full array would not be put to the test.
    many.CollectData(true, array, nullptr);
    EXPECT_EQ(array.count, 16u);
}

TEST(BuildingPrerequisitesTest, AMissionLimitationAndTheShopDecideWhetherALevelCanBeReached)
{
    BuildingWorld world;
    Game::Trading::Shop shop(world.scene.Entity({}));
    auto offered = std::make_unique<Game::Trading::CommodityBuilding>(eId("raw"), 5);
    // The plain pointer is taken before the move, so the test can go on changing the offer once
    // the shop holds it.
    Game::Trading::CommodityBuilding* commodity = offered.get();
    shop.Add(std::move(offered));
    BuildingPrerequsity three, two;
    three.SetText("raw_3");
    two.SetText("raw_2");
    EXPECT_TRUE(three.IsAchievable(true));
    // The limitation is the highest level allowed, itself included: with 2 set, raw_3 is out of
    // reach and raw_2 is not, although the shop would go up to 5.
    Game::UpgradesLimitations::Get()->SetLimitation(eId("raw"), 2);
    EXPECT_FALSE(three.IsAchievable(true));
    EXPECT_TRUE(two.IsAchievable(true));
    // Both caps have to allow the level. The mission still permits 2, but the shop's 1 is now
    // lower and decides.
    commodity->maxUpgrade = 1;
    EXPECT_FALSE(two.IsAchievable(true));
    // The cap is put back first, so that the missing availability is the one thing left that can
    // fail the requirement.
    commodity->maxUpgrade = 5;
    commodity->available = false;
    EXPECT_FALSE(two.IsAchievable(true));
    // No shop offers it: only a building capped below the level stops it.
    BuildingPrerequsity other;
    other.SetText("farm_3");
    EXPECT_TRUE(other.IsAchievable(true));
}

TEST(BuildingPrerequisitesTest, AGuildLimitCountsItsMembersAndTheRecruitsQueuedInItsShop)
{
    BuildingWorld world;
    xEntity::eEntity* guild = world.Building(100.0f, 100.0f, {"entity_seller"});
    Game::Trading::Shop shop(guild);
    const auto offer = [&](std::unique_ptr<Game::Trading::Commodity> commodity, const char* id) {
        commodity->id.value = eTag(id);
        shop.Add(std::move(commodity));
    };
    // The order of the offers matters: the orders below pick them by index in the price list of
    // their kind, where scout_to_ranger is upgrade 0 and ranger_to_warden is upgrade 1.
    offer(std::make_unique<Game::Trading::CommodityUnit>(eId("hero_ranger"), 0), "ranger");
    offer(std::make_unique<Game::Trading::CommodityUnitUpgrade>(eId("hero_scout"), eId("hero_ranger")), "scout_to_ranger");
    offer(std::make_unique<Game::Trading::CommodityUnitUpgrade>(eId("hero_ranger"), eId("hero_warden")), "ranger_to_warden");
    const auto member = [&] {
        xEntity::eEntity* unit = world.scene.Entity({}, false);
        unit->RawId(eId("hero_ranger"));
        unit->Spawn();
        BuildingWorld::Of(guild)->AddGuildEntity(unit);
    };
    Game::GuildEntitiesPrerequsity limit;
    limit.raw = "hero_ranger";
    // The limit is met while the count is below 3, so there is room for one more. One member gives
    // 1; the upgrade to warden adds nothing and the recruit makes 2, which still passes; the
    // upgrade from scout makes 3, which fails.
    limit.max_count = 3;
    member();
    EXPECT_TRUE(limit.IsSatisfied(false, guild));
    auto* seller = Game::Extender<Game::Trading::EntitySeller>(guild);
    const auto order = [&](Game::Trading::CommodityKind kind, size_t at) {
        // An order carries the address of an entry in the price list, so the whole shop is filled
        // before the first order is made.
        seller->AddOrder(kind, {&shop.GetPriceList(kind)[at], 1, seller->MakeOrderId()});
    };
    // An upgrade out of the kind counts nothing; a recruit and an upgrade
    // into it count one each.
    order(Game::Trading::kUnitUpgrade, 1);
    order(Game::Trading::kUnits, 0);
    EXPECT_TRUE(limit.IsSatisfied(false, guild));
    order(Game::Trading::kUnitUpgrade, 0);
    EXPECT_FALSE(limit.IsSatisfied(false, guild));
    EXPECT_FALSE(limit.IsSatisfied(false, nullptr));

    Game::PrerequsityDataArray hints;
    limit.CollectData(false, hints, guild);
    ASSERT_EQ(hints.count, 1u);
    EXPECT_EQ(hints.records[0].kind, Game::PrerequsityData::kMembers);
    EXPECT_EQ(hints.records[0].value, 3.0f);
    EXPECT_FALSE(hints.records[0].satisfied);
    xTest::eConsoleCapture console;
    // The same array is passed again, so a count that stays at 1 shows that a missing owner adds
    // no record and leaves the earlier one alone.
    limit.CollectData(false, hints, nullptr);
    EXPECT_EQ(hints.count, 1u);
    EXPECT_NE(console.Text().find("Trying to get prerequsity data in guild_entities_prerequsity with NULL owner."),
              std::string::npos);
}

TEST(BuildingPrerequisitesTest, TheMissionsLimitationsAreStoredReadAndCleared)
{
    BuildingWorld world;
    Game::UpgradesLimitations* limitations = Game::UpgradesLimitations::Get();
    // A kind without a limitation reports the largest int32_t, so a plain comparison with a level
    // works without a special case.
    EXPECT_EQ(limitations->LimitationOf(eId("mill")), std::numeric_limits<int32_t>::max());
    // No entity gives 0, the opposite extreme, which permits no level. The cast picks the overload
    // that takes an entity.
    EXPECT_EQ(limitations->LimitationOf(static_cast<const xEntity::eEntity*>(nullptr)), 0);
    // GetLimitation throws where LimitationOf falls back to a value, so a caller has to check
    // HasLimitation first or catch the exception.
    EXPECT_THROW(limitations->GetLimitation(eId("mill")), Game::UpgradesLimitations::ENoLimitation);
    // The text is compared inside the handler and would be skipped if nothing were thrown; the
    // check above makes sure that something is.
    try {
        limitations->GetLimitation(eId("mill"));
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Building <mill> have not upgrade limitations");
    }
    limitations->SetLimitation(eId("mill"), 2);
    limitations->SetLimitation(eId("farm"), 4);
    const std::string text = xTest::Written([&](auto& w) { limitations->Store(w, nullptr); });
    // Cleared before the load, so the values found afterwards can have come from the stored text
    // alone.
    limitations->Clear();
    EXPECT_FALSE(limitations->HasLimitation(eId("mill")));
    {
        xTest::eTextReader in(text);
        limitations->Load(in.reader);
    }
    EXPECT_EQ(limitations->LimitationOf(eId("mill")), 2);
    EXPECT_EQ(limitations->LimitationOf(eId("farm")), 4);
    EXPECT_EQ(limitations->Limits().size(), 2u);
}

}  // namespace
