// "player.regal_artefact" and "gui.lock_item" as their keywords run: the
// artefact given to the local player's spell book or taken from it, with
// its event, only for the player's kingdom; controls and groups of controls
// locked and unlocked through the control-group manager, one property
// change each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/gui/gui_control_group_manager.h"
#include "game/gui/gui_name_event_data.h"
#include "game/guikit/controls/guikit_message_sending.h"
#include "game/magic/magic_spell_book.h"
#include "game/magic/magic_spell_table.h"
#include "game/world/world_player_manager.h"
#include "tests/game/support/event_recorder.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/spell_table.h"
#include "tests/game/triggerssystem/command_texts.h"

namespace {

using Strings = std::vector<std::string>;

// The regal spells "orb" and "crown" beside an ordinary "bolt"; the north
// with its player Ann, current.
class RegalArtefact : public testing::Test {
protected:
    // The spells are written in the order bolt, orb, crown, which the browsing test reads back.
    // What sets the regal two apart is b_special; the bolt has no such field.
    RegalArtefact()
        : spells(SpellNode("bolt", "", "") + SpellNode("orb", "", "<b_special>true</b_special>") +
                 SpellNode("crown", "", "<b_special>true</b_special>"))
    {
        // Both kingdoms are registered, so a command for "south" is turned down because the player
        // belongs elsewhere and not because the name is unknown.
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("north")));
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag("south")));
        Game::PlayerManager& players = *Game::PlayerManager::Get();
        // The player must be current before the next line, since Book() reaches the spell book
        // through the current player.
        players.SetCurrentPlayer(players.CreatePlayer("Ann", Game::KingdomDescriptor(eTag("north"))));
        Book().spells.clear();
    }
    // The current player is dereferenced without a check, so neither this nor Held() may be called
    // once the players are destroyed.
    static Game::Magic::SpellBook& Book() { return Game::PlayerManager::Get()->GetCurrentPlayer()->spellBook; }
    static Strings Held()
    {
        Strings names;
        // The tags are copied out as text in the book's own order, so a comparison with the result
        // also checks the order of the spells.
        for (const eTag& tag : Book().spells)
            names.push_back(tag.str());
        return names;
    }
    static Strings Names(const EventRecorder<Game::Ui::NameEventData>& recorder)
    {
        Strings names;
        for (const Game::Ui::NameEventData& data : recorder.records)
            names.push_back(data.name);
        return names;
    }

    // Members are built in this order and destroyed in reverse, so the scene is there before the
    // spell table and the recorders and outlives them.
    ExtenderScene scene;
    SpellTable spells;
    // Nothing clears the records within a test: two runs leave two entries, and an empty list at
    // the end speaks for the whole test. Additions and removals have separate event numbers, so
    // one told as the other lands in the wrong list.
    EventRecorder<Game::Ui::NameEventData> added{7000168};
    EventRecorder<Game::Ui::NameEventData> removed{7000169};
};

TEST_F(RegalArtefact, TheArtefactsOfferedAreTheRegalSpellsInTableOrder)
{
    xRix::eBrowseItems items;
    Game::Magic::GetRegalSpells(items, nullptr, xRix::eItemsDefault);
    // The bolt is left out, and the other two keep their places from the table.
    EXPECT_EQ(items.items, (strings{"orb", "crown"}));
}

TEST_F(RegalArtefact, AddedTwiceItIsHeldOnceAndEachRunTellsIt)
{
    // Mode 0 gives the artefact and mode 1 takes it away. "North" matches the player's "north", so
    // the kingdom is compared without regard to case.
    EXPECT_EQ(RunKeywords("{SC_Regal_Artefact  0 \"North\" \"orb\"}"), "");
    EXPECT_EQ(RunKeywords("{SC_Regal_Artefact  0 \"north\" \"orb\"}"), "");
    EXPECT_EQ(Held(), Strings{"orb"});
    // The event follows the command, not a change of the book: the second run adds nothing, yet
    // "orb" is told again.
    EXPECT_EQ(Names(added), (Strings{"orb", "orb"}));
    EXPECT_TRUE(removed.records.empty());
    // Removed twice: the second finds nothing to remove and still tells.
    RunKeywords("{SC_Regal_Artefact  1 \"north\" \"orb\"}");
    RunKeywords("{SC_Regal_Artefact  1 \"north\" \"orb\"}");
    EXPECT_EQ(Held(), Strings{});
    EXPECT_EQ(Names(removed), (Strings{"orb", "orb"}));
}

TEST_F(RegalArtefact, AnotherKingdomNoPlayerOrAnotherModeDoNothing)
{
    // The first two texts fail on the kingdom, the last two on a mode that is neither 0 nor 1.
    // None of them writes to the console.
    const char* const texts[] = {
        "{SC_Regal_Artefact  0 \"south\" \"orb\"}",
        // A new command's empty kingdom is not the player's.
        "{SC_Regal_Artefact  0 \"\" \"\"}",
        "{SC_Regal_Artefact  5 \"north\" \"orb\"}",
        "{SC_Regal_Artefact  -1 \"north\" \"orb\"}",
    };
    for (const char* text : texts)
        EXPECT_EQ(RunKeywords(text), "") << text;
    // The book is read here, while there is still a current player to own it.
    EXPECT_EQ(Held(), Strings{});
    // Without players there is no current one.
    Game::PlayerManager::Get()->Destroy();
    ASSERT_EQ(Game::PlayerManager::Get()->GetCurrentPlayer(), nullptr);
    // The same command gives the orb in the test above; here the missing player alone stops it.
    RunKeywords("{SC_Regal_Artefact  0 \"north\" \"orb\"}");
    // The recorders have run since the fixture was built, so these two checks also cover the four
    // texts above.
    EXPECT_TRUE(added.records.empty());
    EXPECT_TRUE(removed.records.empty());
}

