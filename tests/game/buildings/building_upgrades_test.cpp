// The building's upgrades: the maximum level from the cap, the mission's
// limitation and the records, the statuses of the next level, stepping up
// paid and unpaid, the announcement once built again, the level zones, the
// effects of a completed level and the stored keys.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "building_support.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/buildings/buildings_upgrades_limitations.h"
#include "game/campaigns/campaigns_infrequent_quant_manager.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"
#include "tests/game/support/event_recorder.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Upgrades;

// Refuses every level while it lives.
struct Refuser : eEventable {
    // Handling the event from construction on lets a test refuse upgrades just by holding an
    // object of this type in a scope.
    Refuser() { SetHandler(Game::EVENT_UPGRADE_ALLOWED); }
    void HandleEvent(eEvent& event) override
    {
        ++asked;
        // The data is reached through a pointer to const and ok is still written: this is how the
        // answer travels back to the code that sent the event.
        if (const auto* data = dynamic_cast<const Game::UpgradeAllowed*>(event.Data()))
            data->ok = false;
    }
    int asked = 0;
};

// Adds upgrades and a paying kingdom to the building world. The tests change the public fields of
// the extender directly to reach a wanted level, and use the scene only where a quant is needed.
struct UpgradeWorld : BuildingWorld {
    // A whole building of the north with three levels costing 100 gold
    // each and adding 50 health; the north holds the gold.
    xEntity::eEntity* House(float gold = 1000.0f)
    {
        xEntity::eEntity* house = Building(100.0f, 100.0f, {"upgrades"});
        BuildingWorld::Kingdom(house, "north");
        Upgrades* upgrades = Of(house);
        upgrades->levelCount = 3;
        // The loop fills every slot of the array, also those past the three that count, so it is
        // levelCount and not an empty record that ends the climb.
        for (Game::UpgradeLevel& level : upgrades->levels) {
            level.cost = Game::Cost(100.0f, 0.0f);
            level.health = 50.0f;
        }
        if (!north)
            north = Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        // The amount is set, not added: a second House in the same world also resets what the
        // first one's kingdom had left.
        north->Set(0, gold);
        return house;
    }
    // Hides the Of of the base, which gives the Building. Where the Building is wanted, the base
    // has to be named, as Complete does.
    static Upgrades* Of(xEntity::eEntity* entity) { return Game::Extender<Upgrades>(entity); }
    // The building stands complete again.
    static void Complete(xEntity::eEntity* entity) { BuildingWorld::Of(entity)->in_build = false; }

    Game::Kingdom* north = nullptr;
};

