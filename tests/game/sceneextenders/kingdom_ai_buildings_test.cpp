// The kingdom bot at its buildings in a game of two kingdoms: recruiting
// and researching where the interface allows it, the parties of its
// taverns, and the building order it chooses and places, near the castle or
// in a special zone; the actions it hands over as their stored texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/buildings/buildings_construction_conditions.h"
#include "game/entitytrading/entitytrading_commodity_entity.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/ai/parts/parts_builder.h"
#include "game/gui/gui_main_game_window.h"
#include "game/buildings/buildings_sewers.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/extenders/extenders_health.h"
#include "game/units/units_grave_manager.h"
#include "game/spawn/spawn_building_place_finder.h"
#include "scene/entity/entity_api.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "support/console_capture.h"
#include "tests/game/sceneextenders/kingdom_ai_world.h"
#include "tests/game/support/next_quant.h"
#include "tests/game/support/priced_offer.h"

namespace {

using namespace Game::Trading;

// An offer to build a prototype, free and always available.
class BuildOffer : public CommodityEntity {
public:
    // One name serves as both the prototype to build and the id of the offer, so the bot's lines
    // and actions can be checked against the same word.
    explicit BuildOffer(const char* raw) : CommodityEntity(nullptr)
    {
        SetEntity(xEntity::xRaw::eId(raw));
        id.value = eTag(raw);
    }
    const char* RIX_Name() const override { return "build_offer"; }
    CommodityKind GetKind() const override { return kBuildings; }
    // Leaves the requirements untouched, which is what makes the offer free.
    void GetRequirements(bool, CommodityRequirements&, const xEntity::eEntity*) const override {}
    // The offer never refuses, so when an order fails in these tests the refusal comes from
    // elsewhere, such as the window.
    bool IsAvailable(bool, const xEntity::eEntity*) const override { return true; }
};

// A hero to recruit that any building may offer now.
class OpenUnitOffer : public CommodityUnit {
public:
    explicit OpenUnitOffer(const char* raw) : CommodityUnit(xEntity::xRaw::eId(raw), 0) {}
    bool IsAvailable(bool, const xEntity::eEntity*) const override { return true; }
};

// Each test furnishes buildings, calls the bot's Move and checks two traces: the stored texts of
// the applied actions and the last console lines. The number given to Move picks what the bot
// tries: here 0 and 1 build, 2 researches, 3 to 5 recruit or resurrect, 6 upgrades and 9 looks
// after taverns. A building's raw name, kingdom, classes and extenders are passed to
// world.Building in that order.
class KingdomAIBuildingsTest : public testing::Test {
protected:
    Shop& ShopOf(xEntity::eEntity* building)
    {
        // Held by pointer, so a Shop reference handed out earlier stays valid when the vector
        // grows.
        shops.push_back(std::make_unique<Shop>(building));
        return *shops.back();
    }
    static std::string Id(const xEntity::eEntity* entity)
    {
        // Room for "0x", four hex digits and the closing null, 7 characters in all. An id above
        // 0xffff would need more and be cut short.
        char text[8];
        std::snprintf(text, sizeof text, "0x%x", unsigned(entity->Id()));
        return text;
    }
    static std::string Applied()
    {
        std::string text;
        for (const std::string& line : KingdomAIWorld::applied())
            text += line + "\n";
        return text;
    }
    // Counts back from the newest line: with 5 lines, back 1 reads index 3. There must be more
    // than back lines, or the unsigned index wraps round.
    std::string Line(size_t back = 0) const { return console.Lines()[console.Lines().size() - 1 - back].c_str(); }

