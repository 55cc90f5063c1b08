// The system commands' texts, summaries and stored forms: "player.regal_artefact",
// "gui.lock_item", "Show Advisor", "Message box", "game.set_speed",
// "delay_days", "Play music" and "Play ambient", new and as loaded; modes
// and kinds stored by name and loaded in any case.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/triggerssystem/commands/commands_days_delay.h"
#include "game/triggerssystem/commands/commands_game_speed.h"
#include "game/triggerssystem/commands/commands_lock_gui_item.h"
#include "game/triggerssystem/commands/commands_play_music.h"
#include "game/triggerssystem/commands/commands_regal_artefact.h"
#include "game/triggerssystem/commands/commands_show_message.h"
#include "scene/helper/helper_script_command.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using namespace Game::TriggerSystem;

// The command made by its display name, as a mission makes it.
std::unique_ptr<xHelper::eScriptCommand> Made(const char* name)
{
    // The command arrives as a raw pointer, and the unique_ptr takes it over, so each turn of a
    // case loop frees its own command.
    return std::unique_ptr<xHelper::eScriptCommand>(xHelper::eScriptCommand::IR_Create(name));
}

// Each command is made by its display name and checked untouched: its id, its script text and its
// summary, before anything has been loaded into it.
TEST(SystemCommandTexts, NewCommandsWriteTheirDefaults)
{
    const struct {
        const char* name;
        // The texts are compared to the letter, spaces included: most names are followed by two
        // spaces, while the music commands have one.
        const char* code;
        // A command with no summary of its own can give its script text instead, as delay_days
        // does.
        const char* summary;
    } cases[] = {
        {"player.regal_artefact", "{SC_Regal_Artefact  0 \"\" \"\"}", "K: ; A: "},
        {"gui.lock_item", "{sc_lock_gui_item  \"\" 0}", "M: lock; C: "},
        {"Show Advisor", "{show_advisor  \"\" \"\" \"\" \"\" 0}", "K: ;\nT: ;\nM: ;\nP: "},
        {"Message box", "{Message_Box  \"\" \"\" \"\" \"\" \"\"}", "K: ;\nT: ;\nM: ;\nP: "},
        // The speed's summary is left as it was.
        {"game.set_speed", "{sc_set_game_speed  1}", "as it was"},
        {"delay_days", "{sc_delay_days  0}", "{sc_delay_days  0}"},
        {"Play music", "{sc_play_action_music \"\" 0 0 \"\"}", "action"},
        {"Play ambient", "{sc_play_ambient_music \"\"}", "A:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<xHelper::eScriptCommand> command = Made(c.name);
        // The lines below dereference the command, so a null must end the test here. That also
        // leaves the remaining cases unrun.
        ASSERT_NE(command, nullptr);
        EXPECT_STREQ(command->IR_Id(), c.name);
        EXPECT_EQ(CommandCode(*command), c.code);
        // The marker tells a summary that was left alone from one written empty: game.set_speed
        // must hand the marker back, while Play ambient must replace it with "A:".
        string summary = "as it was";
        command->RIX_Export(&summary, xRix::eValueInfo::ZERO);
        EXPECT_EQ(summary, c.summary);
    }
}

TEST(SystemCommandTexts, LoadedCommandsWriteTheirValues)
{
    const struct {
        const char* name;
        // What the command loads from. Most take a properties block, but delay_days takes its bare
        // number.
        const char* properties;
        const char* code;
        // Modes are summarised by the name in their table, so UNLOCK reads "unlock", while a
        // kingdom keeps the case it was given. The message box's video is in its script text but
        // not in its summary.
        const char* summary;
    } cases[] = {
        {"player.regal_artefact", "{properties {Mode REMOVE} {Kingdom North} {Artefact orb}}",
         "{SC_Regal_Artefact  1 \"North\" \"orb\"}", "K: North; A: orb"},
        {"gui.lock_item", "{properties {Button \"~build but_magic\"} {Mode UNLOCK}}",
         "{sc_lock_gui_item  \"~build but_magic\" 1}", "M: unlock; C: ~build but_magic"},
        // A mode of no row is -1, named by nothing.
        {"gui.lock_item", "{properties {Button a} {Mode sometimes}}", "{sc_lock_gui_item  \"a\" -1}", "M: ; C: a"},
        {"Show Advisor",
         "{properties {title \"#tip_t\"} {message \"#tip\"} {picture IMG_TAXER} {Kingdom north} {pause_script 1}}",
         "{show_advisor  \"#tip_t\" \"#tip\" \"IMG_TAXER\" \"north\" 1}",
         "K: north;\nT: #tip_t;\nM: #tip;\nP: IMG_TAXER"},
        {"Message box", "{properties {title \"#t\"} {message \"#m\"} {picture \"\"} {Video intro} {Kingdom \" \"}}",
         "{Message_Box  \"#t\" \"#m\" \"\" \" \" \"intro\"}", "K:  ;\nT: #t;\nM: #m;\nP: "},
        {"game.set_speed", "{properties {speed 2.5}}", "{sc_set_game_speed  2.5}", "as it was"},
        {"delay_days", "1.5", "{sc_delay_days  1.5}", "{sc_delay_days  1.5}"},
        {"Play music", "{properties {type ACTION} {Music \"/music/battle.ogg\"} {Fade_in 2} {Fade_out 3}}",
         "{sc_play_action_music \"/music/battle.ogg\" 2 3 \"\"}", "action"},
        {"Play music",
         "{properties {type Fallback} {Music \"a  b \"} {Pause_min 0.5} {Pause_max 4} {Tag calm}}",
         "{sc_play_fallback_music \"a  b \" 0.5 4 \"calm\"}", "fallback"},
        {"Play ambient", "{properties {ambient \"/music/Forest.ogg\"}}", "{sc_play_ambient_music \"/music/Forest.ogg\"}",
         "A:/music/Forest.ogg"},
    };
    for (const auto& c : cases) {
        // The properties label the case here because several commands appear more than once, so a
        // name would not tell which case failed.
        SCOPED_TRACE(c.properties);
        std::unique_ptr<xHelper::eScriptCommand> command = Made(c.name);
        LoadFrom(*command, c.properties);
        EXPECT_EQ(CommandCode(*command), c.code);
        string summary = "as it was";
        command->RIX_Export(&summary, xRix::eValueInfo::ZERO);
        EXPECT_EQ(summary, c.summary);
        // What is stored loads back to the same text.
        std::unique_ptr<xHelper::eScriptCommand> again = Made(c.name);
        // The round trip goes from the first command to its stored text, into a fresh command and
        // out as script text. It also covers the mode of no row, which must come back as -1.
        LoadFrom(*again, Stored(*command));
        EXPECT_EQ(CommandCode(*again), c.code);
    }
}

TEST(SystemCommandTexts, ModesAndKindsAreStoredByName)
{
    // The concrete types are used in place of Made() so that the mode and type numbers can be read
    // directly.
    SC_PlayerRegalArtefact artefact;
    LoadFrom(artefact, "{properties {Mode REMOVE}}");
    EXPECT_EQ(artefact.mode, 1);
    // REMOVE was loaded but "remove" is stored: the spelling comes from the command's own table,
    // not from the loaded text.
    EXPECT_NE(Stored(artefact).find("{Mode remove}"), std::string::npos) << Stored(artefact);
    LockGUITrigger lock;
    LoadFrom(lock, "{properties {Mode UNLOCK}}");
    EXPECT_EQ(lock.mode, 1);
    EXPECT_NE(Stored(lock).find("{Mode unlock}"), std::string::npos) << Stored(lock);
    SC_PlayMusic music;
    LoadFrom(music, "{properties {type FALLBACK}}");
    // Fallback is number 1, and the number is the same whatever the case of the loaded name.
    EXPECT_EQ(music.Type(), 1);
    EXPECT_NE(Stored(music).find("{type fallback}"), std::string::npos) << Stored(music);
    // The other kind keeps the values entered for it.
    LoadFrom(music, "{properties {type action} {Music x}}");
    // Neither of the last two loads names any Music. The "x" expected below was entered by the
    // first load for the action kind, so it must survive both the switch to fallback and a load
    // that leaves it out.
    LoadFrom(music, "{properties {type fallback}}");
    LoadFrom(music, "{properties {type action}}");
    EXPECT_EQ(CommandCode(music), "{sc_play_action_music \"x\" 0 0 \"\"}");
}

TEST(SystemCommandTexts, DisabledCommandsWriteNothing)
{
    // Enabled, these same four write a full text even with default values, so the empty text can
    // come only from the disabling.
    for (const char* name : {"Play ambient", "delay_days", "Message box", "game.set_speed"}) {
        std::unique_ptr<xHelper::eScriptCommand> command = Made(name);
        command->Disabled(true);
        EXPECT_EQ(CommandCode(*command), "") << name;
    }
}

}  // namespace
