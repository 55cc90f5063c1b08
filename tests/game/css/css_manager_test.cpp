// The cut-scene runner: a listed script entity starts the cut scene, its
// deletion or the match's end finishes it, the strings both run, the skip
// keys, a second script entity, and Finish while idle.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "base/convert.h"
#include "base/event_value.h"
#include "game/campaigns/campaigns_camera_structure.h"
#include "render/context/camera.h"
#include "support/camera_look_down.h"
#include "game/cameracontrol/cameracontrol_settings.h"
#include "game/css/css_data_base.h"
#include "game/css/css_manager.h"
#include "game/css/css_screen_fader.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gamestates/gamestates_events.h"
#include "game/gui/gui_game_workspace.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "loombase/console_script.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "support/console_capture.h"
#include "support/manual_clock.h"
#include "tests/support/repository_fixture.h"
#include "ui/input_event.h"

namespace {

using Game::CSSManager;

// Outside the fixture because the observer is a plain function pointer and can't carry an object
// along. The constructor empties it, and tests clear it again to look at one step alone.
std::vector<string> executed;

void Record(const string& line) { executed.push_back(line); }

// The entity of each event of the id.
struct EntityEvents : EventRecorder<xEntity::eEntityEventData> {
    explicit EntityEvents(uint32_t id) : EventRecorder(id) {}
    std::vector<xEntity::eEntity*> Entities() const
    {
        // A null entity is kept in the result, since the finish event is expected to come without
        // one.
        std::vector<xEntity::eEntity*> out;
        for (const auto& record : records)
            out.push_back(record.entity);
        return out;
    }
};

class CSSManagerTest : public RepositoryTest {
protected:
    // The order matters: the scripts are written and mounted before the database loads them, and
    // the world is made after that. One script lies in a folder of its own name and one directly
    // below CSS; both are listed.
    CSSManagerTest()
    {
        Write("res/Entity/CSS/Intro/Intro.xml", "<root/>");
        Write("res/Entity/CSS/Bridge.xml", "<root/>");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
        Game::Application::Instance().CreateGlobalObjects();
        Game::Application::Instance().GetGlobalCSSDataBase()->Load();
        world.emplace();
        world->scene.GameMode(true);
        // The manual clock reads nanoseconds.
        eHRTimeImpl::tickPerMSec = 1000000;
        executed.clear();
        CSSManager::xInternal::SetExecObserver(&Record);
    }
    ~CSSManagerTest() override
    {
        // The tick rate and the observer are static and would reach into later tests. The world
        // goes before the global objects are created again.
        eHRTimeImpl::tickPerMSec = savedRate;
        CSSManager::xInternal::SetExecObserver(nullptr);
        world.reset();
        Game::Application::Instance().CreateGlobalObjects();
    }
    CSSManager& Css() { return *CSSManager::Get(); }
    // A spawned entity of the raw id.
    xEntity::eEntity* Spawn(const char* raw)
    {
        xEntity::eEntity* entity = world->Entity({}, false);
        // The raw id is set before Spawn(), because the runner decides at the spawning, by that
        // id, whether a cut scene begins.
        entity->RawId(xEntity::xRaw::eId(raw));
        entity->Spawn();
        return entity;
    }
    // The skip's fade and delay run out.
    void LetTheDelaysPass()
    {
        // Longer than the delay of kT in the command strings, so what waits behind a delay is due
        // when the console updates.
        clock.AdvanceMs(2500);
        xConsole::Update();
        xConsole::Update();
    }

