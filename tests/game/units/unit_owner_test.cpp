// Which building of its kingdom a unit is given: the hall of lords for a
// lord, else the first guild with room for its kind, else the place of the
// hero of the lowest level below its own; the old owner is always cleared.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity_api.h"

namespace {

using Game::Unit;
using Members = std::vector<xEntity::eEntity*>;

class UnitOwnerTest : public testing::Test {
protected:
    // A building of the kingdom, in the building observer's order, whose
    // shop offers units of the raw id (none for null) with no room for one.
    xEntity::eEntity* Building(const char* kingdom, const char* offers, bool hallOfLords = false)
    {
        xEntity::eEntity* building =
            scene.Entity({"test_building", "test_nationality", "entity_seller", "test_entity_classes"});
        Homeland(building, kingdom);
        if (hallOfLords)
            Game::Extender<Game::EntityClasses>(building)->Add(Game::EntityClasses::Tags().hallLords);
        shops.push_back(std::make_unique<Game::Trading::Shop>(building));
        if (offers)
            shops.back()->Add(
                std::make_unique<Game::Trading::CommodityUnit>(xEntity::xRaw::eId(offers), 0));
        return building;
    }
    // The building's guild has room for more of the units its shop offers.
    void OpenOrder(xEntity::eEntity* building)
    {
        for (const auto& shop : shops)
            if (shop->Building() == building) {
                auto& unit = static_cast<Game::Trading::CommodityUnit&>(shop->GetPriceList(Game::Trading::kUnits)[0]);
                unit.guildLimit.max_count = 10.0f;
                Game::Extender<Game::Trading::EntitySeller>(building)->MarkDirty();
            }
    }
    // A unit of the kingdom at that level, a hero unless told otherwise,
    // a member of the building when one is given.
    xEntity::eEntity* Hero(const char* kingdom, int level, xEntity::eEntity* building = nullptr, bool hero = true)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "level", "test_entity_classes"});
        unit->RawId(xEntity::xRaw::eId("hero_ranger"));
        Homeland(unit, kingdom);
        auto* levels = Game::Extender<Game::Level>(unit);
        levels->SetMaxLevel(10);
        if (level > 1)
            levels->SetLevel(level);
        if (hero)
            Game::Extender<Game::EntityClasses>(unit)->Add(Game::EntityClasses::Tags().hero);
        if (building)
            Unit::SetOwnerBuilding(unit, building);
        return unit;
    }
    static Game::Unit* Of(xEntity::eEntity* unit) { return Game::Extender<Game::Unit>(unit); }
    static const Members& MembersOf(xEntity::eEntity* building)
    {
        return Game::Extender<Game::Building>(building)->Members();
    }

    ExtenderScene scene;
    std::vector<std::unique_ptr<Game::Trading::Shop>> shops;
};

TEST_F(UnitOwnerTest, ALordGetsTheFirstHallOfLordsOfItsKingdomWhateverItOffers)
{
    Building("south", nullptr, true);
    xEntity::eEntity* guild = Building("north", "hero_ranger");
    OpenOrder(guild);
    xEntity::eEntity* hall = Building("north", "hero_mage", true);
    Building("north", "hero_ranger", true);
    xEntity::eEntity* lord = Hero("north", 3);
    Of(lord)->lordId = "sir_bran";
    EXPECT_TRUE(Unit::AssignOwnerBuilding(Of(lord)));
    EXPECT_EQ(Of(lord)->OwnerBuilding(), hall);
    EXPECT_EQ(MembersOf(hall), Members{lord});

    // Without its lord id the same unit goes to the guild with room for it.
    Of(lord)->lordId.clear();
    EXPECT_TRUE(Unit::AssignOwnerBuilding(Of(lord)));
    EXPECT_EQ(Of(lord)->OwnerBuilding(), guild);

    // A lord of a kingdom without a hall gets nothing.
    xEntity::eEntity* exile = Hero("east", 3);
    Of(exile)->lordId = "sir_bran";
    EXPECT_FALSE(Unit::AssignOwnerBuilding(Of(exile)));
    EXPECT_FALSE(Unit::AssignOwnerBuilding(nullptr));
}

