// The building as a guild and its brownie: members once with every
// addition told, members leaving, the owner guild, the city value, the
// missing machine, and the mood's fall, reset and repairs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "building_support.h"
#include "game/extenders/extenders_codes.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_entity.h"
#include "scene/scene/scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/notice_probe.h"
#include "tests/support/console_capture.h"

namespace {

using Game::Building;

TEST(BuildingGuildTest, AMemberIsListedOnceAndEveryAdditionIsTold)
{
    BuildingWorld world;
    xEntity::eEntity* entity = world.Building(100.0f, 100.0f, {}, false);
    // The probe goes on before the spawn and before any member is added, so its record of
    // additions starts empty.
    NoticeProbe* probe = NoticeProbe::On(entity);
    entity->Spawn();
    Building* building = BuildingWorld::Of(entity);
    xEntity::eEntity* hero = world.scene.Entity({"entityclasses"});
    // The hero class is what CountHeroMembers looks for; the peasant is made without the
    // entityclasses extender and must simply not count.
    Game::Extender<Game::EntityClasses>(hero)->Add(Game::EntityClasses::Tags().hero);
    xEntity::eEntity* peasant = world.scene.Entity({});
    building->AddGuildEntity(hero);
    building->AddGuildEntity(hero);
    building->AddGuildEntity(peasant);
    EXPECT_EQ(building->Members(), (std::vector<xEntity::eEntity*>{hero, peasant}));
    // Three calls give three notices but two members: the repeated hero is told again without
    // being listed again.
    EXPECT_EQ(probe->members, (std::vector<xEntity::eEntity*>{hero, hero, peasant}));
    EXPECT_EQ(building->CountHeroMembers(), 1);
    EXPECT_EQ(building->GetGuildEntity(), entity);

    // A member leaving (95) is said on the console; a soul (7000361, 7) goes.
    xTest::eConsoleCapture console;
    // The notice goes to the building and carries the member that leaves; the building drops it
    // from the list by itself.
    Game::NC_MemberNationalityChanged(peasant).Send(entity);
    EXPECT_EQ(building->Members(), std::vector<xEntity::eEntity*>{hero});
    EXPECT_NE(console.Text().find("Removing entity "), std::string::npos);
    EXPECT_NE(console.Text().find(" from "), std::string::npos);
    // The notice has already removed the peasant, so a second removal finds nothing and answers
    // false.
    EXPECT_FALSE(building->RemoveGuildEntity(peasant));
    // Phase 6 must leave the list alone and phase 7 must empty it, which pins the exact phase at
    // which a dying member is let go.
    const Game::eEntityNumber dying(hero, 6);
    eEvent(Game::EVENT_DEATH_PHASE, &dying).Send();
    EXPECT_EQ(building->Members(), std::vector<xEntity::eEntity*>{hero});
    const Game::eEntityNumber soul(hero, 7);
    eEvent(Game::EVENT_DEATH_PHASE, &soul).Send();
    EXPECT_TRUE(building->Members().empty());

    // A deleted member leaves a null, counted as no hero, gone next quant.
    building->AddGuildEntity(hero);
    Utility::DeleteEntityNow(hero);
    // Until the next quant the list can hold a null, so code that walks Members between quants has
    // to allow for one.
    EXPECT_EQ(building->Members(), std::vector<xEntity::eEntity*>{nullptr});
    EXPECT_EQ(building->CountHeroMembers(), 0);
    world.scene.Step(100);
    EXPECT_TRUE(building->Members().empty());
}

TEST(BuildingGuildTest, TheOwnerGuildTakesTheBuildingAsAMember)
{
    BuildingWorld world;
    xEntity::eEntity* castle = world.Building(100.0f, 100.0f);
    xEntity::eEntity* tower = world.Building(100.0f, 100.0f);
    // One call makes both links: the tower names the castle as its owner, and the castle lists the
    // tower as a member.
    Building::SetOwnerGuild(tower, castle);
    EXPECT_EQ(Building::GetOwnerGuild(tower), castle);
    EXPECT_EQ(BuildingWorld::Of(castle)->Members(), std::vector<xEntity::eEntity*>{tower});
    xTest::eConsoleCapture console;
    // A null owner still clears the link, but it is also reported on the console, because there is
    // no building extender to add the tower to.
    Building::SetOwnerGuild(tower, nullptr);
    EXPECT_EQ(Building::GetOwnerGuild(tower), nullptr);
    EXPECT_NE(console.Text().find("Can't add building in guild. Building extender not found "), std::string::npos);
    EXPECT_EQ(Building::GetOwnerGuild(nullptr), nullptr);
}

// Record i is the step from level i to i + 1: the value adds the records of
// the steps made, the first included, and none past the last record.
TEST(BuildingGuildTest, TheValueAddsTheRecordsOfTheStepsMadeAndAMissingMachineIsReported)
{
    BuildingWorld world;
    xEntity::eEntity* entity = world.Building(100.0f, 100.0f);
    Building* building = BuildingWorld::Of(entity);
    building->building_value = 10.0f;
    // No records are set yet, so the value is the base alone.
    EXPECT_EQ(building->GetBuildingValue(), 10.0f);  // no upgrades
    // With base 10 and records 5, 7, 9, level 2 gives 10 + 5 + 7 = 22 and level 3 gives 31. Level
    // 4 has no fourth record and stays at 31.
    const struct {
        int level;
        float value;
    } rows[] = {{0, 10.0f}, {1, 15.0f}, {2, 22.0f}, {3, 31.0f}, {4, 31.0f}};
    for (const auto& row : rows) {
        BuildingWorld::Records(entity, row.level, {5.0f, 7.0f, 9.0f});
        EXPECT_EQ(building->GetBuildingValue(), row.value) << "level " << row.level;
    }

    ReportRecorder reports;
    EXPECT_EQ(Building::GetCashMachine(entity), nullptr);
    // An assertion that stops the test, since the next lines index the first report.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Buildings/Building(1942) : "), std::string::npos);
    EXPECT_NE(reports.lines[0].find("Cannot find cash machine. Check '.def' file for errors: expression failed: machine != NULL"),
              std::string::npos);
    // The building takes ownership of the machine; the lookup then returns that same object, and
    // the report count stays at one.
    building->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
    EXPECT_EQ(Building::GetCashMachine(static_cast<const xEntity::eEntity*>(entity)), building->cashMachine.get());
    EXPECT_EQ(reports.lines.size(), 1u);
}

TEST(BrownieTest, TheMoodFallsWithTheDamageAndIsFullWhileTheBuildingIsWhole)
{
    BuildingWorld world;
    world.scene.scene.GameMode(true);
    // Health 50 of 100 is the 0.5 in the expected rate of fall below.
    xEntity::eEntity* entity = world.Building(50.0f, 100.0f);
    Building* building = BuildingWorld::Of(entity);
    building->in_build = false;
    Game::Utils::Brownie& brownie = building->brownie;
    // The first quant announces the state; the brownie rests while none was.
    world.scene.Step(40);
    // This quant leaves the starting mood of 80 untouched, so the fall measured next covers
    // exactly the one step of 1000.
    EXPECT_EQ(brownie.mood.current, 80.0f);
    world.scene.Step(1000);
    // 100 / 60 x 0.5 a second.
    EXPECT_NEAR(brownie.mood.current, 80.0f - 100.0f / 60.0f * 0.5f, 1e-3f);
    // A second's fall is about 0.83, more than the 0.5 left, so the mood must stop at 0 and not go
    // negative.
    brownie.mood.current = 0.5f;
    world.scene.Step(1000);
    EXPECT_EQ(brownie.mood.current, 0.0f);
    // At full health the mood jumps from 0 to 100 within one short quant; it does not climb there
    // gradually.
    BuildingWorld::Health(entity, 100.0f, 100.0f);
    world.scene.Step(40);
    EXPECT_EQ(brownie.mood.current, 100.0f);
    // A maximum left at 0 counts as whole.
    BuildingWorld::Health(entity, 0.0f, 0.0f);
    // The mood is pulled down first, as it already stands at 100 and a quant that did nothing
    // would pass unnoticed.
    brownie.mood.current = 30.0f;
    world.scene.Step(40);
    EXPECT_EQ(brownie.mood.current, 100.0f);
    // Outside a game the brownie rests.
    world.scene.scene.GameMode(false);
    // The health still counts as whole here, so a working brownie would lift 30 to 100; staying at
    // 30 proves that it rests.
    brownie.mood.current = 30.0f;
    world.scene.Step(40);
    EXPECT_EQ(brownie.mood.current, 30.0f);
}

TEST(BrownieTest, ResetsFactorsAndRepairsKeepTheBounds)
{
    Game::Utils::Brownie brownie;
    // A product this close to 1 snaps back to exactly 1, so rounding left over from multiplying
    // and dividing does not build up.
    brownie.MultiplyFactor(1.005f);
    EXPECT_EQ(brownie.factor, 1.0f);
    brownie.MultiplyFactor(2.0f);
    EXPECT_EQ(brownie.factor, 2.0f);
    // 2 / 1.99 is about 1.005, near enough to 1 to snap to it.
    brownie.DivideFactor(1.99f);
    EXPECT_EQ(brownie.factor, 1.0f);
    // The reset is a ceiling: a mood of 80 or less is kept, and 95 below is cut to 80.
    for (const float mood : {80.0f, 20.0f}) {
        brownie.mood.current = mood;
        brownie.ResetHighMood();
        EXPECT_EQ(brownie.mood.current, mood);
    }
    brownie.mood.current = 95.0f;
    brownie.ResetHighMood();
    EXPECT_EQ(brownie.mood.current, 80.0f);

    BuildingWorld world;
    xEntity::eEntity* entity = world.Building(100.0f, 100.0f);
    Game::Utils::Brownie& own = BuildingWorld::Of(entity)->brownie;
    // The mood starts above its upper bound of 100, so the result shows that adding repair mood
    // also clamps to the range.
    own.mood = Utility::ValueBounds<float>(120.0f, 0.0f, 100.0f);
    Building::AddRepairMood(entity);
    EXPECT_EQ(own.mood.current, 100.0f);
    own.mood.current = 10.0f;
    // The repair adds 50 to the mood, 10 to 60, and multiplies the factor, 1 to 1.5.
    Building::OnRepaired(entity, 1.5f);
    EXPECT_EQ(own.mood.current, 60.0f);
    EXPECT_EQ(own.factor, 1.5f);
}

}  // namespace
