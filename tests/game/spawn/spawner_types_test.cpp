// The spawner types: the kingdom a product joins, its name, the unit's
// first task object, its gold, the building's facing and its finished
// state.
#include <gtest/gtest.h>

#include <cmath>

#include "game/buildings/buildings_prohibited_nations.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_name_manager.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_name.h"
#include "game/spawn/spawn_default_ai_task.h"
#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_type_city_building.h"
#include "game/spawn/spawn_type_unit.h"
#include "game/units/units_treasure_keeper_extender.h"
#include "game/units/units_unit.h"
#include "io/repository.h"
#include "loombase/randomizer.h"
#include "rix/service.h"
#include "scene/entity/entity_tags.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/scene_names.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::KingdomDescriptor;

// A lair of "north" at (10, 20) facing along (0.6, 0.8), the unit "Goblin"
// and the building "Farm" in a mounted folder, and the kingdoms north, a
// human south, east and west.
class SpawnerTypesTest : public RepositoryTest {
protected:
    SpawnerTypesTest()
    {
        GlobalDestroy("mod");
        Write("d/Entity/Units/Goblin.def", "{entity {constrain zero}} {test_nationality} {unit}");
        // The health starts at 10 of 200, so a farm that spawns finished can be told from one that
        // keeps its stored value.
        Write("d/Entity/Buildings/Farm/Farm.def",
              "{entity {constrain zero}} {building} {health {value {value 10} {min 0} {max 200}}} "
              "{test_nationality}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        auto* kingdoms = Game::Kingdoms::Get();
        kingdoms->AddKingdom(north);
        kingdoms->AddKingdom(south);
        kingdoms->AddKingdom(east);
        kingdoms->AddKingdom(west);
        lair = scene.Entity({"test_nationality"});
        Game::Extender<Game::EntityNationality>(lair)->SetKingdom(north);
        const Vec3 at(10.0f, 20.0f, 0.0f);
        // The facing has length one (0.36 + 0.64), so its components can be compared directly with
        // Forward() of a spawned building.
        const Vec3 facing(0.6f, 0.8f, 0.0f);
        lair->SetPlacement(&at, &facing);
        units.raw = xEntity::xRaw::eId("goblin");
        farms.raw = xEntity::xRaw::eId("farm");
    }

    static void Relation(const KingdomDescriptor& a, const KingdomDescriptor& b, Game::Diplomacy::WarRelation relation)
    {
        Game::Diplomacy::Get()->SetRelation(a, b, relation);
    }
    // The extender is dereferenced unchecked, so the entity must have a nationality. The lair, the
    // goblin and the farm all get test_nationality above.
    static const KingdomDescriptor& KingdomOf(const xEntity::eEntity* entity)
    {
        return Game::Extender<Game::EntityNationality>(entity)->FatherLand();
    }

    const KingdomDescriptor north{eTag("north")};
    const KingdomDescriptor south{eTag("south"), KingdomDescriptor::kHumanPlayer};
    const KingdomDescriptor east{eTag("east")};
    const KingdomDescriptor west{eTag("west")};
    // Declared before the scene, so it is made first and destroyed after it.
    SceneNames names;
    ExtenderScene scene;
    xEntity::eEntity* lair = nullptr;
    Game::SpawnerTypeUnit units;
    Game::SpawnerTypeCityBuilding farms;
};

// All three other kingdoms are at war with north, and two are ruled out for different reasons:
// south is a human player, and east prohibits the goblin. That leaves west.
TEST_F(SpawnerTypesTest, AnEnemyUnitJoinsTheFirstComputerKingdomAtWarThatMayHaveIt)
{
    Relation(north, south, Game::Diplomacy::enemy);
    Relation(north, east, Game::Diplomacy::enemy);
    Relation(north, west, Game::Diplomacy::enemy);
    // The list is words separated by spaces, and goblin comes second, so the check has to look
    // past the first word.
    Game::ProhibitedBuildingsNations::Get()->AddKingdom(east)->units = "orc goblin";
    units.mode = Game::NationalitySelectedSpawn::kEnemy;
    xEntity::eEntity* unit = units.Spawn(lair, Vec3(1.0f, 2.0f, 0.0f));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(KingdomOf(unit), west);

    // With west at peace no kingdom fits, and nothing is spawned.
    Relation(north, west, Game::Diplomacy::neutral);
    // A null result alone wouldn't show whether a unit was made and left behind, so the entities
    // of the scene are counted too.
    const size_t before = scene.scene.Entities().size();
    EXPECT_EQ(units.Spawn(lair, Vec3(1.0f, 2.0f, 0.0f)), nullptr);
    EXPECT_EQ(scene.scene.Entities().size(), before);
}

TEST_F(SpawnerTypesTest, EachRelationModeChoosesItsKingdom)
{
    // The one relation set here. West has to count as neutral without being told so, and since no
    // kingdom is an enemy, the last row expects the empty descriptor.
    Relation(north, east, Game::Diplomacy::ally);
    const struct {
        Game::NationalitySelectedSpawn::Mode mode;
        KingdomDescriptor kingdom;
    } rows[] = {
        {Game::NationalitySelectedSpawn::kSame, north},
        {Game::NationalitySelectedSpawn::kAlly, east},
        // South is human; east is an ally: west is the first neutral one.
        {Game::NationalitySelectedSpawn::kNeutral, west},
        {Game::NationalitySelectedSpawn::kEnemy, KingdomDescriptor()},
    };
    for (const auto& row : rows) {
        units.mode = row.mode;
        EXPECT_EQ(units.SelectKingdom(lair, "goblin"), row.kingdom) << row.mode;
    }
    EXPECT_EQ(Game::NationalitySelectedSpawn::ModeOf("Enemy"), 1);
    // Mode names are matched with their case, and an unknown name gives -1.
    EXPECT_EQ(Game::NationalitySelectedSpawn::ModeOf("enemy"), -1);
    EXPECT_STREQ(Game::NationalitySelectedSpawn::ModeName(3), "Same");
}

// The first spawn registers the name "boss" for its unit. The second unit can't get it, so the
// caller receives null and must be ready for that even where the lair and the kingdom are fine.
TEST_F(SpawnerTypesTest, ANamedUnitWhoseNameIsTakenIsDeletedAndNotReturned)
{
    units.name = "boss";
    // Set with a capital and looked up in lower case below, as tags match whatever their case.
    units.tag = "Raiders";
    xEntity::eEntity* first = units.Spawn(lair, Vec3(1.0f, 2.0f, 0.0f));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Game::Extender<Game::NameExtender>(first)->ScriptName(), "boss");
    EXPECT_TRUE(xEntity::Tagged(first, eTag("raiders")));
    EXPECT_EQ(names->FindEntity("boss", false), first);

