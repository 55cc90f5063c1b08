/*
 * Checks the fog as an extender of the current scene, from the free questions down to the painted
 * map and the saved state. VisibleByUser, UsingFog and the like look up the fog in the current
 * collection and give neutral answers when there is none; eFog::Get makes one on demand, while
 * SE_Find only looks. FogTest makes a collection current for each test, and FogAreasTest adds a
 * ready scene, a device and an empty fog map. The current collection, the scene's stage and the
 * fog map are global, so each fixture has to put them back or the next test would inherit them.
 */
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_fog_area.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/vec3.h"
#include "io/folders.h"
#include "io/repository.h"
#include "loombase/console_script.h"
#include "render/effect/fog.h"
#include "render/context/paint_targets.h"
#include "render/device/render_device.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_extenders.h"
#include "scene/scene/scene_fog_owners.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_state.h"
#include "support/camera_look_down.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/setting_guard.h"
#include "support/temp_folder.h"
#include "support/drawn_lines.h"

namespace {

using xScene::xFog::eFog;

// A game's fog: everything is fogged, the entity it names is hidden, used
// fogged and fogable; it counts the changes of its switch.
class eStrictFog : public eFog {
public:
    bool PositionFogged(const Vec3&) const override { return true; }
    // Compares pointers only, so a test picks the fogged entity by setting the field below.
    bool UsingFog(const xEntity::eEntity* entity) const override { return entity == hidden; }
    bool Fogable(const xEntity::eEntity* entity) const override { return entity == hidden; }
    // True for null as long as an entity is hidden, so the false expected for null in the tests
    // must come from the free VisibleByUser itself.
    bool Visible(const xEntity::eEntity* entity) const override { return entity != hidden; }
    void OnEnabled() override { ++changes; }

    // Left null, the fog hides no entity, while every position still counts as fogged.
    const xEntity::eEntity* hidden = nullptr;
    int changes = 0;
};

// A collection made current for one test.
class FogTest : public testing::Test {
protected:
    void SetUp() override { xScene::SetCurrent(&extenders, nullptr); }
    void TearDown() override
    {
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
    }

    xScene::eExtenders extenders;
    xEntity::eEntity seen, hidden;
};

TEST_F(FogTest, WithoutAFogEveryAnswerIsNeutralAndNoFogIsMade)
{
    EXPECT_FALSE(xScene::FogEnabled());
    EXPECT_TRUE(xScene::VisibleByUser(&seen));
    EXPECT_FALSE(xScene::VisibleByUser(nullptr));
    EXPECT_FALSE(xScene::UsingFog(&seen));
    EXPECT_FALSE(xScene::Fogable(&seen));
    // Looked up last, to show that none of the questions above made a fog as a side effect.
    EXPECT_EQ(eFog::SE_Find(), nullptr);
}

TEST_F(FogTest, OutsideASceneEveryAnswerIsNeutral)
{
    xScene::SetCurrent(nullptr, nullptr);
    EXPECT_FALSE(xScene::FogEnabled());
    EXPECT_TRUE(xScene::VisibleByUser(&seen));
    EXPECT_FALSE(xScene::VisibleByUser(nullptr));
    EXPECT_FALSE(xScene::UsingFog(&seen));
}

TEST_F(FogTest, TheBaseFogFogsNothingAndShowsEveryEntity)
{
    // Get makes the fog here, since the collection is empty. It starts switched off.
    eFog* fog = eFog::Get();
    ASSERT_NE(fog, nullptr);
    EXPECT_FALSE(fog->Enabled());
    EXPECT_FALSE(fog->PositionFogged(Vec3(1, 2, 3)));
    fog->Enabled(true);
    // Even when switched on, the base class hides nothing. Hiding is left to a derived fog such as
    // eStrictFog.
    EXPECT_TRUE(xScene::FogEnabled());
    EXPECT_TRUE(xScene::VisibleByUser(&seen));
    EXPECT_FALSE(xScene::UsingFog(&seen));
    EXPECT_FALSE(xScene::Fogable(&seen));
}

TEST_F(FogTest, AGamesFogAnswersThroughTheFreeQuestions)
{
    auto* fog = eFog::E_SafeCreateObject([] { return new eStrictFog; });
    fog->hidden = &hidden;
    extenders.E_Add(fog);
    // Get must find the fog just added and not make a base one beside it.
    EXPECT_EQ(eFog::Get(), fog);
    const struct {
        const xEntity::eEntity* entity;
        bool visible, usingFog, fogable;
    } cases[] = {
        {&seen, true, false, false},
        {&hidden, false, true, true},
        {nullptr, false, false, false},  // null is never visible, used or fogable
    };
    for (const auto& test : cases) {
        EXPECT_EQ(xScene::VisibleByUser(test.entity), test.visible) << test.entity;
        EXPECT_EQ(xScene::UsingFog(test.entity), test.usingFog) << test.entity;
        EXPECT_EQ(xScene::Fogable(test.entity), test.fogable) << test.entity;
    }
    // Only a change of the switch is told.
    fog->Enabled(false);
    fog->Enabled(true);
    fog->Enabled(true);
    // Off while already off, then on, then on again: three calls but one change.
    EXPECT_EQ(fog->changes, 1);
    EXPECT_TRUE(xScene::FogEnabled());
}

TEST(FogAreaTest, KeepsItsOwner)
{
    xScene::xFog::eAreaCircle area(Vec3(0, 0, 0), 1);
    EXPECT_EQ(area.Owner(), nullptr);
    // The owner is kept as a bare address and compared as one, so an int is enough to stand for
    // it.
    int creator = 0;
    area.Owner(&creator);
    EXPECT_EQ(area.Owner(), &creator);
}

// A ready scene's fog over a 2048-unit world mapped at 8 units a texel,
// on a headless device; every area a sight circle.
class FogAreasTest : public FogTest {
protected:
    void SetUp() override
    {
        // Comes first, because eFog::Get below needs a current collection to put the fog in.
        FogTest::SetUp();
        xScene::state.Stage(xScene::SS_READY);
        fog = eFog::Get();
        xRender::xFog::WorldBound(Vec4(0, 0, 2048, 2048));
        xRender::xFog::ClearAccumulativeFogmap();
    }
    void TearDown() override
    {
        // The areas are members of this fixture and the fog holds plain pointers to them. The list
        // is emptied while the fog still exists, before the base TearDown deletes the extenders.
        fog->Areas().clear();
        // The render side has a switch and a map of its own that do not go away with the fog.
        xRender::xFog::Enabled(false);
        xRender::xFog::ClearAccumulativeFogmap();
        xScene::state.Stage(xScene::SS_NONE);
        FogTest::TearDown();
    }
    // Whether the fog map's texel under the ground point is revealed.
    static bool Revealed(float x, float y)
    {
        const xRender::xFog::eFogmap& map = xRender::xFog::Fogmap();
        // Rows run along y, and the divisions truncate: (100, 100) falls in column 12 of row 12.
        // The index is not checked, so the point must lie within the world's bound.
        return map.texels[size_t(y / 8) * size_t(map.width) + size_t(x / 8)] != 0;
    }