TEST_F(RegalArtefact, AFullBookRefusesTheArtefactWithItsReportAndStillTells)
{
    // The fillers go straight into the list, past the command, so they send no event that would
    // show up in "added". Their numbers keep them distinct.
    for (size_t i = 0; i < Game::Magic::SpellBook::kCapacity; ++i)
        Book().spells.TryPushBack(eTag("filler" + std::to_string(i)));
    // Recording starts after the filling, so the one line counted below comes from the refused
    // crown.
    ReportRecorder reports;
    RunKeywords("{SC_Regal_Artefact  0 \"north\" \"crown\"}");
    EXPECT_EQ(Book().GetSpell(eTag("crown")), nullptr);
    EXPECT_EQ(Book().spells.size(), Game::Magic::SpellBook::kCapacity);
    EXPECT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(Names(added), Strings{"crown"});
}

// What the property changes sent said, one line each.
Strings& Changes()
{
    // The watcher below captures nothing, so it writes to this static list and not to a member of
    // the fixture. The list outlives each test and has to be cleared by hand.
    static Strings changes;
    return changes;
}

class LockGUI : public testing::Test {
protected:
    LockGUI()
    {
        Changes().clear();
        GUI::xInternal::WatchPropertyChanges([](const string& window, const string& component, const string& property,
                                                const GUI::PropertyValue& value) {
            Changes().push_back(window + " " + component + " " + property + " " + (value.boolValue ? "1" : "0"));
        });
        // The manager is one instance shared by all the tests, so groups left by an earlier one
        // are dropped first. The button type is spelled in two cases, and the tests still expect
        // both buttons to be handled alike.
        groups.Clear();
        groups.AddControl("build", "but_farm", "ButtonWithText");
        groups.AddControl("build", "but_mill", "BUTTONWITHTEXT");
        groups.AddControl("hud", "map", "Minimap");
    }
    ~LockGUI() override
    {
        // The watcher is taken off before the groups are cleared, so nothing done from here on is
        // recorded.
        GUI::xInternal::WatchPropertyChanges(nullptr);
        groups.Clear();
        Changes().clear();
    }

    GUI::Dynamic::ControlGroupManager& groups = GUI::Dynamic::ControlGroupManager::Instance();
};

TEST_F(LockGUI, AGroupStandsForItsControlsAndAControlIsLockedOnce)
{
    xRix::eBrowseItems items;
    GUI::Dynamic::GetLockableControls(items, nullptr, xRix::eItemsDefault);
    // A leading "~" marks a group. "hud" is not offered, as its one control is a Minimap.
    EXPECT_EQ(items.items, strings{"~build"});

    // Names are parted by blanks, and the double and trailing blanks make no empty names: the
    // group gives its two buttons in the order added, then but_magic follows, three changes in
    // all. Mode 0 sends active 0.
    EXPECT_EQ(RunKeywords("{sc_lock_gui_item  \"~build  but_magic \" 0}"), "");
    EXPECT_EQ(Changes(), (Strings{"GAME_WINDOW but_farm active 0", "GAME_WINDOW but_mill active 0",
                                  "GAME_WINDOW but_magic active 0"}));
    EXPECT_EQ(groups.Locked(), (strings{"but_farm", "but_mill", "but_magic"}));
    EXPECT_TRUE(groups.Changed());
    // Again: the messages again, the list as it was.
    Changes().clear();
    RunKeywords("{sc_lock_gui_item  \"but_farm\" 0}");
    EXPECT_EQ(Changes(), Strings{"GAME_WINDOW but_farm active 0"});
    EXPECT_EQ(groups.Locked(), (strings{"but_farm", "but_mill", "but_magic"}));
}

TEST_F(LockGUI, UnlockingAControlNotLockedOnlyMakesItActive)
{
    RunKeywords("{sc_lock_gui_item  \"but_magic\" 0}");
    // Changed() stays false although but_magic is locked; in the test above it is true once
    // controls of a group are locked.
    EXPECT_FALSE(groups.Changed()) << "no group holds it";
    Changes().clear();
    // The two buttons of the group were not locked, yet each is sent active 1; the one name to
    // leave the locked list is but_magic.
    RunKeywords("{sc_lock_gui_item  \"~build but_magic\" 1}");
    EXPECT_EQ(Changes(), (Strings{"GAME_WINDOW but_farm active 1", "GAME_WINDOW but_mill active 1",
                                  "GAME_WINDOW but_magic active 1"}));
    EXPECT_TRUE(groups.Locked().empty());
    EXPECT_FALSE(groups.Changed());
}

TEST_F(LockGUI, NoNamesAnUnknownGroupOrAnotherModeChangeNothing)
{
    // An unknown group is not taken for a control of that name: "~nowhere" sends no message at
    // all. Modes other than 0 and 1 are ignored even for a control that exists.
    for (const char* text : {"{sc_lock_gui_item  \"\" 0}", "{sc_lock_gui_item  \"~nowhere\" 0}",
                             "{sc_lock_gui_item  \"but_farm\" 2}", "{sc_lock_gui_item  \"but_farm\" -1}"})
        EXPECT_EQ(RunKeywords(text), "") << text;
    EXPECT_EQ(Changes(), Strings{});
    EXPECT_TRUE(groups.Locked().empty());
}

}  // namespace