    EXPECT_EQ(units.Spawn(lair, Vec3(1.0f, 2.0f, 0.0f)), nullptr);
    EXPECT_EQ(names->FindEntity("boss", false), first);
    // One entity bears the tag, so the refused unit is gone from the tag lookup as well; had it
    // stayed, there would be two.
    EXPECT_EQ(xEntity::GetEntitiesByTag(eTag("raiders")).size(), 1u);
}

TEST_F(SpawnerTypesTest, ALairWithoutADoorSpawnsAtItsOwnPlaceAfterSayingSo)
{
    Game::Extender<Game::EntityNationality>(lair)->SetKingdom(north);
    xTest::eConsoleCapture console;
    xEntity::eEntity* unit = units.SpawnAtDoor(lair);
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(console.Text().find("Can not find door_p in logovo <"), std::string::npos) << console.Text();
    // (10, 20) is where the fixture placed the lair, so the unit still appears when the door is
    // missing and the message is a warning, not a refusal.
    EXPECT_EQ(unit->Position().x, 10.0f);
    EXPECT_EQ(unit->Position().y, 20.0f);
}

TEST_F(SpawnerTypesTest, ALairWithADoorSpawnsThereWithoutAWord)
{
    // The bone is written Door_P while the lookup reports door_p, so bone names must match without
    // regard to case.
    ExtenderScene::Bones(lair, {"Door_P"});
    xTest::eConsoleCapture console;
    EXPECT_NE(units.SpawnAtDoor(lair), nullptr);
    EXPECT_EQ(console.Text().find("door_p"), std::string::npos) << console.Text();
}

