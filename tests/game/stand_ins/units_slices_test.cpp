// The first slices of the units' code, for what their callers rely on: the
// unit extender's owner building and knockback.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_describe.h"
#include "io/repository.h"
#include "scene/entity/entity_api.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::Unit;

// A unit of a kingdom and buildings of kingdoms, in the scene's order.
class UnitSliceTest : public testing::Test {
protected:
    xEntity::eEntity* Member(const char* extender, int kingdom)
    {
        xEntity::eEntity* entity = scene.Entity({extender, "test_nationality"});
        Game::Extender<Game::EntityNationality>(entity)->SetNationality(kingdom);
        return entity;
    }

    ExtenderScene scene;
};

TEST_F(UnitSliceTest, AnOwnerBuildingIsOneOfTheUnitsKingdom)
{
    Member("test_building", 2);
    xEntity::eEntity* home = Member("test_building", 1);
    Member("test_building", 1);
    xEntity::eEntity* hero = Member("test_unit", 1);
    Unit* unit = Game::Extender<Unit>(hero);
    EXPECT_TRUE(Unit::AssignOwnerBuilding(unit));
    EXPECT_EQ(unit->OwnerBuilding(), home);
    EXPECT_FALSE(Unit::AssignOwnerBuilding(nullptr));
    EXPECT_FALSE(Unit::AssignOwnerBuilding(Game::Extender<Unit>(Member("test_unit", 7))));

    xEntity::eEntity* guild = Member("test_building", 2);
    Unit::SetOwnerBuilding(hero, guild);
    EXPECT_EQ(unit->OwnerBuilding(), guild);
    // The link forgets a building that is gone.
    scene.scene.RemoveNow(guild);
    guild->Destroy();
    EXPECT_EQ(unit->OwnerBuilding(), nullptr);
}

TEST_F(UnitSliceTest, WithoutAUnitExtenderTheOwnerBuildingIsLoggedAndTheMissingOneReported)
{
    ReportRecorder reports;
    xEntity::eEntity* plain = scene.Entity({});
    {
        xTest::eConsoleCapture console;
        Unit::SetOwnerBuilding(plain, Member("test_building", 1));
        EXPECT_NE(console.Text().find("Can't set owner building \"\" for entity \"\". \"Unit\" extender not found."),
                  std::string::npos)
            << console.Text();
    }
    EXPECT_EQ(Game::CheckedExtender<Unit>(plain), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Game/Units/Unit(131) : " + Utility::DescribeEntity(plain) +
                                    " - Cannot find 'Unit' extender. Check '.def' file for errors: expression failed: "
                                    "extender != NULL");

    xEntity::eEntity* hero = scene.Entity({"test_unit", "test_knockback"});
    EXPECT_FALSE(Game::Extender<Unit>(hero)->HasLordId());
    Game::Extender<Unit>(hero)->lordId = "sir_bran";
    EXPECT_TRUE(Game::Extender<Unit>(hero)->HasLordId());
    EXPECT_FALSE(Game::Knockback::IsActive(hero));
    Game::Extender<Game::Knockback>(hero)->active = true;
    EXPECT_TRUE(Game::Knockback::IsActive(hero));
    EXPECT_FALSE(Game::Knockback::IsActive(plain));
}

}  // namespace