    KingdomAIWorld world;
    // Bears the purchase answer, which refuses until a test sets it.
    Game::Ui::MainGameWindow window;
    // Declared after world, so the shops are destroyed first, while their buildings still exist.
    std::vector<std::unique_ptr<Shop>> shops;
    xTest::eConsoleCapture console;
};

TEST_F(KingdomAIBuildingsTest, ItRecruitsAtItsFirstOwnBuildingWhenTheWindowAllowsThePurchase)
{
    // The south's guild comes first in the list and is passed over.
    xEntity::eEntity* foreign = world.Building("guild", "south", {"building", "guild"}, {"entity_seller"});
    ShopOf(foreign).Add(PricedOffer::Make(kUnits, "orc", Game::Cost(10, 0)));
    xEntity::eEntity* guild = world.Building("guild", "north", {"building", "guild"}, {"entity_seller"});
    ShopOf(guild).Add(PricedOffer::Make(kUnits, "knight", Game::Cost(10, 0)));

    EXPECT_FALSE(world.bot->Move(3)) << "the window does not allow it";
    EXPECT_EQ(Applied(), "");
    // Nothing else changes between the two moves, so the refusal above was the window's.
    window.purchaseAnswer = Game::Ui::MainGameWindow::kPurchaseAllowed;
    EXPECT_TRUE(world.bot->Move(4));
    // The treasury's id is written as a signed number, hence the cast.
    EXPECT_EQ(Applied(), "RecruitHeroUserAction {building " + Id(guild) + "}{order \"knight\"}{treasury " +
                             std::to_string(int32_t(world.northKingdom->RegisteredId())) + "}\n");
    // The attempt is reported first and its outcome last, so the attempt is one line back.
    EXPECT_EQ(Line(1), "Kingdom Bot: Try to recruit or resurrect units...\n");
    EXPECT_EQ(Line(), "Kingdom Bot: >>> Recruiting unit 'knight'\n");
}

TEST_F(KingdomAIBuildingsTest, ADeadHeroRisesAtAGraveOfTheKingdomBeforeAnyRecruit)
{
    xEntity::eEntity* guild = world.Building("guild", "north", {"building", "guild"}, {"entity_seller"});
    // A recruit that is there for the taking, so that choosing the resurrection below is a real
    // preference.
    auto ranger = std::make_unique<OpenUnitOffer>("ranger");
    ranger->cost.value = Game::Cost(100, 0);
    ShopOf(guild).Add(std::move(ranger));
    // Listed ahead of the north's grave and must be passed over, since it belongs to another
    // kingdom.
    world.Building("grave", "south", {"building"}, {"sewers", "grave_extender"});
    xEntity::eEntity* grave = world.Building("grave", "north", {"building"}, {"sewers", "grave_extender"});
    xEntity::eEntity* hero = world.Unit("ranger", "north");
    Game::Extender<Game::EntityClasses>(hero)->Add(eTag("hero"));
    Game::GraveManager::Get()->AddDeadUnit(hero);
    // This and the checks before the first move prove the setup: a dead hero, two graves, a seller
    // and a price below 1000. If the bot then fails, the cause is not here.
    ASSERT_EQ(Game::GraveManager::Get()->GetKingdomDeadUnits(world.north).Count(), 1u);
    window.purchaseAnswer = Game::Ui::MainGameWindow::kPurchaseAllowed;
    EXPECT_EQ(Game::Sewers::All().size(), 2u);
    EXPECT_NE(Game::GraveManager::FindResurrectionSeller(true, hero), nullptr);
    EXPECT_LT(Game::GraveManager::Get()->GetResurrectionCost(hero).Get(0), 1000.0f);

    world.northKingdom->SetGold(10.0f);
    // The result is not checked, nor what else the bot may have done; the list is just cleared
    // before the next move.
    world.bot->Move(5);
    EXPECT_EQ(Applied().find("RessurectHeroUserAction"), std::string::npos) << "too dear";
    KingdomAIWorld::applied().clear();
    world.northKingdom->SetGold(1000.0f);
    // With 1000 gold both the ranger at 100 and the hero can be paid for. The single action
    // applied is the resurrection, so it comes before recruiting.
    EXPECT_TRUE(world.bot->Move(5));
    EXPECT_EQ(Applied(), "RessurectHeroUserAction {building " + Id(grave) + "}{unit " + Id(hero) +
                             "}{kingdom {kingdomdescriptor \"north\"}}\n");
    EXPECT_EQ(Line(), "Kingdom Bot: >>> Resurrecting unit " + std::string(xEntity::Name(hero).c_str()) + "\n");
}

TEST_F(KingdomAIBuildingsTest, ItResearchesAnInventionTheBuildingMayStart)
{
    xEntity::eEntity* lab = world.Building("lab", "north", {"building"}, {"entity_seller"});
    ShopOf(lab).Add(PricedOffer::Make(kInventions, "alchemy", Game::Cost(10, 0)));
    // The window's answer is left at its refusal, yet the research starts: unlike a recruit, it
    // does not wait for that permission.
    EXPECT_TRUE(world.bot->Move(2));
    EXPECT_EQ(Applied(), "InventUserAction {building " + Id(lab) + "}{order \"alchemy\"}{treasury " +
                             std::to_string(int32_t(world.northKingdom->RegisteredId())) + "}\n");
    EXPECT_EQ(Line(), "Kingdom Bot: >>> Start research invention alchemy\n");
    // A building of no class "building" sells nothing to the bot.
    KingdomAIWorld::applied().clear();
    // The shop and its offer stay as they were; the missing class alone takes the lab out of the
    // bot's choice.
    Game::Extender<Game::EntityClasses>(lab)->Remove(eTag("building"));
    EXPECT_FALSE(world.bot->Move(2));
    EXPECT_EQ(Applied(), "");
}

TEST_F(KingdomAIBuildingsTest, ItUpgradesTheFirstBuildingWhoseNextLevelMayStart)
{
    // Comes first in the list but has no levels prepared, so the bot has to look past it.
    xEntity::eEntity* hut = world.Building("hut", "north", {"building"}, {"upgrades"});
    xEntity::eEntity* hall = world.Building("hall", "north", {"building"}, {"upgrades", "health"});
    // Standing whole: a building under construction or in ruins waits.
    Game::Extender<Game::Health>(hall)->SetValue(Utility::ValueBounds<float>(100, 0, 100), true);
    Game::Upgrades* upgrades = Game::Extender<Game::Upgrades>(hall);
    // Three levels at 100 gold each give the hall a next step to start.
    upgrades->levelCount = 3;
    for (Game::UpgradeLevel& level : upgrades->levels)
        level.cost = Game::Cost(100.0f, 0.0f);
    // Both halves of the premise: the hut may not start its next upgrade and the hall may.
    ASSERT_NE(Game::Extender<Game::Upgrades>(hut)->CheckNextUpgrade(false), Game::Upgrades::kMayStart);
    ASSERT_EQ(upgrades->CheckNextUpgrade(false), Game::Upgrades::kMayStart);
    EXPECT_TRUE(world.bot->Move(6));
    EXPECT_EQ(Applied(), "MakeUpgradeAction {building " + Id(hall) + "}\n");
    EXPECT_EQ(Line(), "Kingdom Bot: >>> Start upgrading building " + std::string(xEntity::Name(hall).c_str()) + "\n");
}

TEST_F(KingdomAIBuildingsTest, ATavernsPartyIsGatheredFilledAndOnceFullApprovedAndForgotten)
{
    // Has the class "tavern" and comes first, but its raw name is "inn", so no party is gathered
    // there.
    world.Building("inn", "north", {"building", "tavern"}, {"parts_builder"});
    xEntity::eEntity* tavern = world.Building("tavern", "north", {"building", "tavern"}, {"parts_builder"});
    // The same move number is used four times in this test. What it does depends on the tavern the
    // bot remembers and on the vacancies there: gather, fill, approve, then gather again.
    EXPECT_TRUE(world.bot->Move(9));
    EXPECT_EQ(Applied(), "GatherPartyUserAction {building " + Id(tavern) + "}\n") << "only the raw \"tavern\"";
    EXPECT_EQ(Line(), "Kingdom Bot: >>> Gathering party started in " + std::string(xEntity::Name(tavern).c_str()) +
                          "\n");
    // The remembered id is what leads the next move back to the same tavern.
    EXPECT_EQ(world.bot->Tavern(), tavern->Id());

    // The gathering runs (the action was carried out in the next quant):
    // heroes are added.
    RunNextQuant();
    KingdomAIWorld::applied().clear();
    auto* builder = Game::Extender<Game::AI::PartsBuilder>(tavern);
    ASSERT_TRUE(builder->HasVacancy());
    EXPECT_TRUE(world.bot->Move(9));
    EXPECT_EQ(Line(), "Kingdom Bot: >>> Added heroes to party in " + std::string(xEntity::Name(tavern).c_str()) +
                          "\n");
    // Filling goes through the window's party panel, so it is found here and not among the applied
    // actions, which stay empty.
    EXPECT_EQ(window.Party().filled, (std::vector<uint16_t>{uint16_t(tavern->Id())}));
    EXPECT_EQ(Applied(), "");

    // No vacancy: approved once, the tavern forgotten; the next move gathers anew.
    builder->DeactivateCasting(false);
    ASSERT_FALSE(builder->HasVacancy());
    EXPECT_TRUE(world.bot->Move(9));
    EXPECT_EQ(Line(), "Kingdom Bot: >>> Party is full in " + std::string(xEntity::Name(tavern).c_str()) + "\n");
    EXPECT_EQ(window.Party().approved, (std::vector<uint16_t>{uint16_t(tavern->Id())}));
    // Forgetting the tavern is what lets the next move begin a new party.
    EXPECT_EQ(world.bot->Tavern(), Game::KingdomAI::kNoTavern);
    EXPECT_TRUE(world.bot->Move(9));
    EXPECT_EQ(Applied(), "GatherPartyUserAction {building " + Id(tavern) + "}\n");
    // The last move gathered and approved nothing more.
    EXPECT_EQ(window.Party().approved.size(), 1u);
}

TEST_F(KingdomAIBuildingsTest, WithoutAMarketTheCastleOrdersOneNearItself)
{
    KingdomAIWorld::Prototype("farm", {"building"});
    KingdomAIWorld::Prototype("bazaar", {"building", "market"});
    xEntity::eEntity* castle = world.Building("castle", "north", {"building", "castle"}, {"entity_seller"});
    Shop& shop = ShopOf(castle);
    // The farm stands first in the shop and is free as well, so taking the bazaar shows that the
    // class "market" decides.
    shop.Add(std::make_unique<BuildOffer>("farm"));
    shop.Add(std::make_unique<BuildOffer>("bazaar"));
    EXPECT_FALSE(world.bot->Move(0)) << "the window does not allow it";
    window.purchaseAnswer = Game::Ui::MainGameWindow::kPurchaseAllowed;
    EXPECT_TRUE(world.bot->Move(1));
    EXPECT_EQ(Line(), "Kingdom Bot: >>> Finding place to build 'bazaar'\n");
    // One search for a place is queued; the refused move before it queued none. The building
    // itself is not placed within the move.
    EXPECT_EQ(Game::BuildingSpawnPlaceFinder::Get()->Queued(false), 2u - 1u);
}

TEST_F(KingdomAIBuildingsTest, TenRefusedPicksTakeTheLastOne)
{
    // Neither the farm nor the mill is a market, and the world has none, so no pick is what the
    // bot wants and it runs through all its tries.
    KingdomAIWorld::Prototype("farm", {"building"});
    KingdomAIWorld::Prototype("mill", {"building"});
    xEntity::eEntity* castle = world.Building("castle", "north", {"building", "castle"}, {"entity_seller"});
    Shop& shop = ShopOf(castle);
    shop.Add(std::make_unique<BuildOffer>("farm"));
    shop.Add(std::make_unique<BuildOffer>("mill"));
    window.purchaseAnswer = Game::Ui::MainGameWindow::kPurchaseAllowed;
    // With two offers a wrong rule would guess each seed right half the time, but all four just 1
    // time in 16.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        xRnd::std.state = seed;
        // A second generator from the same seed, which foretells the bot's draws without using
        // them up.
        xRnd::eRandomizer probe{seed, 0};
        uint32_t last = 0;
        // All ten draws are made, though the tenth alone decides. An even one gives 0, the farm;
        // an odd one gives 1, the mill, in the order they were added to the shop.
        for (int pick = 0; pick < 10; ++pick)
            last = probe.Next() % 2;
        // The picks are the move's first draws (the place finder draws
        // after them).
        EXPECT_TRUE(world.bot->Move(0));
        EXPECT_EQ(Line(), std::string("Kingdom Bot: >>> Finding place to build '") + (last ? "mill" : "farm") + "'\n");
    }
}