// The postSpawn switch decides, not the count: with it off, a request for three adds nothing, and
// with it on, the same request adds exactly three entities.
TEST_F(SpawnerTypesTest, PostSpawnMakesTheGroupOnlyWhenSet)
{
    const size_t before = scene.scene.Entities().size();
    units.postSpawn = false;
    units.PostSpawnAll(lair, 3);
    EXPECT_EQ(scene.scene.Entities().size(), before);
    units.postSpawn = true;
    units.PostSpawnAll(lair, 3);
    EXPECT_EQ(scene.scene.Entities().size(), before + 3);
}

// The addresses are compared, not the types. A pointer obtained from Task() stays good when the
// same type is set again, so replacing the object every time would break its holders.
TEST_F(SpawnerTypesTest, SettingTheSameTaskKeepsItsObject)
{
    units.SetTask(1);
    Game::DefaultAITask* attack = units.Task();
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->IR_Id(), 1);
    units.SetTask(1);
    EXPECT_EQ(units.Task(), attack);

    // Through the stored form: the same type keeps it, another replaces it.
    Game::SpawnProgram program;
    program.UnitType()->SetTask(3);
    Game::DefaultAITask* protect = program.UnitType()->Task();
    xTest::eTextReader same("{\"spawn type\" \"units\"} {\"AI task\" {task 3}}");
    xRix::xService::Load(&program, same.reader);
    // Loading type 3 over type 3 goes by the same rule as SetTask: the object stays at its
    // address.
    EXPECT_EQ(program.UnitType()->Task(), protect);
    // After this load the old pointer must not be followed, because its object has been replaced.
    // The checks below ask Task() again.
    xTest::eTextReader other("{\"spawn type\" \"units\"} {\"AI task\" {task 5}}");
    xRix::xService::Load(&program, other.reader);
    ASSERT_NE(program.UnitType()->Task(), nullptr);
    EXPECT_EQ(program.UnitType()->Task()->IR_Id(), 5);
    // The stored number and the object's own id have to agree after loading, 5 in both.
    EXPECT_EQ(program.UnitType()->taskType, 5);
}

TEST_F(SpawnerTypesTest, TheLairsGoldIsTheLeastAUnitCarries)
{
    Game::SpawnProgram program;
    // No spawn type is set here, so this relies on a new program spawning units by default.
    program.UnitType()->raw = xEntity::xRaw::eId("goblin");
    program.gold = 40.0f;
    xEntity::eEntity* unit = program.SpawnForLair(lair);
    ASSERT_NE(unit, nullptr);
    const Game::Unit* carried = Game::Extender<Game::Unit>(unit);
    ASSERT_NE(carried, nullptr);
    // Goblin.def names no gold, so the 40 found in slot 0 is the program's. The slot must also be
    // marked as used, not just filled.
    EXPECT_TRUE(carried->purse.IsUsed(0));
    EXPECT_EQ(carried->purse.Get(0), 40.0f);
}

