// The mission editor's camera panel: its record and controls, the marker
// its manager keeps while active (a local entity: no shared id or draw,
// never in a stored mission, away during a mission store), and the
// commands on a small trajectory, the time scale among them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/scene_control.h"
#include "base/event.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "editor/panel_editor_info.h"
#include "game/css/css_camera_manager.h"
#include "game/css/css_camera_manager_bar.h"
#include "game/css/css_trajectories.h"
#include "game/gamestates/gamestates_application.h"
#include "io/repository.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_local_ids.h"
#include "scene/entity/entity_spawn.h"
#include "scene/helper/helper_camera_key_frame.h"
#include "scene/helper/helper_camera_player.h"
#include "scene/scene/scene_local_entities.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/camera_look_down.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"
#include "ui/controls.h"
#include "ui/hint.h"
#include "ui/input_box.h"
#include "ui/rix_editor.h"

namespace {

using Bar = xSceneControl::eCameraManagerBar;
using xSceneControl::VhCameraManager;

// The positions 7000295 brought.
class eMarkerEvents : public eEventable {
public:
    // It handles this one event, so HandleEvent() needs no check of the id before its cast. An
    // object made after the marker was placed would miss that placing, so the tests create it
    // before activating the panel.
    eMarkerEvents() { SetHandler(VhCameraManager::EVENT_MARKER_PLACED); }
    void HandleEvent(eEvent& event) override
    {
        // The event's data holds a pointer to the position; the vector is copied here so that the
        // record doesn't depend on how long the sender keeps it.
        places.push_back(*static_cast<const eEventValue<Vec3>*>(event.Data())->value);
    }
    std::vector<Vec3> places;
};

class CameraManagerTest : public RepositoryTest {
protected:
    // Starts from fresh global objects. The definition file is written before the mount, and both
    // come before any bar is made, because the marker is an entity of the raw "[flag]".
    CameraManagerTest()
    {
        GlobalDestroy("mod");
        Write("d/Entity/Editor/[flag].def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        Game::Application::Instance().CreateGlobalObjects();
        root = new xUi::eDialog;
        root->Create();
        root->Size(200, 700);
    }
    ~CameraManagerTest() override
    {
        // The dialog with the bar in it is closed first, then the current manager is dropped, and
        // after that the global objects are destroyed.
        root->Close();
        xSceneControl::Current(nullptr);
        GlobalDestroy("app");
        // The trajectories belong to the application instance and not to the fixture, so the ones
        // Intro() adds would otherwise be there for the next test.
        Database()->Clear();
        GlobalDestroy("mod");
    }

    static Game::Trajectories* Database() { return Game::Application::Instance().GetTrajectoriesDB(); }

    // "intro": three key frames a second apart, built.
    static Game::NamedTrajectory* Intro()
    {
        auto* intro = static_cast<Game::NamedTrajectory*>(Database()->Item_New("intro"));
        Database()->Items().push_back(intro);
        for (int i = 0; i < 3; ++i) {
            auto* frame = new xHelper::xCamera::eKeyFrame;
            frame->time = float(i);
            frame->position = Vec3(float(10 * i), 0, 10);
            intro->Items().push_back(frame);
        }
        // Build() comes after the last frame is added, since it works on the frames the trajectory
        // has by then. The times are 0, 1 and 2 and the x positions 0, 10 and 20.
        intro->Build();
        return intro;
    }

    // Made by the mission editor's record, as the editor makes its panels.
    Bar* MakeBar()
    {
        // Goes through the editor's table of panels, so a missing record or one that creates
        // another type gives null instead of a bar.
        const xSceneControl::ePanelEditorInfo* record = xSceneControl::ePanelEditorInfo::Find(Bar::kPath);
        auto* bar = record != nullptr ? dynamic_cast<Bar*>(record->create()) : nullptr;
        if (bar == nullptr)
            return nullptr;
        root->InsertChild(bar);
        // The bar gets its size before Create(), so its controls can be laid out for a width of
        // 200: the lists end up 190 wide, with 5 left free on either side.
        bar->Size(root->Width(), root->Height());
        bar->Create();
        return bar;
    }

    static VhCameraManager* Manager()
    {
        // Null if no panel of that name exists or if it has another type.
        return dynamic_cast<VhCameraManager*>(xSceneControl::Find("vh_camera_manager"));
    }

    static std::vector<float> Times(const xHelper::xCamera::eTrajectory& flight)
    {
        std::vector<float> times;
        for (int i = 0; i < flight.Size(); ++i)
            times.push_back(flight.Frame(i).time);
        return times;
    }

    // TreeFind() gives -1 for an unknown name, and TreeSelect(-1) clears the choice, so a
    // misspelled name here fails quietly by choosing nothing.
    static void Choose(xUi::eRIXEditor* list, const char* name) { list->TreeSelect(list->TreeFind(name)); }

    static void ScaleBy(Bar* bar, const char* text)
    {
        // The click makes the input box and Confirm() makes it go, leaving scaleBox null, so the
        // pointer has to be read anew after each click.
        bar->Button("timescale")->Click();
        // A failing ASSERT leaves just this helper; the test that called it goes on.
        ASSERT_NE(bar->scaleBox, nullptr);
        bar->scaleBox->Text(text);
        bar->scaleBox->Confirm();
    }

    ExtenderScene world;
    xUi::eDialog* root = nullptr;
};

TEST_F(CameraManagerTest, TheMissionEditorHasTheCameraPanelWithItsControls)
{
    const xSceneControl::ePanelEditorInfo* record = xSceneControl::ePanelEditorInfo::Find("mission_editor/camera");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->group, "mission_editor");
    EXPECT_EQ(record->icon, "camera");
    EXPECT_FLOAT_EQ(record->order, 9.0f);