TEST_F(UnitOwnerTest, AFullGuildGivesUpItsLowestHeroBelowTheUnitOrAWaitingGuildIsTaken)
{
    xEntity::eEntity* mages = Building("north", "hero_mage");  // offers another kind
    xEntity::eEntity* first = Building("north", "hero_ranger");
    xEntity::eEntity* second = Building("north", "hero_ranger");
    xEntity::eEntity* third = Building("north", "hero_ranger");
    xEntity::eEntity* strong = Hero("north", 6, first);
    xEntity::eEntity* mid = Hero("north", 3, first);
    xEntity::eEntity* peasant = Hero("north", 1, second, false);
    xEntity::eEntity* weak = Hero("north", 2, second);
    xEntity::eEntity* equal = Hero("north", 2, third);

    // Below every hero's level: nothing, and the old owner is cleared.
    xEntity::eEntity* recruit = Hero("north", 2, mages);
    EXPECT_FALSE(Unit::AssignOwnerBuilding(Of(recruit)));
    EXPECT_EQ(Of(recruit)->OwnerBuilding(), nullptr);

    // Above them: the first of the two lowest heroes leaves its guild,
    // and the peasant, though lower, stays.
    xEntity::eEntity* veteran = Hero("north", 5);
    EXPECT_TRUE(Unit::AssignOwnerBuilding(Of(veteran)));
    EXPECT_EQ(Of(veteran)->OwnerBuilding(), second);
    EXPECT_EQ(Of(weak)->OwnerBuilding(), nullptr);
    EXPECT_EQ(MembersOf(second), (Members{peasant, veteran}));
    EXPECT_EQ(MembersOf(third), Members{equal});
    EXPECT_EQ(Of(equal)->OwnerBuilding(), third);
    EXPECT_EQ(MembersOf(first), (Members{strong, mid}));

    // A later guild with room for the kind is taken and nobody leaves.
    OpenOrder(third);
    xEntity::eEntity* newcomer = Hero("north", 7);
    EXPECT_TRUE(Unit::AssignOwnerBuilding(Of(newcomer)));
    EXPECT_EQ(Of(newcomer)->OwnerBuilding(), third);
    EXPECT_EQ(MembersOf(third), (Members{equal, newcomer}));
    EXPECT_EQ(Of(mid)->OwnerBuilding(), first);
}

TEST_F(UnitOwnerTest, AUnitWithoutKingdomIsReportedAndLosesItsOwner)
{
    xEntity::eEntity* guild = Building("north", "hero_ranger");
    OpenOrder(guild);
    xEntity::eEntity* stray = Hero("north", 1, guild);
    Game::Extender<Game::EntityNationality>(stray)->hasFatherLand = false;
    xEntity::eEntity* bare = scene.Entity({"test_unit"});
    Unit::SetOwnerBuilding(bare, guild);
    ReportRecorder reports;
    EXPECT_FALSE(Unit::AssignOwnerBuilding(Of(stray)));
    EXPECT_FALSE(Unit::AssignOwnerBuilding(Of(bare)));
    EXPECT_EQ(Of(stray)->OwnerBuilding(), nullptr);
    EXPECT_EQ(Of(bare)->OwnerBuilding(), nullptr);
    ASSERT_EQ(reports.lines.size(), 2u);
    EXPECT_EQ(reports.lines[0].rfind("Game/Nationality/EntityNationality(84) : ", 0), 0u) << reports.lines[0];
    EXPECT_EQ(reports.lines[1].rfind("Game/Nationality/EntityNationality(83) : ", 0), 0u) << reports.lines[1];
}

}  // namespace