    xRender::eHeadlessDevice device;
    eFog* fog = nullptr;
    xScene::xFog::eAreaCircle near{Vec3(100, 100, 0), 30}, far{Vec3(1500, 1500, 0), 30};
};

TEST_F(FogAreasTest, ABoxIsFoggedUnlessAnAreaHoldsItsCentreAndNothingIsWhileLoading)
{
    // The far area is listed first, so the search has to go on past an area that does not hold the
    // box.
    fog->Areas() = {&far, &near};
    // Only the centre of the box counts, and the rim is outside. The second box is centred at x =
    // 130, exactly 30 from the circle's centre, and is fogged; the third, centred at 129, is not.
    const struct {
        xGeometry::eBox3 box;
        bool fogged;
    } cases[] = {
        {{Vec3(99, 99, -1), Vec3(101, 101, 1)}, false},
        {{Vec3(129, 99, -1), Vec3(131, 101, 1)}, true},  // centred on the rim
        {{Vec3(128, 99, -1), Vec3(130, 101, 1)}, false},
        {{Vec3(500, 500, 0), Vec3(510, 510, 1)}, true},
        // Spheres apart: the box lies high above the circle's centre.
        {{Vec3(99, 99, 199), Vec3(101, 101, 201)}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xScene::Fogged(c.box), c.fogged) << c.box.min.x << " " << c.box.min.z;
    // In these stages even the boxes that no area holds count as clear.
    for (xScene::eSceneStage stage : {xScene::SS_LOADING, xScene::SS_UNLOADING, xScene::SS_NONE}) {
        xScene::state.Stage(stage);
        for (const auto& c : cases)
            EXPECT_FALSE(xScene::Fogged(c.box)) << stage;
    }
}

TEST_F(FogAreasTest, PaintingDrawsTheAreasIntoTheFogMapOnlyWhileEnabledAndInViewWhenAsked)
{
    // The camera looks down at the near circle, which leaves the far one out of view.
    xTest::eLookDown look(Vec3(100, 100, 0));
    fog->Areas() = {&near, &far};
    fog->Paint();
    EXPECT_FALSE(Revealed(100, 100));  // off: nothing drawn
    fog->Enabled(true);
    fog->InViewOnly(true);
    fog->Paint();
    EXPECT_TRUE(Revealed(100, 100));
    // 20 units from the centre and within the radius of 30; the next point is 40 away and stays
    // dark.
    EXPECT_TRUE(Revealed(120, 100));
    EXPECT_FALSE(Revealed(140, 100));
    EXPECT_FALSE(Revealed(1500, 1500));  // outside the view
    // Painting must leave no paint target in use behind it.
    EXPECT_EQ(xRender::paintTargets, 0u);
    fog->InViewOnly(false);
    fog->Paint();
    EXPECT_TRUE(Revealed(1500, 1500));
    // The scene's end clears the map.
    eEvent destroyed(xScene::EVENT_DESTROYED);
    fog->HandleEvent(destroyed);
    EXPECT_FALSE(Revealed(100, 100));
}

TEST_F(FogAreasTest, TheAreasDebugCirclesShowEachSphereAndAMark)
{
    const xTest::eSetting<bool> show("v_fogAreas", true);
    // Set up before Paint so that it catches the lines drawn there.
    xTest::eDrawnLines drawn(device.Device());
    fog->Areas() = {&near, &far};
    fog->Enabled(true);
    fog->Paint();
    const auto lines = drawn();
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(lines.size() % 4, 0u);  // two circles an area, of equal segments
    // Each area draws its sphere's circle and then its mark, so line c * perCircle is the first
    // one of circle c.
    const size_t perCircle = lines.size() / 4;
    // A circle's first line starts at its centre's x plus the radius: 130 for the near sphere,
    // then 103 for its mark of radius 3.
    const float expected[] = {30, 3, 30, 3};
    const float centres[] = {100, 100, 1500, 1500};
    for (size_t c = 0; c < 4; ++c) {
        const auto& line = lines[c * perCircle];
        EXPECT_NEAR(line.from[0] - centres[c], expected[c], 1e-3f) << c;
        EXPECT_EQ(line.color, 0xFF0000FFu) << c;
    }
}

TEST_F(FogAreasTest, TheStateKeepsTheFogMapBesideTheStateFileOnlyWhileEnabled)
{
    TempFolder folder;
    // The resource path is global and is put back by the last line. The test uses only EXPECT,
    // since a failing ASSERT would return early and leave the path changed.
    const xIo::eFileName saved = xIo::ResourcePath();
    xIo::ResourcePath(xIo::eFileName(folder.Path()));
    xScene::eManager working(0);  // at work, never processed
    // The folder of the state file decides where the map goes: save/slot/state.sav puts it at
    // save/slot/fogmap.tga.
    working.StateFile("/save/slot/state.sav");
    fog->Areas() = {&near};
    // Off: the switch alone, no map; loading it leaves the map alone.
    EXPECT_EQ(xTest::Written([&](auto& w) { fog->StoreTo(w, xScene::ESP_State); }), "0\r\n");
    EXPECT_FALSE(FileExists(folder / "save/slot/fogmap.tga"));
    // Paint does nothing while the fog is off, so it is switched on just long enough to reveal
    // something that a wrong load could wipe.
    fog->Enabled(true);
    fog->Paint();
    fog->Enabled(false);
    {
        xTest::eTextReader in("0");
        fog->LoadFrom(in.reader, xScene::ESP_State);
    }
    EXPECT_TRUE(Revealed(100, 100));
    // On: the map, then the switch; loading brings both back.
    fog->Enabled(true);
    EXPECT_EQ(xTest::Written([&](auto& w) { fog->StoreTo(w, xScene::ESP_State); }), "1\r\n");
    EXPECT_TRUE(FileExists(folder / "save/slot/fogmap.tga"));
    // A mission stores the switch as a state does, while a map stores nothing.
    EXPECT_EQ(xTest::Written([&](auto& w) { fog->StoreTo(w, xScene::ESP_Mission); }), "1\r\n");
    EXPECT_EQ(xTest::Written([&](auto& w) { fog->StoreTo(w, xScene::ESP_Map); }), "");
    // Switch and map are both reset first, so what is found after the load can only have come from
    // the saved files.
    fog->Enabled(false);
    xRender::xFog::ClearAccumulativeFogmap();
    // The map was saved under the resource path but is read through the repository, so the folder
    // has to be mounted before the load.
    xIo::xRepository::Mount(xIo::eFileName(folder.Path()), "/", 0);
    {
        xTest::eTextReader in("1");
        fog->LoadFrom(in.reader, xScene::ESP_State);
    }
    EXPECT_TRUE(fog->Enabled());
    EXPECT_TRUE(xRender::xFog::Enabled());
    EXPECT_TRUE(Revealed(100, 100));
    xIo::xRepository::Clear();
    xIo::ResourcePath(saved);
}

TEST_F(FogAreasTest, AnEmptyBlockLeavesTheSwitchAsItIs)
{
    // The map place and the pass ahead of the entities write empty blocks.
    for (bool on : {false, true}) {
        // Both values are tried, which shows that an empty block turns the fog neither on nor off.
        fog->Enabled(on);
        // Joining two places with | gives an int, and a braced list needs a single type, hence the
        // cast on the first item and the cast back where the place is passed.
        for (int place : {int(xScene::ESP_Map), xScene::ESP_BeforeEntities | xScene::ESP_Mission,
                          xScene::ESP_BeforeEntities | xScene::ESP_State}) {
            xTest::eTextReader in("");
            fog->LoadFrom(in.reader, xScene::eExtenderStorePlace(place));
            EXPECT_EQ(fog->Enabled(), on) << place;
        }
    }
}

TEST_F(FogTest, TheConsoleCommandTakesABooleanAndReportsAnyOtherType)
{
    xScene::xFog::eFog* none = eFog::SE_Find();
    EXPECT_EQ(none, nullptr);
    // No fog exists yet, so the command has to make one before it can switch it on.
    xConsole::ExecString("g_fogEnable 1", nullptr);
    ASSERT_NE(eFog::SE_Find(), nullptr);
    EXPECT_TRUE(xScene::FogEnabled());
    xTest::eConsoleCapture capture;
    // A string is refused with a report that names both types, and the switch keeps its value.
    xConsole::ExecString("g_fogEnable \"off\"", nullptr);
    EXPECT_NE(capture.Text().find("g_fogEnable: type of expr is wrong <string> (req <bool>)"), string::npos)
        << capture.Text();
    EXPECT_TRUE(xScene::FogEnabled());
    xConsole::ExecString("g_fogEnable 0", nullptr);
    EXPECT_FALSE(xScene::FogEnabled());
    // Off never makes a fog.
    extenders.Delete();
    // Asking for off with no fog present is already satisfied, so none may be made for it.
    xScene::FogEnable(false);
    EXPECT_EQ(eFog::SE_Find(), nullptr);
}

TEST_F(FogTest, ALibraryThatReplacesTheRecordsCreatorGetsItsFogFromGet)
{
    // The creator is static and shared by every test. It is put back right after Get and before
    // the ASSERT, which would otherwise return with the replacement still in place.
    const auto original = eFog::static_info.create;
    // The return type is spelled out because the lambda would otherwise return eStrictFog*, and
    // would not convert to a creator that returns eExtender*.
    eFog::static_info.create = []() -> xScene::eExtender* { return new eStrictFog; };
    eFog* made = eFog::Get();
    eFog::static_info.create = original;
    ASSERT_NE(dynamic_cast<eStrictFog*>(made), nullptr);
    // The old creator is back by now, yet the same fog is returned: Get makes one only when it
    // finds none.
    EXPECT_EQ(eFog::Get(), made);
    EXPECT_TRUE(xScene::Fogged(Vec3(0, 0, 0)));
}

TEST_F(FogTest, OwnersLiftTheFogWhileTheyLastAndArePositionsAfterwards)
{
    auto* fog = eFog::E_SafeCreateObject([] { return new eStrictFog; });
    extenders.E_Add(fog);
    // On the heap so that it can be destroyed in the middle of the test, while the owners still
    // list it.
    auto* gone = new xEntity::eEntity;
    seen.Id(xEntity::eEntityId(7));
    hidden.Id(xEntity::eEntityId(8));
    gone->Id(xEntity::eEntityId(9));
    fog->hidden = &hidden;
    xScene::xFog::eOwners owners;
    // Five calls leave three owners: the second &seen is a duplicate and null is ignored.
    for (xEntity::eEntity* owner : {&seen, &hidden, &seen, gone, static_cast<xEntity::eEntity*>(nullptr)})
        owners.Add(owner);
    EXPECT_EQ(owners.Size(), 3u);
    EXPECT_EQ(owners.Find(8), &hidden);
    EXPECT_EQ(owners.Find(0), nullptr);
    // The id is passed by reference because Fogged may change it, so it has to be a variable.
    uint16_t id = 7;
    // This fog calls every position fogged, so a false answer shows that the living owner was
    // asked and not the position.
    EXPECT_FALSE(owners.Fogged(Vec3(0, 0, 0), id));
    id = 8;
    EXPECT_TRUE(owners.Fogged(Vec3(0, 0, 0), id));
    delete gone;
    id = 9;
    EXPECT_TRUE(owners.Fogged(Vec3(0, 0, 0), id));  // the position, under this fog
    // The id of an owner that is gone is set to 0, so the caller's next question goes straight to
    // the position.
    EXPECT_EQ(id, 0);
    // Looking up the destroyed owner did not shorten the list. Quant is what drops it, from three
    // to two.
    owners.Quant();
    EXPECT_EQ(owners.Size(), 2u);
    EXPECT_EQ(owners.Find(7), &seen);
}

}  // namespace
