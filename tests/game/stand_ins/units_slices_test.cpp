// The first slices of the units' code, for what their callers rely on: the
// unit extender's owner building and knockback.
#include <gtest/gtest.h>

#include <vector>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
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
    // The nationality extender is added for every member because Homeland places the entity in a
    // kingdom.
    xEntity::eEntity* Member(const char* extender, const char* kingdom)
    {
        xEntity::eEntity* entity = scene.Entity({extender, "test_nationality"});
        Homeland(entity, kingdom);
        return entity;
    }

    ExtenderScene scene;
};

TEST_F(UnitSliceTest, AnOwnerBuildingTakesTheUnitAndIsForgottenWhenGone)
{
    xEntity::eEntity* hero = Member("test_unit", "north");
    Unit* unit = Game::Extender<Unit>(hero);
    xEntity::eEntity* guild = Member("test_building", "south");
    // The call works on both sides: the unit remembers the building and the building lists the
    // unit among its members. The hero is of the north and the guild of the south, so the two need
    // not share a kingdom.
    Unit::SetOwnerBuilding(hero, guild);
    EXPECT_EQ(unit->OwnerBuilding(), guild);
    EXPECT_EQ(Game::Extender<Game::Building>(guild)->Members(), std::vector<xEntity::eEntity*>{hero});
    // The link forgets a building that is gone.
    scene.scene.RemoveNow(guild);
    // After this the guild pointer must not be used again. The unit answers null instead of
    // handing out the old address, so callers have to expect null from OwnerBuilding() even after
    // an owner was set.
    guild->Destroy();
    EXPECT_EQ(unit->OwnerBuilding(), nullptr);
}

TEST_F(UnitSliceTest, WithoutAUnitExtenderTheOwnerBuildingIsLoggedAndTheMissingOneReported)
{
    // The recorder spans both halves of the test. The single report expected below comes from
    // CheckedExtender, so the failed SetOwnerBuilding writes to the console without raising a
    // report.
    ReportRecorder reports;
    // An entity without extenders and without a name, which is why the messages below quote empty
    // names.
    xEntity::eEntity* plain = scene.Entity({});
    {
        xTest::eConsoleCapture console;
        Unit::SetOwnerBuilding(plain, Member("test_building", "north"));
        EXPECT_NE(console.Text().find("Can't set owner building \"\" for entity \"\". \"Unit\" extender not found."),
                  std::string::npos)
            << console.Text();
    }
    // A missing extender is reported and then answered with null. The program goes on, so the
    // caller still has to test the pointer.
    EXPECT_EQ(Game::CheckedExtender<Unit>(plain), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Game/Units/Unit(131) : " + Utility::DescribeEntity(plain) +
                                    " - Cannot find 'Unit' extender. Check '.def' file for errors: expression failed: "
                                    "extender != NULL");

    xEntity::eEntity* hero = scene.Entity({"test_unit", "test_knockback"});
    // An owner lord counts as present as soon as lordId is not empty. A new unit starts without
    // one.
    EXPECT_FALSE(Game::Extender<Unit>(hero)->HasLordId());
    Game::Extender<Unit>(hero)->lordId = "sir_bran";
    EXPECT_TRUE(Game::Extender<Unit>(hero)->HasLordId());
    EXPECT_FALSE(Game::Knockback::IsActive(hero));
    Game::Extender<Game::Knockback>(hero)->active = true;
    EXPECT_TRUE(Game::Knockback::IsActive(hero));
    // IsActive() may be asked of any entity: one without the knockback extender is simply not
    // active, as is one whose extender is idle.
    EXPECT_FALSE(Game::Knockback::IsActive(plain));
}

}  // namespace
