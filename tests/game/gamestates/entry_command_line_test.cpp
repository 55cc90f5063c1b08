// The program's own switches: the edition and the safe mode.
#include <gtest/gtest.h>

#include "game/gamestates/gamestates_command_line.h"
#include "game/gamestates/gamestates_editions.h"
#include "game/gamestates/gamestates_window_title.h"

TEST(EntryCommandLine, SwitchesAreWholeWordsAfterTheProgram)
{
    struct Case {
        const char* line;
        int edition;
        bool safeMode;
    };
    // When several editions are named the last one wins, not the highest: "expansion_2
    // expansion_1" gives 1 and "expansion_3  expansion_2" gives 2. Edition names must match
    // exactly, so capitals or a longer word such as expansion_10 leave edition 0, while the safe
    // mode switch is taken in either case.
    const Case cases[] = {
        {"varnholt", 0, false},
        {"", 0, false},
        {"varnholt expansion_3", 3, false},
        {"varnholt expansion_2 expansion_1", 1, false},
        {"varnholt expansion_3  expansion_2", 2, false},
        {"varnholt EXPANSION_1", 0, false},
        {"varnholt expansion_10", 0, false},
        {"varnholt -SafeMode", 0, true},
        {"varnholt -safemode expansion_2", 2, true},
        // The program's own name is no switch.
        {"expansion_1 -safemode", 0, true},
        {"expansion_1", 0, false},
        // Quotes keep one word: the blank inside does not split it.
        {"\"/opt/my games/varnholt\" expansion_1", 1, false},
        {"varnholt \"expansion_1 -safemode\"", 0, false},
        {"varnholt \"expansion_2\"", 2, false},
    };
    for (const Case& c : cases) {
        CommandLineRecord record;
        // The record starts with an edition no case expects and with the opposite safe mode. A
        // parser that writes its fields only when it finds a switch would fail even on the empty
        // line.
        record.edition = 7;
        record.safeMode = !c.safeMode;
        ParseCommandLine(record, c.line);
        EXPECT_EQ(record.edition, c.edition) << c.line;
        EXPECT_EQ(record.safeMode, c.safeMode) << c.line;
    }
}

TEST(EntryCommandLine, EditionsNameTheirFoldersAndTitles)
{
    const EditionFolders& base = GetEditionFolders(0);
    EXPECT_STREQ(base.campaign, "Campaign_01");
    EXPECT_STREQ(base.consoleLocalization, "localization_console");
    const EditionFolders& third = GetEditionFolders(3);
    EXPECT_STREQ(third.campaign, "Campaign_Exp_03");
    EXPECT_STREQ(third.resources, "resource.expansion_3");
    EXPECT_STREQ(third.localization, "localization.expansion_3");
    EXPECT_STREQ(third.consoleLocalization, "localization_console.expansion_3");
    // Compares addresses, not texts: the edition is the index into the table, and the reference
    // returned is the table's own entry.
    EXPECT_EQ(&GetEditionTable()[2], &GetEditionFolders(2));
    // Outside the table: empty names, never a read past it.
    EXPECT_STREQ(GetEditionFolders(4).resources, "");
    EXPECT_STREQ(GetEditionFolders(-1).campaign, "");

    EXPECT_EQ(GameWindowTitle(0), "Varnholt");
    EXPECT_EQ(GameWindowTitle(2), "Varnholt Frostmarch");
    // An unknown edition falls back to the base title, unlike the folders above, which come back
    // empty.
    EXPECT_EQ(GameWindowTitle(9), "Varnholt");
}
