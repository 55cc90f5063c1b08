// The spawn-program prerequisites: the kinds, the list text and the
// comparisons.
#include <gtest/gtest.h>

#include "game/buildings/buildings_observer.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "rix/service.h"
#include "rix/serve_param.h"
#include "tests/game/buildings/building_support.h"

namespace {

// Index 0 is city_value, 1 dead_heroes and 2 building_level, whatever order a list names them in.
// The text here holds a double space, a repeated name, an unknown one and city_valu, which lacks
// its last letter: only dead_heroes is switched on, since a name has to match in full.
TEST(SpawnProgramPrerequisitesTest, TheListEnablesEachNamedKindOnce)
{
    Game::SpawnProgramPrerequsityCollection gate;
    // With no kind enabled there is nothing to ask of the entity, so even a null one passes.
    EXPECT_TRUE(gate.CheckAll(nullptr));
    gate.SetList("dead_heroes  dead_heroes unknown city_valu");
    EXPECT_FALSE(gate.Enabled(0));
    EXPECT_TRUE(gate.Enabled(1));
    EXPECT_FALSE(gate.Enabled(2));
    EXPECT_EQ(Game::SpawnProgramPrerequsityBase::KindId("building_level"), 2);
    EXPECT_STREQ(Game::SpawnProgramPrerequsityBase::KindName(0), "city_value");
    // Three is one past the last kind's index; the factory answers null there.
    EXPECT_EQ(Game::SpawnProgramPrerequsityBase::Create(3), nullptr);
    // Emptied, the list lets every spawn pass again.
    gate.SetList("");
    EXPECT_TRUE(gate.CheckAll(nullptr));
}

// Sets a property the way the editor does: the value is packed and handed over by its path
// together with its type. The result is false when the path leads to no property on show, which
// the tests use to see whether a kind is enabled.
template <class T>
bool Set(Game::SpawnProgramPrerequsityCollection& gate, const char* path, const T& value)
{
    xRix::eValue packed;
    xRix::Pack(value, &packed);
    return xRix::xService::Set(&gate, path, packed, &typeid(T));
}

TEST(SpawnProgramPrerequisitesTest, TheEditorSetsTheListAndEachEnabledKindsOwnSettings)
{
    Game::SpawnProgramPrerequsityCollection gate;
    ASSERT_TRUE(Set(gate, "Prerequsities_list", string("building_level city_value")));
    // building_level comes first in the text yet keeps index 2; the list's order does not move the
    // kinds.
    EXPECT_TRUE(gate.Enabled(0));
    EXPECT_FALSE(gate.Enabled(1));
    EXPECT_TRUE(gate.Enabled(2));
    // A disabled kind shows no settings.
    EXPECT_FALSE(Set(gate, "Prerequsities/dead_heroes/Min_dead_heroes", int32_t(3)));

    auto* level = static_cast<Game::BuildingLevelSpawnProgramPrerequsity*>(gate.Prerequsity(2));
    // Setting 0 succeeds, but the level is held at no less than 1, so 1 is what gets stored.
    ASSERT_TRUE(Set(gate, "Prerequsities/building_level/Level", int32_t(0)));
    EXPECT_EQ(level->level, 1);
    ASSERT_TRUE(Set(gate, "Prerequsities/building_level/Level", int32_t(4)));
    EXPECT_EQ(level->level, 4);
    ASSERT_TRUE(Set(gate, "Prerequsities/building_level/Operation", string(">=")));
    EXPECT_EQ(level->operation, ">=");

    // A minimum set above the maximum swaps the two.
    auto* city = static_cast<Game::CityValueSpawnProgramPrerequsity*>(gate.Prerequsity(0));
    // The maximum still has its starting value of 999. A minimum of 1200 would turn the range
    // round, so 999 becomes the minimum and 1200 the maximum.
    ASSERT_TRUE(Set(gate, "Prerequsities/city_value/Min_city_summ", int32_t(1200)));
    EXPECT_EQ(city->min, 999);
    EXPECT_EQ(city->max, 1200);
}

// The range keeps its defaults here, so its maximum is 999: a city worth 998 passes and one worth
// exactly 999 does not.
TEST(SpawnProgramPrerequisitesTest, TheCityValueRangeLeavesItsMaximumOut)
{
    BuildingWorld world;
    xEntity::eEntity* hall = world.Building(100, 100);
    BuildingWorld::Kingdom(hall, "north");
    Game::BuildingObserver::Get()->Add(hall);
    Game::SpawnProgramPrerequsityCollection gate;
    gate.SetList("city_value");
    for (const auto& [value, passes] : {std::pair{998.0f, true}, std::pair{999.0f, false}}) {
        BuildingWorld::Of(hall)->building_value = value;
        EXPECT_EQ(gate.CheckAll(hall), passes) << value;
    }
}

// Two buildings of base 10 with records 5, 7, 9: their levels' values (10,
// 15, 22, 31) against a range of 46 up to 53, the minimum in, the maximum out.
TEST(SpawnProgramPrerequisitesTest, TheCityValueCountsTheStepsEachBuildingMade)
{
    BuildingWorld world;
    xEntity::eEntity* hall = world.Building(100, 100);
    xEntity::eEntity* farm = world.Building(100, 100);
    for (xEntity::eEntity* building : {hall, farm}) {
        BuildingWorld::Kingdom(building, "north");
        BuildingWorld::Of(building)->building_value = 10.0f;
        Game::BuildingObserver::Get()->Add(building);
    }
    Game::SpawnProgramPrerequsityCollection gate;
    gate.SetList("city_value");
    auto* city = static_cast<Game::CityValueSpawnProgramPrerequsity*>(gate.Prerequsity(0));
    city->min = 46;
    city->max = 53;
    // The columns are the steps made by the hall and the farm. Steps 0 to 3 are worth 10, 15, 22
    // and 31, so the sums are 31+10=41, 31+15=46, 15+31=46, 22+22=44, 31+22=53 and 31+31=62. Only
    // the two rows of 46 lie in the range; 53 fails because it equals the maximum.
    const struct {
        int hall, farm;
        bool passes;
    } rows[] = {{3, 0, false}, {3, 1, true}, {1, 3, true}, {2, 2, false}, {3, 2, false}, {3, 3, false}};
    for (const auto& row : rows) {
        BuildingWorld::Records(hall, row.hall, {5.0f, 7.0f, 9.0f});
        BuildingWorld::Records(farm, row.farm, {5.0f, 7.0f, 9.0f});
        EXPECT_EQ(gate.CheckAll(hall), row.passes) << row.hall << " " << row.farm;
    }
}

TEST(SpawnProgramPrerequisitesTest, TheBuildingLevelIsComparedWithItsOperation)
{
    BuildingWorld world;
    xEntity::eEntity* barracks = world.Building(100, 100);
    Game::SpawnProgramPrerequsityCollection gate;
    gate.SetList("building_level");
    auto* level = static_cast<Game::BuildingLevelSpawnProgramPrerequsity*>(gate.Prerequsity(2));
    level->operation = ">=";
    level->level = 3;
    EXPECT_FALSE(gate.CheckAll(barracks));   // no upgrades
    // An enabled level check needs a building to ask, so null fails here although it passes an
    // empty gate.
    EXPECT_FALSE(gate.CheckAll(nullptr));
    // The building counts its levels from 0 and the setting from 1: current level 2 is compared as
    // 3 and is the first to satisfy ">= 3".
    for (const auto& [current, passes] : {std::pair{1, false}, std::pair{2, true}, std::pair{3, true}}) {
        BuildingWorld::Level(barracks, current);
        EXPECT_EQ(gate.CheckAll(barracks), passes) << current;
    }
}

// The value before the operation is 1, 2 or 3 and the one after it is always 2. Less and
// less-or-equal are spelled "<<" and "<<="; a single "<" or an empty text is no operation, and the
// comparison is then false for all three values.
TEST(SpawnProgramPrerequisitesTest, ValuesCompareByTheSixOperations)
{
    const struct {
        const char* operation;
        bool less, equal, greater;
    } rows[] = {{"==", false, true, false}, {"!=", true, false, true}, {"<<", true, false, false},
                {"<<=", true, true, false}, {">", false, false, true},  {">=", false, true, true},
                {"<", false, false, false}, {"", false, false, false}};
    for (const auto& row : rows) {
        EXPECT_EQ(Game::CompareValues(row.operation, 1, 2), row.less) << row.operation;
        EXPECT_EQ(Game::CompareValues(row.operation, 2, 2), row.equal) << row.operation;
        EXPECT_EQ(Game::CompareValues(row.operation, 3, 2), row.greater) << row.operation;
    }
}

}  // namespace