    Bar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->SC_Name(), std::string("vh_camera_manager"));
    ASSERT_NE(bar->panel, nullptr);
    // The bar's panel and the manager found by name are the same object; nothing chosen is a null
    // trajectory and key frame -1.
    EXPECT_EQ(bar->panel, Manager());
    EXPECT_EQ(bar->panel->trajectory, nullptr);
    EXPECT_EQ(bar->panel->keyFrame, -1);

    for (xUi::eRIXEditor* list : {bar->trajectories, bar->keyFrames}) {
        EXPECT_EQ(list->Left(), 5);
        EXPECT_EQ(list->Width(), 190);
        EXPECT_EQ(list->Height(), 240);
        EXPECT_TRUE(list->TreeMode());
        EXPECT_EQ(list->TreeSortMode(), 3);
    }
    EXPECT_EQ(bar->trajectories->Top(), 0);
    const struct {
        const char* name;
        const char* caption;
        int left, top;
    } buttons[] = {
        {"preview", "Preview", 5, 245},
        {"timescale", "Timescale...", bar->Button("preview")->Width() + 10, 245},
        {"kf_update", "Update", 5, bar->keyFrames->Bottom() + 5},
    };
    for (const auto& row : buttons) {
        SCOPED_TRACE(row.name);
        const xUi::eButton* button = bar->Button(row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Caption(), row.caption);
        EXPECT_EQ(button->Left(), row.left);
        EXPECT_EQ(button->Top(), row.top);
        // With no trajectory chosen there is nothing to play, scale or update, so the three
        // buttons start disabled.
        EXPECT_FALSE(button->Flag(xUi::eDialog::kEnabled));
    }
    // The key frames' caption 30 below the buttons, their list 5 below it.
    EXPECT_GT(bar->keyFrames->Top(), bar->Button("timescale")->Bottom() + 30);
    xUi::xHint::eInfo hint;
    bar->Button("kf_update")->GetHint(&hint);
    EXPECT_EQ(hint.text, "Store camera to selected key frame");
}

TEST_F(CameraManagerTest, TheMarkerIsALocalFlagAtTheOriginThatTheSharedStateNeverSees)
{
    Bar* bar = MakeBar();
    eMarkerEvents events;
    // Taken before the marker exists, so that a shared id used by it would show as a difference
    // below.
    const int ids = world.scene.EntityIds().UsedCount();
    const xRnd::eInstalled quant(xRnd::synced);  // as inside a game quant
    // A copy of the state, not a reference: a single draw from the synced randomizer while the
    // marker is made would change the state or count compared below. Such a draw would put this
    // machine's game out of step with the others.
    const xRnd::eRandomizer synced = xRnd::synced;

    bar->Active(true);  // shown: the manager current and active
    VhCameraManager* manager = Manager();
    ASSERT_TRUE(manager->IsCurrent());
    xEntity::eEntity* marker = manager->Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->RawId(), xEntity::xRaw::eId("[flag]"));
    EXPECT_EQ(marker->Position(), Vec3(0, 0, 0));
    EXPECT_EQ(events.places, (std::vector<Vec3>{Vec3(0, 0, 0)}));
    // The marker's id comes from the local range and the marker is held by the local entities,
    // which is why the scene's own list and its count of used ids stay as they were.
    EXPECT_TRUE(xEntity::eLocalIds::InRange(marker->Id()));
    EXPECT_TRUE(world.scene.LocalEntities().Holds(marker));
    EXPECT_EQ(world.scene.EntityIds().UsedCount(), ids);
    EXPECT_TRUE(world.scene.Entities().empty());
    EXPECT_EQ(xRnd::synced.state, synced.state);
    EXPECT_EQ(xRnd::synced.count, synced.count);

    // Gone when the manager stops being current.
    xSceneControl::Current(nullptr);
    EXPECT_EQ(manager->Marker(), nullptr);
    // The old pointer can still be read, because deleting marks the entity first and doesn't free
    // it at once.
    EXPECT_TRUE(marker->Deleting());
}

