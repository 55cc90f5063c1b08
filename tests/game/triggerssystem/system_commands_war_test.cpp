// A tutorial step in the two kingdoms' war, run headless: the trigger that
// launches at once shows a message box and waits for its close, waits one
// and a half game days (saved and loaded meanwhile), then gives the
// player's north a regal artefact, locks the build buttons, doubles the
// game speed and plays battle music, each once and in that order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/event.h"
#include "game/diplomacy/diplomacy_days_counter.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_control_group_manager.h"
#include "game/gui/gui_main_game_window.h"
#include "game/gui/gui_name_event_data.h"
#include "game/gui/gui_std_messages_queue.h"
#include "game/guikit/controls/guikit_message_sending.h"
#include "game/sound/sound_vh_music.h"
#include "game/world/world_player_manager.h"
#include "scene/helper/helper_trigger.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_location.h"
#include "tests/game/support/recording_music_front.h"
#include "tests/game/support/spell_table.h"
#include "tests/game/support/war_world.h"
#include "tests/support/scene_runner.h"
#include "tests/support/sdl_text.h"

namespace {

// The order of the actions is what the test relies on: the message box and delay_days hold back
// everything after them, and the last four run once both waits are over. "~build" names the
// control group that the fixture fills with but_farm, so the lock shows up on that button.
const char* const kTutorial = R"({"Tutorial"
	 {disabled 0}
	{on 0}
	{autoreset 0}
	{condition
		 {"Autolaunch"}
	}
	{actions
		 {"Message box"
			 {properties
				 {title "#tutorial_title"}
				{message "#tutorial_build"}
				{picture IMG_BUILD}
				{Video ""}
				{Kingdom north}
			}
		}
		{"delay_days" 1.5}
		{"player.regal_artefact"
			 {properties
				 {Mode ADD}
				{Kingdom North}
				{Artefact orb}
			}
		}
		{"gui.lock_item"
			 {properties
				 {Button "~build"}
				{Mode lock}
			}
		}
		{"game.set_speed"
			 {properties
				 {speed 2}
			}
		}
		{"Play music"
			 {properties
				 {type action}
				{Music "/music/battle.ogg"}
				{Fade_in 1}
				{Fade_out 2}
				{Tag ""}
			}
		}
	}
}
)";

// What the run showed, in order.
std::vector<std::string>& Told()
{
    // One list for the whole process, because the property watcher below captures nothing and can
    // reach no fixture member. It outlives each test, so the destructor has to empty it.
    static std::vector<std::string> told;
    return told;
}

class SystemCommandsWar : public WarWorld, public eEventable {
protected:
    SystemCommandsWar() : spells(SpellNode("orb", "", "<b_special>true</b_special>"))
    {
        // HandleEvent casts the data of whatever it receives without looking at the event's id, so
        // this handler must be set only for events that carry NameEventData.
        SetHandler(7000168);
        GUI::xInternal::WatchPropertyChanges([](const string& window, const string& component, const string& property,
                                                const GUI::PropertyValue& value) {
            Told().push_back("change " + window + " " + component + " " + property + " " +
                             (value.boolValue ? "1" : "0"));
        });
        // The groups, the music and the message queue belong to the application and outlive the
        // fixture, so they are emptied both here and in the destructor.
        groups.Clear();
        groups.AddControl("build", "but_farm", "ButtonWithText");
        music.Init(nullptr);
        // Forgetting comes after Init, so that the record starts empty whatever Init adds to it.
        music.ForgetCalls();
        messages.ClearAll();
    }
    ~SystemCommandsWar() override
    {
        // The watcher goes first so that clearing the groups cannot add lines, and Told() is
        // emptied last, after everything that might write to it.
        GUI::xInternal::WatchPropertyChanges(nullptr);
        groups.Clear();
        messages.ClearAll();
        front.channels.clear();
        music.Init(nullptr);
        music.ForgetCalls();
        Told().clear();
    }
    void HandleEvent(eEvent& event) override
    {
        Told().push_back("artefact " + static_cast<const Game::Ui::NameEventData*>(event.Data())->name);
    }
    // Runs the game on, telling what the queue, the speed switcher and the
    // music show anew after each stretch.
    void Run(xTest::eSceneRunner& run, uint32_t milliseconds)
    {
        // Artefact and property lines are added while the game runs, whereas message, speed and
        // music lines are added by the checks below. Within one stretch the latter therefore
        // follow the former, in the order of these checks.
        RunFor(run, milliseconds);
        // Only growth is told, and only the newest message of a stretch.
        if (messages.Count() > shown) {
            const Game::Ui::StdMessagesQueue::Message& last = messages.Messages().back();
            Told().push_back("message " + last.title + " " + last.media.name);
        }
        // Taken over when the count falls too: after a close it drops back to 0, so the next
        // message counts as new.
        shown = messages.Count();
        // An exact comparison is enough, since this looks only for a change from the last value
        // seen. The line shows whole numbers: 2.5 would be told as "speed 2".
        if (window.Speed().Stored() != speed) {
            speed = window.Speed().Stored();
            Told().push_back("speed " + std::to_string(int(speed)));
        }
        // calls is the index of the first call not yet told, so forgetting the music's calls
        // requires setting it back to 0 as well.
        for (size_t i = calls; i < music.Calls().size(); ++i)
            Told().push_back("music " + music.Calls()[i]);
        calls = music.Calls().size();
    }
    // The days are announced by hand, so the test decides exactly when delay_days sees one pass.
    static void NewDay(int day)
    {
        const Game::DayEvent data(day);
        eEvent(Game::EVENT_NEW_DAY, &data).Send();
    }
    static const Game::Magic::SpellBook& Book()
    {
        // Looked up afresh at each use, so no reference to a player's book is held across the
        // restore.
        return Game::PlayerManager::SE_Find()->GetCurrentPlayer()->spellBook;
    }

