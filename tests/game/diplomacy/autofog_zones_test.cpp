// The autofog zones: a zone entered by a unit of the local kingdom opens
// with every closed zone that touches an opened one, one zone tested a
// quant; the closed zones kept with a saved game; the opening's user action
// and the editor's bar.
#include <gtest/gtest.h>

#include <string>

#include "editor/panel_editor_info.h"
#include "game/diplomacy/diplomacy_autofog_zone_manager_bar.h"
#include "game/diplomacy/diplomacy_autofog_zones.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_open_fog_user_action.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_user_action_record.h"
#include "game/units/units_units_observer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_zone.h"
#include "support/console_capture.h"
#include "tests/game/support/fog_world.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::AutofogZones;

class AutofogZonesTest : public FogWorld {
protected:
    AutofogZonesTest() { scene.scene.GameMode(true); }

    AutofogZones& Autofog() { return *AutofogZones::Get(); }
    // One quant of the autofog, inside the game's quant as the scene runs it.
    void Quant()
    {
        const bool saved = eQuantImpl::inside;
        eQuantImpl::inside = true;
        Autofog().Quant();
        eQuantImpl::inside = saved;
    }
    void Circle(const char* id, float x, float y, float radius)
    {
        auto* zone = static_cast<xHelper::eZoneCircle*>(Autofog().Zones().Item_Create("circle"));
        zone->Id(xHelper::eRemapableId(id));
        zone->Position(Vec3(x, y, 0));
        zone->Radius(radius);
    }
    // A listed unit of the kingdom at the point.
    xEntity::eEntity* Unit(const char* kingdom, float x, float y)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality"}, false);
        unit->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        auto* nation = Game::Extender<Game::EntityNationality>(unit);
        nation->SetKingdom(K(kingdom));
        nation->SetFatherLand(K(kingdom));
        unit->Spawn();
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        return unit;
    }
    std::string Closed()
    {
        std::string names;
        for (int i = 0; i < Autofog().NotOpened().Size(); ++i)
            names += Autofog().NotOpened().Zone(i)->Id().Name() + " ";
        return names;
    }
    // Four zones: a chain a - b - c and d apart.
    void Chain()
    {
        Circle("a", 100, 100, 10);
        Circle("b", 118, 100, 10);
        Circle("c", 136, 100, 10);
        Circle("d", 300, 300, 10);
        Autofog().Init();
    }
};