TEST_F(CameraManagerTest, AMissionStoreTakesTheMarkerAwayAndPutsItBackWhileActive)
{
    Bar* bar = MakeBar();
    eMarkerEvents events;
    bar->Active(true);
    VhCameraManager* manager = Manager();
    xEntity::eEntity* before = manager->Marker();
    ASSERT_NE(before, nullptr);

    // The marker goes without an event: the count stays at the one placing from the activation.
    eEvent(xScene::EVENT_MISSION_STORE_BEGIN).Send();
    EXPECT_EQ(manager->Marker(), nullptr);
    EXPECT_TRUE(before->Deleting());
    EXPECT_EQ(events.places.size(), 1u);
    eEvent(xScene::EVENT_MISSION_STORE_END).Send();
    ASSERT_NE(manager->Marker(), nullptr);
    // A new entity, not the old one brought back, so nobody may keep the pointer across a store.
    // Its placing is announced again, which makes two events.
    EXPECT_NE(manager->Marker(), before);
    EXPECT_EQ(events.places.size(), 2u);

    // Not active: the store's end brings no marker.
    xSceneControl::Current(nullptr);
    eEvent(xScene::EVENT_MISSION_STORE_BEGIN).Send();
    eEvent(xScene::EVENT_MISSION_STORE_END).Send();
    EXPECT_EQ(manager->Marker(), nullptr);
    EXPECT_EQ(events.places.size(), 2u);
}

TEST_F(CameraManagerTest, AStoredMissionHoldsNoMarker)
{
    // Calls the scene's store directly and closes it with StoreEnd() each time, so that it can be
    // used twice in this test.
    const auto mission = [&] {
        const std::string text = xTest::Written(
            [&](xIo::xSdl::eWriter& w) { world.scene.StorePlace(w, xScene::ESP_Mission); }, 4096);
        world.scene.StoreEnd();
        return text;
    };
    Bar* bar = MakeBar();
    bar->Active(true);
    ASSERT_NE(Manager()->Marker(), nullptr);
    // Even with the marker still there, the mission has none of it.
    EXPECT_EQ(mission().find("[flag]"), std::string::npos);
    // A shared flag is stored: the store would show a marker.
    xEntity::eSpawn(xEntity::xRaw::eId("[flag]")).Position(Vec3(1, 1, 0)).Manager(xScene::MT_MISSION).DoSpawn();
    EXPECT_NE(mission().find("[flag]"), std::string::npos);
}