TEST_F(SpawnerTypesTest, ACityBuildingCarriesTheProgramsGoldAsItsTreasures)
{
    Game::SpawnProgram program;
    program.SetSpawnType(Game::SpawnProgramData::kBuildings);
    program.BuildingType()->raw = xEntity::xRaw::eId("farm");
    program.gold = 15.0f;
    xEntity::eEntity* farm = program.SpawnForCity(lair, Vec3(30.0f, 40.0f, 0.0f));
    ASSERT_NE(farm, nullptr);
    // Farm.def lists no treasure keeper, yet the spawned farm must have one to hold the 15.
    const Game::TreasureKeeperExtender* treasures = Game::TreasureKeeperExtender::Find(farm);
    ASSERT_NE(treasures, nullptr);
    EXPECT_EQ(treasures->Get(0), 15.0f);
    EXPECT_TRUE(treasures->IsUsed(0));
    // The program's gold goes to slot 0 alone, and the next kind stays unused.
    EXPECT_FALSE(treasures->IsUsed(1));
}

TEST_F(SpawnerTypesTest, ABuildingWithoutTurnFacesLikeItsOwnerAndStandsWhole)
{
    // The number of draws is part of the behaviour. Even with randomTurn left at its default, one
    // number is taken from the shared generator; skipping it would shift the results of later
    // draws.
    const uint32_t draws = xRnd::randomizer->count;
    xEntity::eEntity* farm = farms.Spawn(lair, Vec3(30.0f, 40.0f, 0.0f));
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(xRnd::randomizer->count, draws + 1);
    // Compared without a tolerance, so the owner's facing has to arrive unchanged by rounding.
    EXPECT_EQ(farm->Forward().x, 0.6f);
    EXPECT_EQ(farm->Forward().y, 0.8f);
    EXPECT_EQ(KingdomOf(farm), north);
    const Game::Health* health = Game::Extender<Game::Health>(farm);
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->Value().current, 200.0f);
}

TEST_F(SpawnerTypesTest, ABuildingTurnsWithinItsRandomTurn)
{
    // The turn goes to either side, so 45 allows a range from -45 to 45 degrees, 90 in all.
    farms.randomTurn = 45.0f;
    // A fixed seed gives the twenty farms the same turns on each run, so a failure can be
    // repeated.
    const xRnd::eSeeded seed(777);
    for (int i = 0; i < 20; ++i) {
        xEntity::eEntity* farm = farms.Spawn(lair, Vec3(30.0f + float(i), 40.0f, 0.0f));
        ASSERT_NE(farm, nullptr);
        // Below, atan2 takes the cross product of the owner's facing and f, then their dot
        // product, which gives a signed angle; 57.29578 turns radians into degrees. For f = (0.8,
        // 0.6) the cross product is 0.36 - 0.64 = -0.28 and the dot product 0.96, so the angle is
        // about -16.3 degrees.
        const Vec3& f = farm->Forward();
        // The angle from the owner's facing, in degrees.
        const float turned = std::atan2(0.6f * f.y - 0.8f * f.x, 0.6f * f.x + 0.8f * f.y) * 57.29578f;
        // The extra hundredth of a degree absorbs float rounding in the turn and in atan2.
        EXPECT_GT(turned, -45.01f);
        EXPECT_LE(turned, 45.01f);
        // The building turns about the vertical axis, so its facing stays level.
        EXPECT_EQ(f.z, 0.0f);
    }
}

// The keys are part of the stored form, their spelling included, so "Prerequsities_list" has to
// stay as it is for saved programs to be read.
TEST_F(SpawnerTypesTest, TheTypesPropertiesAreStoredInTheirOrder)
{
    units.name = "boss";
    const std::string unitText = xTest::Written(
        [&](auto& w) {
            Game::SpawnProgram program;
            program.UnitType()->name = "boss";
            program.UnitType()->raw = xEntity::xRaw::eId("goblin");
            xRix::xService::Store(&program, w);
        },
        4096);
    size_t last = 0;
    for (const char* key : {"Prerequsities_list", "name", "tag", "raw", "Nationality", "level", "AI task", "task",
                            "postspawn", "postspawn_i", "gold"}) {
        // The search continues from the previous match, so a key has to turn up at or after the
        // one before it in the list.
        const size_t at = unitText.find(key, last);
        ASSERT_NE(at, std::string::npos) << key << " in " << unitText;
        last = at;
    }
}

}  // namespace