TEST_F(AutofogZonesTest, AnEnteredZoneOpensWithTheZonesItReachesAndTheRestStaysClosed)
{
    Quant();  // no zones: nothing
    Chain();
    EXPECT_EQ(Closed(), "a b c d ");
    // Two units in the last of the chain: a, then b are tested and passed.
    Unit("north", 136, 100);
    Unit("north", 138, 101);
    Unit("wild", 300, 300);  // not the local kingdom's
    xTest::eConsoleCapture console;
    Quant();
    Quant();
    EXPECT_EQ(Closed(), "a b c d ");
    EXPECT_FALSE(Explored("north", 136, 100));
    Quant();
    EXPECT_EQ(Closed(), "d ");
    for (float x : {100.0f, 118.0f, 136.0f})
        EXPECT_TRUE(Explored("north", x, 100)) << x;
    EXPECT_TRUE(Explored("south", 100, 100));  // the ally sees it too
    EXPECT_FALSE(Explored("north", 300, 300));
    // One line for each unit in the entered zone, one for each zone it reached.
    const std::string text = console.Text();
    size_t lines = 0;
    for (size_t at = text.find("OpenFogOfWarForKingdom zone = c kingdom = north"); at != std::string::npos;
         at = text.find("OpenFogOfWarForKingdom zone = c kingdom = north", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << text;
    EXPECT_NE(text.find("OpenFogOfWarForKingdom zone = a kingdom = north"), std::string::npos) << text;
    // Outside the game nothing is tested.
    scene.scene.GameMode(false);
    Unit("north", 300, 300);
    for (int i = 0; i < 3; ++i)
        Quant();
    EXPECT_EQ(Closed(), "d ");
}

// A saved game keeps the zones still closed: loaded after the mission, which
// closes them all, they stay as saved and are not opened again.
TEST_F(AutofogZonesTest, ASavedGameKeepsWhatWasStillClosed)
{
    Chain();
    Unit("north", 100, 100);
    Quant();
    ASSERT_EQ(Closed(), "d ");
    const std::string mission = xTest::Written([&](auto& w) { Autofog().StoreTo(w, xScene::ESP_Mission); });
    const std::string state = xTest::Written([&](auto& w) { Autofog().StoreTo(w, xScene::ESP_State); });
    EXPECT_EQ(xTest::Written([&](auto& w) { Autofog().StoreTo(w, xScene::ESP_Map); }), "");

    Autofog().Destroy();
    xTest::eTextReader missionReader(mission);
    Autofog().LoadFrom(missionReader.reader, xScene::ESP_Mission);
    EXPECT_EQ(Autofog().Zones().Size(), 4);
    EXPECT_EQ(Closed(), "a b c d ");
    xTest::eTextReader stateReader(state);
    Autofog().LoadFrom(stateReader.reader, xScene::ESP_State);
    EXPECT_EQ(Closed(), "d ");
    Autofog().Init();  // a loaded list stays
    EXPECT_EQ(Closed(), "d ");
    Quant();
    EXPECT_EQ(Closed(), "d ");
}

// The action carries the zone's id and the kingdom; a zone gone from the
// list by the time it comes is passed over.
TEST_F(AutofogZonesTest, TheOpeningTravelsAsAUserActionAndAZoneGoneIsIgnored)
{
    Chain();
    const Game::OpenFogOfWarUserAction action(xHelper::eRemapableId("b"), K("north"));
    const Game::UserActionRecord record = Game::RecordUserAction(action);
    EXPECT_EQ(record.className, "OpenFogOfWarUserAction");
    const auto rebuilt = Game::RebuildUserAction(record);
    ASSERT_NE(rebuilt, nullptr);
    const auto* open = dynamic_cast<const Game::OpenFogOfWarUserAction*>(rebuilt.get());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->zone, xHelper::eRemapableId("b"));
    EXPECT_EQ(open->kingdom, K("north"));
    EXPECT_TRUE(Game::ExecuteUserActionRecord(record));
    EXPECT_TRUE(Explored("north", 118, 100));

    Game::OpenFogOfWarUserAction gone(xHelper::eRemapableId("nowhere"), K("north"));
    xTest::eConsoleCapture console;
    gone.Execute();
    EXPECT_EQ(console.Text().find("OpenFogOfWarForKingdom"), std::string::npos);
}

TEST_F(AutofogZonesTest, ConcaveZonesLeaveBothLists)
{
    Circle("round", 100, 100, 10);
    auto* arrow = static_cast<xHelper::eZonePolygonal*>(Autofog().Zones().Item_Create("poly"));
    arrow->Id(xHelper::eRemapableId("arrow"));
    arrow->Points().assign({Vec2(0, 0), Vec2(0, 10), Vec2(10, 10), Vec2(2, 8), Vec2(10, 0)});
    Autofog().Init();
    ASSERT_EQ(Closed(), "round arrow ");
    xTest::eConsoleCapture console;
    eEvent(AutofogZones::kDropConcave).Send();
    EXPECT_EQ(Autofog().Zones().Size(), 1);
    EXPECT_EQ(Closed(), "round ");
    EXPECT_EQ(console.Text(), "Concave (yellow) prohibited zone arrow deleted to avoid application crash\n");
}

TEST_F(AutofogZonesTest, TheMissionEditorsBarEditsTheAutofogZones)
{
    const xSceneControl::ePanelEditorInfo* record =
        xSceneControl::ePanelEditorInfo::Find("mission_editor/autofog zones");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->group, "mission_editor");
    EXPECT_FLOAT_EQ(record->order, 10.0f);
    Game::AutofogZoneManagerBar bar;
    EXPECT_EQ(bar.Zones(), &Autofog().Zones());
    strings kinds;
    Autofog().Zones().Item_GetList(kinds);
    EXPECT_EQ(kinds, strings{"circle"});
}

}  // namespace
