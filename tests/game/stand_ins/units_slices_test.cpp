// The first slices of the units' code, for what their callers rely on: the
// unit extender's owner link, knockback, items hung one per bone, and
// the decoration table's upgrade lists read from its file.
#include <gtest/gtest.h>

#include <vector>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_items_attachment.h"
#include "game/units/units_knockback.h"
#include "game/units/units_unit.h"
#include "game/units/units_unit_decour.h"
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

TEST_F(UnitSliceTest, AnOwnerBuildingTakesTheUnitAndIsForgottenWhenGone)
{
    xEntity::eEntity* hero = Member("test_unit", 1);
    Unit* unit = Game::Extender<Unit>(hero);
    xEntity::eEntity* guild = Member("test_building", 2);
    Unit::SetOwnerBuilding(hero, guild);
    EXPECT_EQ(unit->OwnerBuilding(), guild);
    EXPECT_EQ(Game::Extender<Game::Building>(guild)->Members(), std::vector<xEntity::eEntity*>{hero});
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

TEST_F(UnitSliceTest, AnItemHangsAtABoneTheUnitHasOnePerBone)
{
    ReportRecorder reports;
    xEntity::eEntity* unit = scene.Entity({"test_items_attachment"});
    ExtenderScene::Bones(unit, {"Hand", "head"});
    auto* items = Game::Extender<Game::ItemsAttachment>(unit);
    items->Attach(xEntity::xRaw::eId("sword"), eTag("HAND"), false);
    items->Attach(xEntity::xRaw::eId("helmet"), eTag("head"), false);
    items->Attach(xEntity::xRaw::eId("axe"), eTag("hand"), false);
    items->Attach(xEntity::xRaw::eId("cape"), eTag("Back"), false);
    ASSERT_EQ(items->attached.size(), 2u);
    EXPECT_EQ(items->attached[0].item.Text(), "axe");
    EXPECT_EQ(items->attached[1].item.Text(), "helmet");
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Game/Units/ItemsAttachment(0) : Entity " + xEntity::Name(unit) + " has no back");
}

class UnitDecourTest : public RepositoryTest {
protected:
    ~UnitDecourTest() override { Game::UnitDecour::Table().clear(); }

    void Mount(const std::string& xml)
    {
        Write("res/GameData/Units/Unit_Decour.xml", xml);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    }
};

TEST_F(UnitDecourTest, UpgradesAreReadInFileOrderPerUnitType)
{
    Mount("<root><Weapons/><Units>"
          "<u><s_n>Knight</s_n><Upgrades>"
          "<a><i_level>3</i_level><s_name>Items\\Helmet</s_name><s_attachpoint>Head</s_attachpoint></a>"
          "<b><i_level>2</i_level><s_name>sword</s_name><s_attachpoint>hand</s_attachpoint></b>"
          "</Upgrades></u>"
          "<v><s_n>peasant</s_n></v>"
          "</Units></root>");
    Game::UnitDecour::Load(true);
    const Game::UnitDecour* knight = Game::UnitDecour::Find(eTag("KNIGHT"));
    ASSERT_NE(knight, nullptr);
    ASSERT_EQ(knight->levels.size(), 2u);
    EXPECT_EQ(knight->levels[0].level, 3);
    EXPECT_EQ(knight->levels[0].item.Text(), "items/helmet");
    EXPECT_EQ(knight->levels[0].bone, eTag("head"));
    EXPECT_EQ(knight->levels[1].item.Text(), "sword");
    ASSERT_NE(Game::UnitDecour::Find(eTag("peasant")), nullptr);
    EXPECT_TRUE(Game::UnitDecour::Find(eTag("peasant"))->levels.empty());

    // Read once unless forced.
    Game::UnitDecour::Table().clear();
    Game::UnitDecour::Load(false);
    EXPECT_EQ(Game::UnitDecour::Find(eTag("knight")), nullptr);
    Game::UnitDecour::Load(true);
    EXPECT_NE(Game::UnitDecour::Find(eTag("knight")), nullptr);
}

TEST_F(UnitDecourTest, AFileThatDoesNotLoadKeepsTheTableAndFaultsAreReported)
{
    Game::UnitDecour::Table()[eTag("kept")];
    {
        xTest::eConsoleCapture console;
        Game::UnitDecour::Load(true);
        EXPECT_NE(console.Text().find("Can't load file \"/gameData/units/unit_decour.xml\""), std::string::npos);
        EXPECT_NE(Game::UnitDecour::Find(eTag("kept")), nullptr);
    }
    struct Case {
        const char* xml;
        const char* report;
    };
    for (const Case& c : {
             Case{"<root><Units/></root>", "Units/UnitDecour(122) : UnitDecour: node \"Units\" is empty."},
             Case{"<root><Units><u><s_n>k</s_n><Upgrades/></u></Units></root>",
                  "Units/UnitDecour(188) : UnitDecour: node \"Upgrades\" is empty."},
             Case{"<root><Units><u><i_n>4</i_n></u></Units></root>", "Units/UnitDecour(54) : "},
             Case{"<root><Units><u>", "Units/UnitDecour(54) : "},
         }) {
        Mount(c.xml);
        ReportRecorder reports;
        Game::UnitDecour::Load(true);
        ASSERT_EQ(reports.lines.size(), 1u) << c.xml;
        EXPECT_EQ(reports.lines[0].substr(0, std::string(c.report).size()), c.report) << c.xml;
    }
}

}  // namespace