TEST(BuildingUpgradesTest, TheMaximumLevelComesFromTheCapTheLimitationAndTheRecords)
{
    struct Case {
        int32_t cap;
        int limitation;  // -1: none
        int max;
    };
    // The smallest of three bounds wins. A limitation of 2 gives level 1, one less than its value,
    // while a cap of 2 gives level 2. In {1, 3, 1} the cap of 1 beats the limitation's 2, and in
    // {7, -1, 3} the three records beat the cap. The lowest int as a limitation must also end at
    // 0, not wrap round when lowered by one.
    const Case cases[] = {
        {2, -1, 2},
        {-1, -1, 3},
        {-1, 2, 1},
        {1, 3, 1},
        {7, -1, 3},
        // A limitation of 0 and a cap below -1 stop at the first level.
        {-1, 0, 0},
        {-2, -1, 0},
        {-1, std::numeric_limits<int>::min(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cap << " " << c.limitation);
        UpgradeWorld world;
        xEntity::eEntity* house = world.House();
        Upgrades* upgrades = UpgradeWorld::Of(house);
        upgrades->max_upgrade = c.cap;
        // No limitation is set for -1, so those rows run with none at all and not with a
        // limitation of that value.
        if (c.limitation != -1)
            Game::UpgradesLimitations::Get()->SetLimitation(house, c.limitation);
        EXPECT_EQ(upgrades->GetMaxLevel(), c.max);
        // However low, the next level is never read past the records.
        upgrades->currentupgrade = c.max;
        EXPECT_EQ(upgrades->CheckNextUpgrade(false), Upgrades::kNoFurtherLevel);
        EXPECT_EQ(upgrades->GetNextLevel(), nullptr);
    }
}

TEST(BuildingUpgradesTest, ThreeLevelsCappedAtTwoStopAtTwoAndEachStepIsPaid)
{
    UpgradeWorld world;
    xEntity::eEntity* house = world.House();
    Upgrades* upgrades = UpgradeWorld::Of(house);
    upgrades->max_upgrade = 2;
    // A step takes the gold at once, 1000 - 100 = 900, raises the maximum health from 100 to 150
    // and puts the building under construction.
    ASSERT_TRUE(upgrades->GotoNextUpgrade());
    EXPECT_EQ(upgrades->currentupgrade, 1);
    EXPECT_EQ(world.north->Gold(), 900.0f);
    EXPECT_EQ(Game::Extender<Game::Health>(house)->Max(), 150.0f);
    EXPECT_TRUE(BuildingWorld::Of(house)->IsUpgrading());
    // Under construction the next one waits.
    EXPECT_EQ(upgrades->CheckNextUpgrade(false), Upgrades::kNotBuilt);
    EXPECT_FALSE(upgrades->GotoNextUpgrade());
    UpgradeWorld::Complete(house);
    // Clearing the flag is not enough: the next level also needs a whole building, and 100 of the
    // new 150 would be only 67 percent.
    BuildingWorld::Health(house, 150.0f, 150.0f);
    ASSERT_TRUE(upgrades->GotoNextUpgrade());
    UpgradeWorld::Complete(house);
    BuildingWorld::Health(house, 200.0f, 200.0f);
    EXPECT_EQ(upgrades->currentupgrade, 2);
    EXPECT_EQ(upgrades->CheckNextUpgrade(false), Upgrades::kNoFurtherLevel);
    EXPECT_FALSE(upgrades->GotoNextUpgrade());
    // Two paid steps leave 800, so neither of the refused calls took any gold.
    EXPECT_EQ(world.north->Gold(), 800.0f);
}

TEST(BuildingUpgradesTest, TheStatusesNameWhatKeepsTheNextLevelBack)
{
    UpgradeWorld world;
    // The kingdom holds 50 and the level costs 100. Raising the gold alone turns the answer into
    // kMayStart, so nothing else was in the way.
    xEntity::eEntity* poor = world.House(50.0f);
    EXPECT_EQ(UpgradeWorld::Of(poor)->CheckNextUpgrade(false), Upgrades::kCannotPay);
    world.north->Set(0, 1000.0f);
    EXPECT_EQ(UpgradeWorld::Of(poor)->CheckNextUpgrade(false), Upgrades::kMayStart);
    xEntity::eEntity* stateless = world.Building(100.0f, 100.0f, {"upgrades", "test_nationality"});
    // One record is needed, since without a next level the answer would be kNoFurtherLevel and the
    // missing fatherland would not show.
    UpgradeWorld::Of(stateless)->levelCount = 1;
    EXPECT_EQ(UpgradeWorld::Of(stateless)->CheckNextUpgrade(false), Upgrades::kNoFatherland);
    {
        // The inner scope ends the refusal before the next check. The true in the call below puts
        // the question to the listeners, here exactly once.
        Refuser refuser;
        EXPECT_EQ(UpgradeWorld::Of(poor)->CheckNextUpgrade(true), Upgrades::kRefused);
        EXPECT_EQ(refuser.asked, 1);
    }
    // No flag is set here: 90 of 100 lies below the 95 percent of a whole building, and that alone
    // gives kNotBuilt.
    BuildingWorld::Health(poor, 90.0f, 100.0f);
    EXPECT_EQ(UpgradeWorld::Of(poor)->CheckNextUpgrade(false), Upgrades::kNotBuilt);
}

TEST(BuildingUpgradesTest, AnUnpaidUpgradeStepsABrokenPoorBuildingUpAndCannotBeRefused)
{
    UpgradeWorld world;
    xEntity::eEntity* house = world.House(0.0f);
    BuildingWorld::Health(house, 40.0f, 100.0f);
    Upgrades* upgrades = UpgradeWorld::Of(house);
    Refuser refuser;
    xTest::eConsoleCapture console;
    // Without payment the call climbs all three levels at once, although the building is at 40
    // percent, the kingdom has no gold and each step is refused. The listener is still asked at
    // each level, so the event is sent but its answer does not count.
    EXPECT_TRUE(upgrades->UpgradeTo(3, false));
    EXPECT_EQ(upgrades->currentupgrade, 3);
    EXPECT_TRUE(upgrades->payFlag);
    EXPECT_EQ(refuser.asked, 3);
    EXPECT_EQ(world.north->Gold(), 0.0f);
    // Paid, the first refusal ends the climb.
    upgrades->currentupgrade = 0;
    EXPECT_FALSE(Upgrades::UpgradeEntityTo(house, 2, true));
    EXPECT_EQ(upgrades->currentupgrade, 0);
    // The pay flag reads true after the unpaid climb as well as after the paid one, so the unpaid
    // mode does not stick to the building.
    EXPECT_TRUE(upgrades->payFlag);
}

TEST(BuildingUpgradesTest, TheRebuiltUpgradeIsAnnouncedOnceAtTheFirstTickAfterItIsBuilt)
{
    UpgradeWorld world;
    xEntity::eEntity* house = world.House();
    Upgrades* upgrades = UpgradeWorld::Of(house);
    EventRecorder<Game::UpgradeBuilt> built(Game::EVENT_UPGRADE_BUILT);
    Game::InfrequentQuantManager& manager = Game::GetInfrequentQuantManager();
    // A tick is a scene step followed by the manager's quant, sent to it by hand. The step comes
    // first, so the manager finds the building's state already up to date.
    const auto tick = [&] {
        world.scene.Step(500);
        eEvent event(Game::InfrequentQuantManager::kGameQuant);
        manager.HandleEvent(event);
    };
    ASSERT_TRUE(upgrades->GotoNextUpgrade());
    // The step upwards leaves an announcement open and subscribes the upgrades to the infrequent
    // quant. Once it is made, the subscription must be gone.
    EXPECT_FALSE(upgrades->finishedNotified);
    EXPECT_TRUE(upgrades->Subscribed());
    tick();
    tick();
    EXPECT_TRUE(built.records.empty());
    UpgradeWorld::Complete(house);
    BuildingWorld::Health(house, 150.0f, 150.0f);
    // More ticks than one announcement needs, so that a repeated one would be counted.
    for (int i = 0; i < 4; ++i)
        tick();
    ASSERT_EQ(built.records.size(), 1u);
    EXPECT_EQ(built.records[0].level, 1);
    EXPECT_EQ(built.records[0].building, BuildingWorld::Of(house));
    EXPECT_FALSE(upgrades->Subscribed());
}

TEST(BuildingUpgradesTest, LevelZonesFollowTheLevelInTheirNames)
{
    UpgradeWorld world;
    xEntity::eEntity* house = world.House();
    auto* zones = static_cast<xEntity::eZones*>(house->ExtenderCreate("zones"));
    {
        // The names cover a level 2, no level at all, a "_l" that no number follows, and a level 2
        // on a zone that will not carry the flag.
        xTest::eTextReader in("{area \"gate_l2\" {circle2 {radius 1}}} {area \"door\" {circle2 {radius 1}}}"
                              " {area \"wall_lx\" {circle2 {radius 1}}} {area \"tower_l2\" {circle2 {radius 1}}}");
        zones->Load(in.reader);
    }
    std::vector<xEntity::eZone*> list;
    // Walking the zones also yields the boundary zone, which was not in the text and is left out.
    for (xEntity::eZone* zone : *zones)
        if (zone != &zones->BoundaryZone())
            list.push_back(zone);
    ASSERT_EQ(list.size(), 4u);
    for (size_t i = 0; i < 3; ++i)
        list[i]->Set(Upgrades::kLevelZone, true);
    // Unflagged, a levelled name is left as it is.
    list[3]->Set(xEntity::eZone::ZF_Enabled, false);
    Upgrades* upgrades = UpgradeWorld::Of(house);
    // The zone with "_l2" is off at levels 0 and 1 and on from 2 upwards, so it stays on at 3. A
    // name without a readable level stays on throughout.
    for (int level : {0, 1, 2, 3}) {
        SCOPED_TRACE(level);
        upgrades->currentupgrade = level;
        upgrades->UpdateLevelZones();
        EXPECT_EQ(list[0]->Has(xEntity::eZone::ZF_Enabled), level >= 2);
        EXPECT_TRUE(list[1]->Has(xEntity::eZone::ZF_Enabled));
        EXPECT_TRUE(list[2]->Has(xEntity::eZone::ZF_Enabled));
        EXPECT_FALSE(list[3]->Has(xEntity::eZone::ZF_Enabled));
    }
}

TEST(BuildingUpgradesTest, TheDefinitionsLevelsAreReadToFiveAndTheStoredLevelIsKeptInRange)
{
    UpgradeWorld world;
    xEntity::eEntity* house = world.Building(100.0f, 100.0f, {"upgrades"});
    Upgrades* upgrades = UpgradeWorld::Of(house);
    // Six records are given and five are kept. In the first, the money inside cost is the price
    // and the money beside it a separate value, so the two must not be mixed up; the unknown
    // "extra" is passed over.
    const std::string text =
        "{available {l {cost {money 10} {wood 2}} {money 5} {health 40} {add_action \"a\"} {building_value 3}"
        " {remove_action \"b\"} {extra 1}} {l} {l {health -3}} {l} {l} {l {money 99}}}"
        " {currentupgrade 2} {max_upgrade 4}";
    {
        xTest::eTextReader in(text);
        upgrades->Load(in.reader);
    }
    ASSERT_EQ(upgrades->levelCount, 5u);
    const Game::UpgradeLevel& first = upgrades->levels[0];
    EXPECT_EQ(first.cost.Get(0), 10.0f);
    EXPECT_EQ(first.cost.Get(1), 2.0f);
    EXPECT_EQ(first.money, 5.0f);
    EXPECT_EQ(first.health, 40.0f);
    EXPECT_EQ(first.add_action, "a");
    EXPECT_EQ(first.remove_action, "b");
    EXPECT_EQ(first.building_value, 3.0f);
    // No health, or a negative one, adds nothing.
    EXPECT_EQ(upgrades->levels[1].health, 0.0f);
    EXPECT_EQ(upgrades->levels[2].health, 0.0f);
    // The sixth record's 99 must not have landed in the last one kept.
    EXPECT_EQ(upgrades->levels[4].money, 0.0f);
    EXPECT_EQ(upgrades->currentupgrade, 2);
    EXPECT_EQ(upgrades->max_upgrade, 4);

    // Only the two changed numbers are stored.
    EXPECT_EQ(xTest::Written([&](auto& w) { upgrades->Store(w, nullptr); }), "{currentupgrade 2}\r\n{max_upgrade 4}\r\n");
    // Compared with itself nothing differs, so nothing is written.
    EXPECT_EQ(xTest::Written([&](auto& w) { upgrades->Store(w, upgrades); }), "");

    // A stored level past the records is brought back, with a warning.
    xTest::eConsoleCapture console;
    for (const char* stored : {"{currentupgrade 9}", "{currentupgrade -4}"}) {
        SCOPED_TRACE(stored);
        xTest::eTextReader in(stored);
        upgrades->Load(in.reader);
        // For the negative level only the range is asked for; the exact value brought back is
        // checked for 9, through the warning.
        EXPECT_GE(upgrades->currentupgrade, 0);
        EXPECT_LE(upgrades->currentupgrade, 5);
    }
    EXPECT_NE(console.Text().find("Stored upgrade level 9 is outside 0..5: 5 is used"), std::string::npos)
        << console.Text();
}

}  // namespace