TEST_F(CameraManagerTest, TheCommandsChooseStorePreviewAndScaleTheChosenTrajectory)
{
    // The trajectory has to be in the database before the bar is made, because the list is filled
    // at that moment.
    Game::NamedTrajectory* intro = Intro();
    Bar* bar = MakeBar();  // 13062 lists the data base at once
    ASSERT_NE(bar->trajectories->TreeFind("intro"), -1);
    EXPECT_EQ(bar->keyFrames->Server(), nullptr);

    Choose(bar->trajectories, "intro");  // 260
    EXPECT_EQ(bar->panel->trajectory, intro);
    EXPECT_EQ(bar->keyFrames->Server(), intro);
    EXPECT_TRUE(bar->Button("preview")->Flag(xUi::eDialog::kEnabled));
    EXPECT_TRUE(bar->Button("timescale")->Flag(xUi::eDialog::kEnabled));
    // Choosing a trajectory allows playing and scaling it; updating also needs a key frame.
    EXPECT_FALSE(bar->Button("kf_update")->Flag(xUi::eDialog::kEnabled));

    // The names count from zero like the indexes, so "key001" is frame 1, the middle one of three.
    Choose(bar->keyFrames, "key001");  // 264
    EXPECT_EQ(bar->panel->keyFrame, 1);
    EXPECT_TRUE(bar->Button("kf_update")->Flag(xUi::eDialog::kEnabled));

    // 266: the chosen key frame takes the camera.
    const xTest::eLookDown look(Vec3(7, 8, 0));
    // Reads the same camera the button will store, so the expected look_at is computed by the
    // engine and not written down by hand.
    xHelper::xCamera::eKeyFrame camera;
    camera.FromCamera();
    bar->Button("kf_update")->Click();
    EXPECT_EQ(intro->Frame(1).look_at, camera.look_at);
    EXPECT_EQ(intro->Frame(0).look_at, Vec3(0, 0, 0));
    // The valid indexes are 0 to 2. The call with 7 must be ignored, while the one with 0 works
    // without frame 0 being chosen in the list.
    bar->StoreCamera(7);  // outside the trajectory: nothing
    bar->StoreCamera(0);
    EXPECT_EQ(intro->Frame(0).look_at, camera.look_at);

    // 261: played from its start, the key-frame list's choice cleared
    // without the manager hearing of it; 262 stops it.
    bar->Button("preview")->Click();
    xHelper::xCamera::ePlayer* player = xHelper::xCamera::ePlayer::Get();
    EXPECT_EQ(player->Source(), intro);
    EXPECT_EQ(player->Options(), 0u);
    EXPECT_EQ(bar->keyFrames->Selection(), nullptr);
    EXPECT_EQ(bar->panel->keyFrame, 1);
    bar->SelfNotify(Bar::kStopPreview, nullptr);
    EXPECT_FALSE(player->Active());

    // 267: the box; 268: every time scaled, the tangents as they were.
    const Vec3 tangent = intro->Frame(1).position_tangent;
    bar->Button("timescale")->Click();
    ASSERT_NE(bar->scaleBox, nullptr);
    EXPECT_EQ(bar->scaleBox->Prompt(), "Scale times of whole path");
    EXPECT_EQ(bar->scaleBox->Text(), "1");
    bar->scaleBox->Text("2");
    bar->scaleBox->Confirm();
    EXPECT_EQ(bar->scaleBox, nullptr);
    EXPECT_EQ(Times(*intro), (std::vector<float>{0, 2, 4}));
    EXPECT_EQ(intro->Frame(1).position_tangent, tangent);

    // A folder or nothing chosen: no trajectory.
    bar->trajectories->TreeSelect(-1);
    EXPECT_EQ(bar->panel->trajectory, nullptr);
    EXPECT_EQ(bar->panel->keyFrame, -1);
}

TEST_F(CameraManagerTest, OnlyAPositiveFiniteTimeScaleScalesThePath)
{
    // Refused texts leave the times at 0, 1, 2. "nan" and "inf" may well parse as numbers, so
    // being a number is not enough: the scale must also be finite and above zero.
    const struct {
        const char* text;
        std::vector<float> times;
    } cases[] = {
        {"2", {0, 2, 4}},   {"0.5", {0, 0.5f, 1}}, {"0", {0, 1, 2}},   {"-1", {0, 1, 2}},
        {"nan", {0, 1, 2}}, {"inf", {0, 1, 2}},    {"abc", {0, 1, 2}},
    };
    Game::NamedTrajectory* intro = Intro();
    Bar* bar = MakeBar();
    Choose(bar->trajectories, "intro");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Each accepted scale changes the same trajectory in place, so the times are set back;
        // otherwise 0.5 after 2 would give 0, 1, 2 instead of 0, 0.5, 1.
        for (int i = 0; i < intro->Size(); ++i)
            intro->Frame(i).time = float(i);
        // A new recorder for each case starts the count of lines at zero.
        ReportRecorder reports;
        ScaleBy(bar, c.text);
        EXPECT_EQ(Times(*intro), c.times);
        // A middle time still at 1 counts as refused. This holds as long as no case scales by 1,
        // which would be accepted and yet look refused here.
        const bool refused = c.times[1] == 1.0f;
        ASSERT_EQ(reports.lines.size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(reports.lines[0],
                      std::string("CameraManager(268) : Time scale must be a positive number: \"") + c.text + "\"");
        }
        // The box closes after a refused text as well.
        EXPECT_EQ(bar->scaleBox, nullptr);
    }
}

}  // namespace
