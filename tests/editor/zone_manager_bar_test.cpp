// The zone manager bar: its two editors, the manager bound when the bar is
// seen, the panel bar of the game's control, and numbered zone names.
#include <gtest/gtest.h>

#include "app/scene_control.h"
#include "editor/panel_editor_bar.h"
#include "editor/zone_manager_bar.h"
#include "render/context/camera.h"
#include "scene/scene/scene_events.h"
#include "scene/helper/helper_zones.h"
#include "tests/editor/panel_bar_fixture.h"
#include "ui/rix_editor.h"

namespace {

// A bar over a zone set of its own; AssignName reachable.
class OwnZonesBar : public xSceneControl::eZoneManagerBar {
public:
    xHelper::eZones* Zones() const override { return &zones; }
    using eZoneManagerBar::AssignName;

    // Mutable because Zones() is const yet gives out a pointer through which the set is changed.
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
    // Place gives the bar the root's 200 x 700. Both editors take the full width; the list ends at
    // 250 and the properties start at 260, which leaves a gap of ten.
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
    // A current zone is set before the bar is seen, so the null checked below shows that binding
    // clears the choice rather than that none was ever made.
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
    // Both bars hold the same manager, so it can serve one at a time: its bar and zones follow
    // whichever became visible last.
    EXPECT_EQ(other->panel, bar->panel);
    other->Active(true);
    EXPECT_EQ(bar->panel->bar, other);
    EXPECT_EQ(bar->panel->zones, &other->zones);
}

TEST_F(ZoneManagerBarTest, WithoutASceneTheMissionZonesAreNone)
{
    // The plain bar, without the override above: the fixture makes no scene, so there is no
    // mission to take zones from, and binding must cope with a null set.
    auto* bar = Place(new xSceneControl::eZoneManagerBar);
    EXPECT_EQ(bar->Zones(), nullptr);
    bar->Active(true);
    EXPECT_EQ(bar->panel->zones, nullptr);
    EXPECT_EQ(bar->list->Server(), nullptr);
}

TEST_F(ZoneManagerBarTest, NewZonesTakeTheFirstFreeNumberedName)
{
    auto* bar = Place(new OwnZonesBar);
    // As the list tells the bar of an item it added.
    auto add = [&](const char* kind) -> xHelper::eZone* {
        auto* zone = static_cast<xHelper::eZone*>(bar->zones.Item_Create(kind));
        // The item must already be in the set when the bar is told, since the message carries no
        // zone and the bar has to find the new one itself.
        bar->Notify(bar->list, xSceneControl::eZoneManagerBar::kEditorAdded);
        return zone;
    };
    // The letter comes from the kind, c for a circle, and the number counts up from 1. Each new
    // zone also becomes the manager's current one.
    for (const char* name : {"c1", "c2", "c3"}) {
        auto* circle = static_cast<xHelper::eZoneCircle*>(add("circle"));
        EXPECT_EQ(circle->Id().Name(), name);
        EXPECT_FLOAT_EQ(circle->Radius(), 5.0f);
        EXPECT_EQ(bar->panel->Zone(), circle);
    }
    xHelper::eZone* second = bar->zones.Find(xHelper::eRemapableId("c2"));
    ASSERT_NE(second, nullptr);
    // The circles were added in order, so index 1 is c2. With it gone c1 and c3 remain, and the
    // next circle must fill the gap as c2 rather than go on to c4.
    bar->zones.Items().erase(bar->zones.Items().begin() + 1);
    bar->zones.Item_Delete(second);
    bar->zones.Reindex();
    EXPECT_EQ(add("circle")->Id().Name(), "c2");
    // Every number taken: the name stays.
    auto* named = static_cast<xHelper::eZone*>(bar->zones.Item_Create("circle"));
    named->Id(xHelper::eRemapableId("kept"));
    // Takes x1 to x1000, so the search must give up by 1000: x1001 would be free, yet the zone
    // keeps the name it had.
    for (int i = 1; i <= 1000; ++i)
        static_cast<xHelper::eZone*>(bar->zones.Item_Create("circle"))->Id(xHelper::eRemapableId("x" + std::to_string(i)));
    bar->AssignName(named, "x");
    EXPECT_EQ(named->Id().Name(), "kept");
}

TEST_F(ZoneManagerBarTest, ANewPolygonIsATenUnitSquareAtTheCameraEye)
{
    xRender::eCamera camera;
    camera.Position(Vec3(100, 200, 0));
    camera.Distance(60);
    camera.Update(nullptr);
    // At the origin the position checks below could pass for a polygon that was never moved. The
    // check also stands before the global camera is replaced, so an early return here cannot leave
    // that pointer on a local.
    ASSERT_FALSE(camera.Origin().x == 0 && camera.Origin().y == 0);  // the eye is somewhere
    xRender::eCamera* const saved = xRender::cameraPerspective;
    xRender::cameraPerspective = &camera;
    auto* bar = Place(new OwnZonesBar);
    auto* polygon = static_cast<xHelper::eZonePolygonal*>(bar->zones.Item_Create("poly"));
    bar->Notify(bar->list, xSceneControl::eZoneManagerBar::kEditorAdded);
    // Put back before the checks and before the local camera goes out of scope; the values needed
    // later are read from the local itself.
    xRender::cameraPerspective = saved;
    EXPECT_EQ(polygon->Id().Name(), "p1");
    // The corners are offsets about the zone's position, from -5 to 5 on each axis, which gives
    // sides of ten; the place in the world comes from Position() alone. The order of the corners
    // is part of the check.
    EXPECT_EQ(polygon->Points(), (std::vector<Vec2>{Vec2(-5, -5), Vec2(-5, 5), Vec2(5, 5), Vec2(5, -5)}));
    EXPECT_FLOAT_EQ(polygon->Position().x, camera.Origin().x);
    EXPECT_FLOAT_EQ(polygon->Position().y, camera.Origin().y);
}

TEST_F(ZoneManagerBarTest, ActivatingTheListMovesTheCameraOverTheCurrentZone)
{
    xRender::eCamera camera;
    camera.Position(Vec3(100, 200, 0));
    camera.Update(nullptr);
    xRender::eCamera* const saved = xRender::cameraPerspective;
    xRender::cameraPerspective = &camera;
    auto* bar = Place(new OwnZonesBar);
    bar->Notify(bar->list, xSceneControl::eZoneManagerBar::kEditorActivated);  // no zone: stays
    // Both positions are copied while the camera is in use and compared only after the global
    // pointer is restored. The first must still be 100, 200, as there was no current zone to go
    // to.
    const Vec3 unmoved = camera.Position();
    auto* zone = static_cast<xHelper::eZone*>(bar->zones.Item_Create("circle"));
    zone->Position(Vec3(30, 40, 0));
    // Creating the item directly does not tell the bar, so the current zone has to be set by hand
    // before the list is activated.
    bar->panel->Zone(zone);
    bar->Notify(bar->list, xSceneControl::eZoneManagerBar::kEditorActivated);
    const Vec3 moved = camera.Position();
    xRender::cameraPerspective = saved;
    EXPECT_FLOAT_EQ(unmoved.x, 100);
    EXPECT_FLOAT_EQ(unmoved.y, 200);
    EXPECT_FLOAT_EQ(moved.x, 30);
    EXPECT_FLOAT_EQ(moved.y, 40);
}

TEST_F(ZoneManagerBarTest, ASceneMadeReadyBindsTheManagerAgainOnlyWhileSeen)
{
    auto* bar = Place(new OwnZonesBar);
    for (bool seen : {false, true}) {
        bar->Active(seen);
        // Activating the bar binds the manager by itself, so both fields are cleared after it;
        // whatever they hold after the event was set by the event alone.
        bar->panel->zones = nullptr;
        bar->panel->bar = nullptr;
        // The hidden pass comes first and must leave both fields null; the visible pass must fill
        // them again from this bar.
        eEvent(xScene::EVENT_READY).Send();
        EXPECT_EQ(bar->panel->zones, seen ? &bar->zones : nullptr) << seen;
        EXPECT_EQ(bar->panel->bar, seen ? bar : nullptr) << seen;
    }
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
    // The bar is not rebuilt between the two checks: the name is worked out at each call, and
    // changes once the control list holds a game control. Registering the kind lets Get make that
    // control by name.
    const xSceneControl::eSceneControlKind game("game_control",
                                                []() -> xSceneControl::eSceneControl* { return new eGameControl; });
    // The control stays in the list after the test body; the fixture's TearDown destroys the list,
    // so later tests start without it.
    xSceneControl::Get("game_control");
    EXPECT_STREQ(bar.SC_Name(), "game_control");
}

}  // namespace
