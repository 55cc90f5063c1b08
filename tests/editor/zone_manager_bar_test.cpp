// The zone manager bar: its two editors, the manager bound when the bar is
// seen, the panel bar of the game's control, and numbered zone names.
#include <gtest/gtest.h>

#include "app/scene_control.h"
#include "editor/panel_editor_bar.h"
#include "editor/zone_manager_bar.h"
#include "scene/helper/helper_zones.h"
#include "tests/editor/panel_bar_fixture.h"
#include "ui/rix_editor.h"

namespace {

// A bar over a zone set of its own; AssignName reachable.
class OwnZonesBar : public xSceneControl::eZoneManagerBar {
public:
    xHelper::eZones* Zones() const override { return &zones; }
    using eZoneManagerBar::AssignName;

    mutable xHelper::eZones zones;
};

class ZoneManagerBarTest : public xTest::ePanelBarFixture {};

TEST_F(ZoneManagerBarTest, CreateMakesTheListAndThePropertiesBelowIt)
{
    auto* bar = Place(new OwnZonesBar);
    ASSERT_NE(bar->list, nullptr);
    ASSERT_NE(bar->properties, nullptr);
    EXPECT_EQ(bar->list->Parent(), bar);
    EXPECT_EQ(bar->properties->Parent(), bar);
    struct eCase {
        const xUi::eDialog* editor;
        int left, top, width, height;
    };
    for (const eCase& c : {eCase{bar->list, 0, 0, 200, 250}, eCase{bar->properties, 0, 260, 200, 150}}) {
        EXPECT_EQ(c.editor->Left(), c.left);
        EXPECT_EQ(c.editor->Top(), c.top);
        EXPECT_EQ(c.editor->Width(), c.width);
        EXPECT_EQ(c.editor->Height(), c.height);
    }
    // Hidden after Create: the manager is made but not bound yet.
    ASSERT_NE(bar->panel, nullptr);
    EXPECT_EQ(bar->panel, xSceneControl::Find("zone_manager"));
    EXPECT_EQ(bar->panel->bar, nullptr);
    EXPECT_EQ(bar->list->Server(), nullptr);
}

TEST_F(ZoneManagerBarTest, BeingSeenBindsTheManagerToTheBarAndItsZones)
{
    auto* bar = Place(new OwnZonesBar);
    auto* zone = static_cast<xHelper::eZone*>(bar->zones.Item_Create("circle"));
    bar->panel->Zone(zone);
    bar->Active(true);
    EXPECT_EQ(xSceneControl::Current(), bar->panel);
    EXPECT_EQ(bar->panel->bar, bar);
    EXPECT_EQ(bar->panel->zones, &bar->zones);
    EXPECT_EQ(bar->panel->Zone(), nullptr);
    EXPECT_EQ(bar->list->Server(), &bar->zones);
    EXPECT_EQ(bar->properties->Server(), nullptr);

    // A second bar takes the shared manager over by becoming visible.
    auto* other = Place(new OwnZonesBar);
    EXPECT_EQ(other->panel, bar->panel);
    other->Active(true);
    EXPECT_EQ(bar->panel->bar, other);
    EXPECT_EQ(bar->panel->zones, &other->zones);
}

TEST_F(ZoneManagerBarTest, WithoutASceneTheMissionZonesAreNone)
{
    auto* bar = Place(new xSceneControl::eZoneManagerBar);
    EXPECT_EQ(bar->Zones(), nullptr);
    bar->Active(true);
    EXPECT_EQ(bar->panel->zones, nullptr);
    EXPECT_EQ(bar->list->Server(), nullptr);
}

TEST_F(ZoneManagerBarTest, NewZonesTakeTheFirstFreeNumberedName)
{
    auto* bar = Place(new OwnZonesBar);
    auto add = [&](const char* kind, const char* base) -> string {
        auto* zone = static_cast<xHelper::eZone*>(bar->zones.Item_Create(kind));
        bar->AssignName(zone, base);
        return zone->Id().Name();
    };
    EXPECT_EQ(add("circle", "c"), "c1");
    EXPECT_EQ(add("circle", "c"), "c2");
    EXPECT_EQ(add("circle", "c"), "c3");
    EXPECT_EQ(add("poly", "p"), "p1");
    xHelper::eZone* second = bar->zones.Find(xHelper::eRemapableId("c2"));
    ASSERT_NE(second, nullptr);
    bar->zones.Items().erase(bar->zones.Items().begin() + 1);
    bar->zones.Item_Delete(second);
    bar->zones.Reindex();
    EXPECT_EQ(add("circle", "c"), "c2");
}

TEST_F(ZoneManagerBarTest, TheGameControlBarDrivesTheEntityManagerWithoutTheGamesControl)
{
    struct eBar : xSceneControl::ePanelEditorBar_GC {};
    struct eGameControl : xSceneControl::eSceneControl {
        const xSceneControl::eSceneControlKind* IR_Info() const override { return nullptr; }
        const char* IR_Id() const override { return "game_control"; }
    };
    eBar bar;
    EXPECT_STREQ(bar.SC_Name(), "entity_manager");
    const xSceneControl::eSceneControlKind game("game_control",
                                                []() -> xSceneControl::eSceneControl* { return new eGameControl; });
    xSceneControl::Get("game_control");
    EXPECT_STREQ(bar.SC_Name(), "game_control");
}

}  // namespace