    SpellTable spells;
    Game::Ui::MainGameWindow window;
    GUI::Dynamic::ControlGroupManager& groups = GUI::Dynamic::ControlGroupManager::Instance();
    gameSound::RecordingMusicFront front;
    Game::Sound::VhMusic& music = *Game::Application::Instance().GetMusic();
    Game::Ui::StdMessagesQueue& messages = Game::Ui::StdMessagesQueue::Instance();
    size_t shown = 0;
    float speed = 1.0f;
    size_t calls = 0;
};

TEST_F(SystemCommandsWar, TheTutorialWaitsForTheMessageAndTheDaysAcrossASaveThenActsOnceInOrder)
{
    xTest::eSceneRunner run;
    run.Load(xScene::eLocation("War:Start"));
    Found();
    xHelper::eTriggers& triggers = *xHelper::eTriggers::Get();
    triggers.Clear();
    xTest::eTextReader mission(kTutorial);
    triggers.LoadFrom(mission.reader, xScene::ESP_Mission);
    ASSERT_EQ(triggers.Size(), 1);
    // The loaded triggers are compiled before the game mode event is sent, since "Autolaunch" is
    // to start the trigger at once.
    xHelper::eTriggerThreads::SE_Find()->Compile();
    eEvent(xScene::EVENT_GAME_MODE_AFTER).Send();

    Run(run, 1000);
    // A second stretch with the box still open: a repeated message or an action that did not wait
    // would add a line.
    Run(run, 3000);
    const std::vector<std::string> posted{"message #tutorial_title IMG_BUILD"};
    EXPECT_EQ(Told(), posted) << "shown once, waited on";
    messages.CloseCurrent();
    Run(run, 4000);
    NewDay(2);
    Run(run, 5000);
    EXPECT_EQ(Told(), posted) << "one day of the one and a half";
    EXPECT_EQ(Book().GetSpell(eTag("orb")), nullptr);

    // Saved in the middle of the delay, with one day of the 1.5 passed, so the restored thread
    // must remember both its place and its count.
    Saved(run, "Tutorial");
    Restore("Tutorial");
    // The scene that went silenced its ambience: not the mission's music.
    music.ForgetCalls();
    calls = 0;
    Run(run, 6000);
    EXPECT_EQ(Told(), posted) << "loaded, still waiting";
    // The second day since the box was closed: 1 was short of 1.5, 2 is enough.
    NewDay(3);
    Run(run, 7000);
    // One more stretch after the actions, to show that none of them runs twice.
    Run(run, 9000);
    const std::vector<std::string> ended{"message #tutorial_title IMG_BUILD", "artefact orb",
                                         "change GAME_WINDOW but_farm active 0", "speed 2",
                                         "music PlayMainTrack /music/battle"};
    EXPECT_EQ(Told(), ended);
    EXPECT_NE(Book().GetSpell(eTag("orb")), nullptr);
    EXPECT_EQ(groups.Locked(), strings{"but_farm"});
    // No thread is left, so the trigger ran to its end and is not waiting on anything.
    EXPECT_TRUE(xHelper::eTriggerThreads::SE_Find()->Threads().empty());
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

}  // namespace