TEST_F(KingdomAIBuildingsTest, ABuildingForASpecialZoneIsBuiltAtTheZonesCentre)
{
    KingdomAIWorld::Prototype("bazaar", {"building", "market"});
    // The class "holy" is what ties the shrine to its zone, by the part of the zone's id after the
    // "@".
    xEntity::eEntity* shrine = KingdomAIWorld::Prototype("shrine", {"building", "holy"});
    shrine->Flag(Game::GetNeedSpecialZoneFlag(), true);
    xEntity::eEntity* castle = world.Building("castle", "north", {"building", "castle"}, {"entity_seller"});
    // The shop's one offer, so whichever pick is taken, it is the shrine.
    ShopOf(castle).Add(std::make_unique<BuildOffer>("shrine"));
    window.purchaseAnswer = Game::Ui::MainGameWindow::kPurchaseAllowed;
    xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    // One id without an "@", one for another class and, last, the right one, so neither the first
    // zone nor just any "@" will do.
    for (const char* name : {"north/gate", "hill@forge", "lake@holy"}) {
        auto* zone = static_cast<xHelper::eZone*>(zones->Item_Create("circle"));
        zone->Id(xHelper::eRemapableId(name));
        // The right zone alone has x 30, so the x in the result tells which zone was taken.
        zone->Position(Vec3(std::string(name) == "lake@holy" ? 30.0f : 5.0f, 40.0f, 0.0f));
    }
    Vec3 centre;
    // The search is tried by itself first; stopping here keeps a centre that was not filled in
    // from being read.
    ASSERT_TRUE(Game::FindSpecialZone(*shrine, centre));
    EXPECT_EQ(centre.x, 30.0f);
    EXPECT_TRUE(world.bot->Move(0));
    // The action carries the zone's centre, 30, 40, 0. Here the building is ordered in the same
    // move, with no search for a place.
    EXPECT_EQ(Applied(), "BuildingUserAction {raw \"shrine\"}{kingdom {kingdomdescriptor \"north\"}}{x 30}{y 40}{z 0}\n");
    EXPECT_EQ(Line(), "Kingdom Bot: >>> Placing building shrine\n");
}

}  // namespace