    xTest::eManualClock clock;
    // Initialized before the constructor's body changes the rate, so it holds the value to put
    // back.
    const int64_t savedRate = eHRTimeImpl::tickPerMSec;
    // Optional so that the constructor can make the world after the database is loaded and the
    // destructor can end it before the globals are renewed.
    std::optional<ExtenderScene> world;
};

// Formatted by the same function as the runner's strings, since these are compared whole, down to
// the space before a closing brace. It must stay first: the constants below use it and are
// initialized in the order they are written.
const string kT = ToString(1.0f);
const string kStartShow = "{vhGUIVisible 0}{vhGuiShutter 1}{vhLockGuiInput 1}";
const string kStartPlay = "{vhSetGameSpeed 1}{vhClipCam 0}{vhGlobalHealthLock 1}{vhFadeOut " + kT + " }";
const string kFinishShow = "{vhGuiShutter 0}{vhGUIVisible 1}{vhLockGuiInput 0}";
// The finish event stands behind the delay, so the state is idle again well before anyone hears of
// the end.
const string kFinishPlay = "{vhGlobalHealthLock 0}{vhClipCam 1}{vhSetGameSpeed 1}{vhFadeOut " + kT + " }{delay " +
                           kT + "}{vhSendCSSFinishEvent}";

TEST_F(CSSManagerTest, AListedEntityStartsTheCutSceneAndItsDeletionFinishesIt)
{
    // Both recorders exist before the first spawn, as the start event is sent during the spawning
    // itself.
    EntityEvents started(CSSManager::kEventStarted), finished(CSSManager::kEventFinished);
    Spawn("plain");
    EXPECT_EQ(Css().State(), CSSManager::kIdle);
    // The brackets don't count: "[intro]" matches the listed script Intro, as plain "intro" does
    // in the other tests.
    xEntity::eEntity* intro = Spawn("[intro]");
    EXPECT_EQ(Css().State(), CSSManager::kPlaying);
    EXPECT_EQ(Css().ScriptEntity(), intro);
    EXPECT_EQ(executed, (std::vector<string>{kStartShow, kStartPlay}));
    EXPECT_EQ(started.Entities(), (std::vector<xEntity::eEntity*>{intro}));
    // The player's camera keys are off during the scene and come back with its finish.
    EXPECT_FALSE(Game::CameraSettings::enableWASD);
    EXPECT_FALSE(Game::CameraSettings::enableArrows);
    // Out of black.
    EXPECT_EQ(Game::ScreenFader::Get()->Alpha(), 1.0f);

    // Another entity's deletion changes nothing.
    xEntity::Delete(Spawn("other"), xEntity::DM_PLAIN);
    EXPECT_EQ(Css().State(), CSSManager::kPlaying);

    executed.clear();
    xEntity::Delete(intro, xEntity::DM_PLAIN);
    EXPECT_EQ(Css().State(), CSSManager::kIdle);
    EXPECT_EQ(Css().ScriptEntity(), nullptr);
    EXPECT_EQ(executed, (std::vector<string>{kFinishShow, kFinishPlay}));
    EXPECT_TRUE(Game::CameraSettings::enableWASD);
    // The finish strings have run, but the event still waits behind their delay.
    EXPECT_TRUE(finished.records.empty());
    LetTheDelaysPass();
    // Sent after the delay, by then without a script entity.
    EXPECT_EQ(finished.Entities(), (std::vector<xEntity::eEntity*>{nullptr}));
}

TEST_F(CSSManagerTest, ASecondScriptEntityIsRefusedAndDeleted)
{
    xEntity::eEntity* intro = Spawn("intro");
    xTest::eConsoleCapture console;
    xEntity::eEntity* bridge = Spawn("bridge");
    EXPECT_EQ(Css().ScriptEntity(), intro);
    // The refused entity is marked for deletion during its own spawning, and the first scene keeps
    // its script entity.
    EXPECT_TRUE(bridge->Deleting());
    EXPECT_NE(console.Text().find("Cannot spawn cut scene script entity bridge because previous cut scene entity "
                                  "already exist"),
              string::npos)
        << console.Text();
}

TEST_F(CSSManagerTest, TheMatchEndingMidSceneFinishesOnceAndTheDeletionNoMore)
{
    EntityEvents finished(CSSManager::kEventFinished);
    xEntity::eEntity* intro = Spawn("intro");
    executed.clear();
    // The match's end finishes the scene while the script entity still exists, so its later
    // deletion is a second cause to finish; it may clear the entity but must run no command again.
    eEvent(GameStates::evAftermath).Send();
    EXPECT_EQ(Css().State(), CSSManager::kIdle);
    EXPECT_EQ(executed, (std::vector<string>{kFinishShow, kFinishPlay}));
    executed.clear();
    xEntity::Delete(intro, xEntity::DM_PLAIN);
    EXPECT_EQ(Css().ScriptEntity(), nullptr);
    EXPECT_TRUE(executed.empty());
    LetTheDelaysPass();
    // Checked after the delay has run out, when a second event would have arrived too.
    EXPECT_EQ(finished.records.size(), 1u);
}

TEST_F(CSSManagerTest, FinishWhileIdleRestoresTheInterfaceWithoutFadeOrFinishEvent)
{
    EntityEvents finished(CSSManager::kEventFinished);
    // Switched off by hand, since no start has done it, to show that Finish() turns the keys on in
    // the idle state too.
    Game::CameraSettings::enableWASD = false;
    Css().Finish();
    // The play part is left out, and with it the fade and the delayed finish event, so the wait
    // below brings nothing.
    EXPECT_EQ(executed, (std::vector<string>{kFinishShow}));
    EXPECT_TRUE(Game::CameraSettings::enableWASD);
    LetTheDelaysPass();
    EXPECT_TRUE(finished.records.empty());
}

TEST_F(CSSManagerTest, OnlyAPlainReleaseOfTheSkipKeysSkipsAndEveryKeyIsConsumedWhilePlaying)
{
    // With no scene playing the filter returns 0 and the key goes on to others; while one plays it
    // returns 2, which means consumed.
    EXPECT_EQ(Css().KeyFilter({57, 2, 0}), 0);
    Spawn("intro");
    struct Case {
        Game::KeyCombination key;
        bool skips;
    };
    constexpr uint32_t kShift = 0x1000000, kCtrl = 0x2000000, kAlt = 0x4000000;
    // In the second value 2 is a release and 1 a press; 0x12 has the release bit beside another
    // one and still skips. The skipping case must stay last, because afterwards the state is no
    // longer playing and the filter returns 0.
    for (const Case c : {Case{{57, 2, kShift}, false}, Case{{57, 2, kCtrl}, false}, Case{{1, 2, kAlt}, false},
                         Case{{57, 1, 0}, false}, Case{{30, 2, 0}, false}, Case{{28, 0x12, 0}, true}}) {
        SCOPED_TRACE(c.key.code);
        executed.clear();
        EXPECT_EQ(Css().KeyFilter(c.key), 2);
        EXPECT_EQ(Css().State(), c.skips ? CSSManager::kSkipping : CSSManager::kPlaying);
        if (c.skips) {
            // The fade to black comes first, and the rewind itself waits behind the delay.
            EXPECT_EQ(executed, (std::vector<string>{"{vhRewind}", "{vhFadeIn " + kT + "}{delay " + kT +
                                                                       "}{vhRewindImpl}"}));
        }
    }
    // Skipping: a second press neither skips again nor is consumed.
    executed.clear();
    EXPECT_EQ(Css().KeyFilter({1, 2, 0}), 0);
    EXPECT_TRUE(executed.empty());
    // The rewind holds the black and speeds the game up.
    LetTheDelaysPass();
    ASSERT_FALSE(executed.empty());
    EXPECT_EQ(executed.back(), string("{vhFadeOut 10000000}{vhSetGameSpeed ") + ToString(20.0f) + "}");
}

TEST_F(CSSManagerTest, InAMultiplayerGameTheSkipKeyIsConsumedButSkipsNothing)
{
    Spawn("intro");
    Game::Multiplayer::SetInitialized(true);
    EXPECT_EQ(Css().KeyFilter({57, 2, 0}), 2);
    // Reset before the next check, because the flag is static and would keep the skip keys from
    // working in later tests.
    Game::Multiplayer::SetInitialized(false);
    EXPECT_EQ(Css().State(), CSSManager::kPlaying);
}

}  // namespace

