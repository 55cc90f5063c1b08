// The prohibited-zones bar: its panel record, its longer list and its zones.
#include <gtest/gtest.h>

#include "editor/panel_editor_info.h"
#include "game/buildings/buildings_prohibited_zones.h"
#include "game/buildings/buildings_zone_manager_bar.h"
#include "tests/editor/panel_bar_fixture.h"
#include "tests/game/support/extender_scene.h"
#include "ui/rix_editor.h"

namespace {

// The base fixture supplies the panel surroundings. A test that needs a scene makes its own, so a
// bar can also be looked at without one.
class ZoneManagerBarTest : public xTest::ePanelBarFixture {
protected:
    // Made by the mission editor's record, as the editor makes its panels.
    Game::ZoneManagerBar* MakeBar()
    {
        // The panel is found by its record's name, so this text must match the registered one
        // letter for letter.
        return PlaceRecorded<Game::ZoneManagerBar>("mission_editor/prohibited buildungs zones");
    }
};

TEST_F(ZoneManagerBarTest, TheMissionEditorHasThePanelAtOrderEight)
{
    const xSceneControl::ePanelEditorInfo* record =
        xSceneControl::ePanelEditorInfo::Find("mission_editor/prohibited buildungs zones");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->group, "mission_editor");
    EXPECT_EQ(record->icon, "prohibited buildungs zones");
    EXPECT_FLOAT_EQ(record->order, 8.0f);
    // Finding the record by its full name does not prove that its group lists it, so the group is
    // walked and the very same record is looked for by address.
    bool listed = false;
    for (const xSceneControl::ePanelEditorInfo* panel : xSceneControl::ePanelEditorInfo::Group("mission_editor"))
        listed = listed || panel == record;
    EXPECT_TRUE(listed);
}

TEST_F(ZoneManagerBarTest, TheListIsLongerAndThePropertiesFollowIt)
{
    Game::ZoneManagerBar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    // The list covers 0 to 458 and the properties start at 468, which leaves a gap of 10 and ends
    // the bar at 618.
    EXPECT_EQ(bar->list->Top(), 0);
    EXPECT_EQ(bar->list->Height(), 458);
    EXPECT_EQ(bar->list->Width(), 200);
    EXPECT_EQ(bar->properties->Left(), 0);
    EXPECT_EQ(bar->properties->Top(), 468);
    EXPECT_EQ(bar->properties->Height(), 150);
}

TEST_F(ZoneManagerBarTest, ItEditsTheCurrentScenesProhibitedZones)
{
    Game::ZoneManagerBar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Zones(), nullptr);  // no scene
    {
        ExtenderScene scene;
        xHelper::eZones* prohibited = &Game::ProhibitedBuildingsZones::Get()->zones;
        EXPECT_EQ(bar->Zones(), prohibited);
        bar->Active(true);
        EXPECT_EQ(bar->panel->zones, prohibited);
        EXPECT_EQ(bar->list->Server(), prohibited);
        // Switched off while the scene still lives, because the panel and the list were given that
        // scene's zones.
        bar->Active(false);
    }
}

}  // namespace
