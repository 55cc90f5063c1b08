// "css.play" and "camera.linked_trajectory": their texts and summaries, the
// cut-scene found and spawned, the camera's texts and the one flight each
// run starts, and the wait while the game is paused or its message box is
// open.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/convert.h"
#include "game/buildings/buildings_observer.h"
#include "game/css/css_data_base.h"
#include "game/css/css_linked_camera_player.h"
#include "game/css/css_trajectories.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_q4_message_box.h"
#include "game/guikit/guikit_message_box.h"
#include "game/triggerssystem/commands/commands_linked_camera_trajectory.h"
#include "game/triggerssystem/commands/commands_play_css.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/units/units_units_observer.h"
#include "io/repository.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_camera_key_frame.h"
#include "scene/scene/scene_quant_control.h"
#include "script/stack.h"
#include "support/camera_look_down.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/temp_folder.h"

namespace {

using Game::LinkedCameraPlayer;
using namespace Game::TriggerSystem;

// Both commands are built on the stack and never run: their texts come from their properties
// alone, so no world or fixture is needed.
TEST(PresentationCommands, TheirTextsAndSummaries)
{
    SC_PlayCSS css;
    EXPECT_STREQ(css.IR_Id(), "css.play");
    // A new command still writes its keyword with the empty name in quotes. The comparison is
    // exact, so the two blanks after the keyword count as well.
    EXPECT_EQ(CommandCode(css), "{sc_play_css  \"\"}");
    EXPECT_EQ(CommandSummary(css), "CSS: ");
    LoadFrom(css, "{properties {css \"intro\"}}");
    EXPECT_EQ(CommandCode(css), "{sc_play_css  \"intro\"}");
    EXPECT_EQ(CommandSummary(css), "CSS: intro");

    SC_LinkedCameraTrajectory camera;
    EXPECT_STREQ(camera.IR_Id(), "camera.linked_trajectory");
    xRix::eBrowseItems names;
    GetChoiceNames(names, SC_LinkedCameraTrajectory::kTypes, xRix::eItemsDefault);
    // The order of the names is checked too. The variant a new camera starts with is "tag", the
    // second of the three, not the first.
    EXPECT_EQ(names.items, (strings{"raw", "tag", "script"}));
    EXPECT_EQ(CommandCode(camera), "{sc_linked_camera_trajectory_tag \"\" \"\"}");
    // The first T stands before the tag and the second before the trajectory; the raw variant puts
    // R in place of the first.
    EXPECT_EQ(CommandSummary(camera), "T: ; T: ");
    // The type is read whatever its case: "Raw" and "SCRIPT" are both taken. The script variant
    // has no entity of its own to name, so its summary begins with the bare separator.
    const struct {
        const char* properties;
        const char* code;
        const char* summary;
    } cases[] = {
        {"{type Raw} {Entities \"castle knight\"} {Trajectory intro}",
         "{sc_linked_camera_trajectory_raw \"castle knight\" \"intro\"}", "R: castle knight; T: intro"},
        {"{type tag} {Tag hero} {Trajectory intro}", "{sc_linked_camera_trajectory_tag \"hero\" \"intro\"}",
         "T: hero; T: intro"},
        {"{type SCRIPT} {Trajectory outro}", "{sc_linked_camera_trajectory_script \"outro\"}", "; T: outro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties);
        LoadFrom(camera, std::string("{properties ") + c.properties + "}");
        EXPECT_EQ(CommandCode(camera), c.code);
        EXPECT_EQ(CommandSummary(camera), c.summary);
    }
    // The command still went through the raw and tag rows, yet their entities and tag are not
    // stored. The type loaded as "SCRIPT" is written in lower case.
    EXPECT_EQ(Stored(camera), "{properties\r\n\t {type script}\r\n\t{Trajectory outro}\r\n}\r\n");
}

class PresentationRun : public testing::Test {
protected:
    PresentationRun()
    {
        world.scene.GameMode(true);
        // The descriptors are member initialisers, so they are ready before this body runs, and
        // both kingdoms are known before Unit() gives one to an entity.
        Game::Kingdoms::Get()->AddKingdom(north);
        Game::Kingdoms::Get()->AddKingdom(south);
    }
    ~PresentationRun() override
    {
        // The data base belongs to the application and outlives the fixture. Left full, it would
        // hand the next test a second "intro".
        Flights()->Clear();
        // A destructor's body runs before the members go, so the box is closed while the world
        // still stands.
        box.Close();
    }

    static Game::Trajectories* Flights() { return Game::Application::Instance().GetTrajectoriesDB(); }
    // A trajectory of two key frames, a second apart, in the data base.
    static Game::NamedTrajectory* Flight(const char* name)
    {
        // The data base makes the item and the next line lists it. The cast is unchecked and
        // relies on this data base making named trajectories.
        auto* flight = static_cast<Game::NamedTrajectory*>(Flights()->Item_New(name));
        Flights()->Items().push_back(flight);
        for (int i = 0; i < 2; ++i) {
            auto* frame = new xHelper::xCamera::eKeyFrame;
            // The times are 0 and 1, while the position stays (0, 0, 10) for both frames: the
            // flight has a length in time but does not move.
            frame->time = float(i);
            frame->position = Vec3(0, 0, 10);
            flight->Items().push_back(frame);
        }
        // Built once both frames are in its list, so the flight is worked out from the full set.
        flight->Build();
        return flight;
    }
    // A unit of the kingdom, listed by the units observer.
    xEntity::eEntity* Unit(const char* raw, const Game::KingdomDescriptor& kingdom)
    {
        xEntity::eEntity* unit = world.Entity({"test_unit", "test_nationality"});
        unit->RawId(xEntity::xRaw::eId(raw));
        Game::Extender<Game::EntityNationality>(unit)->SetKingdom(kingdom);
        // Sent last, when the prototype name and the kingdom are already set, so whoever handles
        // the event sees a finished unit. The data is a local, good for the length of the call.
        const Game::eEntityNumber data(unit, 0);
        eEvent(Game::UnitsObserver::kUnitSpawned, &data).Send();
        return unit;
    }
    // A building is added to its observer directly, with no event, and gets no kingdom.
    xEntity::eEntity* Building(const char* raw)
    {
        xEntity::eEntity* building = world.Entity({});
        building->RawId(xEntity::xRaw::eId(raw));
        Game::BuildingObserver::Get()->Add(building);
        return building;
    }
    static LinkedCameraPlayer& Player() { return *LinkedCameraPlayer::Get(); }

    // Members are built in this order and destroyed in reverse, so the camera is there before the
    // world and outlives it.
    xTest::eLookDown look{Vec3(0, 0, 0)};
    ExtenderScene world;
    Game::KingdomDescriptor north{eTag("north")};
    Game::KingdomDescriptor south{eTag("south")};
    Game::Ui::Q4MessageBox box;
};

TEST_F(PresentationRun, AListedCutSceneIsSpawnedAndAnUnlistedOneIsWritten)
{
    auto* prototype = new xEntity::eEntity;
    prototype->RawId(xEntity::xRaw::eId("intro"));
    // Indexing the map makes the entry if it is missing. Spawning by the name "intro" needs a
    // prototype here.
    xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId("intro")].prototype = prototype;
    TempFolder scenes;
    // The files hold a lone "x", so the names on the list can come only from the file names.
    for (const char* name : {"intro", "battle", "outro"})
        WriteFileBytes(scenes / (std::string(name) + ".def"), "x");
    // The folder is mounted just for the load. The keywords below run after it is unmounted, so
    // they work from the list already read.
    xIo::xRepository::Mount(xIo::eFileName(scenes.Path()), xIo::eResourceName(Game::CSSDataBase::kFolder), 0);
    Game::Application::Instance().GetGlobalCSSDataBase()->Load();
    xIo::xRepository::Unmount(xIo::eResourceName(Game::CSSDataBase::kFolder));

    // Counts entities of the scene only. The prototype bears the same name but is not among them,
    // or the first count would be 2.
    auto spawned = [this] {
        size_t count = 0;
        for (const xEntity::eEntity* entity : world.scene.Entities())
            count += entity->RawId() == xEntity::xRaw::eId("intro");
        return count;
    };
    // The cut scene it starts writes its own lines.
    EXPECT_EQ(RunKeywords("{sc_play_css \"intro\"}").find("Can not execute"), std::string::npos);
    EXPECT_EQ(spawned(), 1u);
    // The look-up is exact: the list holds lower-case names.
    EXPECT_EQ(RunKeywords("{sc_play_css \"Intro\"}"),
              "Can not execute PLAY CSS script command. CSS {name = Intro} not found\n");
    // Still the one from the first run: the failed look-up added nothing.
    EXPECT_EQ(spawned(), 1u);
}

TEST_F(PresentationRun, EveryRunSetsTheTextsAndAFlightStartsOnlyWithATrajectoryAndATarget)
{
    xEntity::eEntity* hero = Unit("knight", north);
    xEntity::Tagged(hero, eTag("hero"), true);
    // Made with the same conversion as the game's number texts, so the expected strings do not fix
    // how a float is written.
    const std::string fade = ToString(1.0f);
    RunKeywords("{sc_linked_camera_trajectory_tag \"hero\" \"\"}");
    // The end text undoes the start text switch by switch: 1 becomes 0, and the interface's
    // visibility goes from 0 back to 1. The game speed is 1 in both.
    EXPECT_EQ(Player().StartText(), "{vhGlobalHealthLock 1}{vhGuiShutter 1}{sc_set_game_speed 1}{vhGUIVisible 0}"
                                    "{vhLockGuiInput 1}{vhFadeOut " + fade + "}");
    EXPECT_EQ(Player().EndText(), "{vhGlobalHealthLock 0}{vhGuiShutter 0}{sc_set_game_speed 1}{vhGUIVisible 1}"
                                  "{vhLockGuiInput 0}{vhFadeOut " + fade + "}");
    // The tag has a bearer, so it is the empty trajectory name that keeps the flight from
    // starting.
    EXPECT_EQ(Player().Current(), nullptr);

    const Game::NamedTrajectory* intro = Flight("intro");
    // Blanked so that a text found after the next run must have been set by that run, not left by
    // the one before.
    Player().SetTexts("", "");
    // Now the trajectory exists and the target is missing: no flight, but the texts are set all
    // the same.
    RunKeywords("{sc_linked_camera_trajectory_tag \"nobody\" \"intro\"}");
    EXPECT_EQ(Player().Current(), nullptr);
    EXPECT_NE(Player().StartText(), "");
    // The tag was given as "hero", so it is matched whatever its case.
    RunKeywords("{sc_linked_camera_trajectory_tag \"HERO\" \"intro\"}");
    EXPECT_EQ(Player().Current(), intro);
    EXPECT_EQ(Player().Linked(), hero);
}

// Units of every kingdom are searched for all the prototypes before any
// building.
TEST_F(PresentationRun, ARawFlightPrefersAUnitToABuildingNamedFirst)
{
    Flight("intro");
    Building("castle");
    // The peasant is a unit listed before the knight but not among the names asked for, so it must
    // be passed over.
    Unit("peasant", north);
    xEntity::eEntity* knight = Unit("knight", south);
    RunKeywords("{sc_linked_camera_trajectory_raw \"castle knight\" \"intro\"}");
    EXPECT_EQ(Player().Linked(), knight);
    Player().Stop();
    // Despite the variable's name this building is a "tower". No unit bears that name, so the
    // search goes on to the buildings.
    xEntity::eEntity* castle = Building("tower");
    RunKeywords("{sc_linked_camera_trajectory_raw \"tower\" \"intro\"}");
    EXPECT_EQ(Player().Linked(), castle);
}

TEST_F(PresentationRun, TheScriptFlightFollowsTheScriptsEntity)
{
    const Game::NamedTrajectory* intro = Flight("intro");
    xEntity::eEntity* hero = Unit("knight", north);
    // The text names the trajectory alone. The entity is set on the stack before the text runs, as
    // it would be for a script that belongs to an entity.
    xTest::RunText(xScript::StaticBase(), "{sc_linked_camera_trajectory_script \"intro\"}", false, 0,
                   [hero](xScript::eStack& stack) { stack.This(hero); });
    EXPECT_EQ(Player().Current(), intro);
    EXPECT_EQ(Player().Linked(), hero);
}

// While the game waits the keywords neither spawn, write, set nor start.
TEST_F(PresentationRun, WhilePausedOrUnderTheMessageBoxAKeywordOnlySuspends)
{
    // Trajectory and tagged unit are both ready, so a flight that does not start in the loop is
    // held back by the wait and nothing else.
    Flight("intro");
    xEntity::Tagged(Unit("knight", north), eTag("hero"), true);
    xScene::eQuantControl* control = xScene::eQuantControl::Get();
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused ? "paused" : "message box");
        if (paused)
            control->BeginPause(this);
        else
            box.Open(GUI::kMessageBoxLayer, 0);
        // The name is on no list, so a run that got through would write its "not found" line.
        // Silence shows the keyword stopped before the look-up.
        EXPECT_EQ(RunKeywords("{sc_play_css \"nothing\"}"), "");
        RunKeywords("{sc_linked_camera_trajectory_tag \"hero\" \"intro\"}");
        // Even a run without a trajectory sets this text, so an empty one shows the keyword did no
        // part of its work.
        EXPECT_EQ(Player().StartText(), "");
        EXPECT_EQ(Player().Current(), nullptr);
        // Both waits are ended in both rounds, whichever was begun, so that neither reaches the
        // next round. The pause is ended with the same owner that began it.
        control->EndPause(this);
        box.Close();
    }
    EXPECT_FALSE(Game::Ui::IsGameMessageBoxOpen());
    // The same keyword as in the loop now starts the flight, which proves the setup was
    // sufficient.
    RunKeywords("{sc_linked_camera_trajectory_tag \"hero\" \"intro\"}");
    EXPECT_NE(Player().Current(), nullptr);
}

}  // namespace