namespace {

// Shows the way from the workspace's key handlers to the filter: a handler returns true when the
// filter consumed the key. The press is consumed but doesn't skip; the release does both.
TEST_F(CSSManagerTest, TheWorkspaceAsksTheKeyFilterFirst)
{
    Game::GameWorkspace workspace;
    xUi::xInput::eEvent space(xUi::xInput::kKey);
    space.code = 57;
    space.flags = 2;
    EXPECT_FALSE(workspace.OnKeyUp(space));
    Spawn("intro");
    space.flags = 1;
    EXPECT_TRUE(workspace.OnKeyDown(space));
    EXPECT_EQ(Css().State(), CSSManager::kPlaying);
    space.flags = 2;
    EXPECT_TRUE(workspace.OnKeyUp(space));
    EXPECT_EQ(Css().State(), CSSManager::kSkipping);
}

}  // namespace

namespace {

// The camera's distances that 7000299 carried.
struct KeptViews : eEventable {
    KeptViews() { SetHandler(7000299); }
    void HandleEvent(eEvent& event) override
    {
        // A payload of another type is passed over, so a test sees a missing distance rather than
        // reading wrong memory.
        if (const auto* data = dynamic_cast<const eEventValue<Game::CameraStructure>*>(event.Data()))
            distances.push_back(data->value->distance);
    }
    std::vector<float> distances;
};

TEST_F(CSSManagerTest, FinishPutsTheCameraBackAsTheStartFoundIt)
{
    xTest::eLookDown look(Vec3(0, 0, 0));
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // Set before the spawn, since the start of the scene saves the view. The values 7 and -1 below
    // stand for what a script does to the camera, and Finish() must bring back 42 and 0.5.
    camera.Distance(42.0f);
    camera.YawAngle(0.5f);
    Spawn("intro");
    EXPECT_EQ(Css().SavedCamera().distance, 42.0f);
    camera.Distance(7.0f);
    camera.YawAngle(-1.0f);
    // Made after the start, so the single distance expected below is the one sent by Finish().
    KeptViews kept;
    Css().Finish();
    EXPECT_EQ(camera.Distance(), 42.0f);
    EXPECT_EQ(camera.YawAngle(), 0.5f);
    EXPECT_EQ(kept.distances, (std::vector<float>{42.0f}));
}

}  // namespace
