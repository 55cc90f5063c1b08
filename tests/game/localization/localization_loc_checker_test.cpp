/*
 * Exercises a checker that records localization keys, learns which of them are used and writes
 * semicolon-separated reports. Keys enter through AddKey once the checker is enabled, and are
 * marked by KeyUsed, by a loaded report or by the files that Finish reads before it writes the
 * used, unused and duplicated lists. The fixture gives each test an enabled checker with its files
 * in a temporary folder, and a capture of the error channel where duplicates and bad lines are
 * reported. The last test reaches the same path through the destruction of a localizer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/localization/localization_loc_checker.h"
#include "game/localization/localization_localizer_text.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

class LocCheckerTest : public ::testing::Test {
protected:
    LocCheckerTest()
    {
        checker.SetEnabled(true);
        // The list fills the paths by position: used, unused, duplicated, excluded.
        checker.Files() = {folder / "used.csv", folder / "unused.csv", folder / "dup.csv", folder / "LocData/excluded.txt"};
    }
    // Loads the text as a report and returns the message of the runtime_error, or "" when the load
    // goes through. The true argument makes the load mark its keys as used, as the next test
    // checks.
    std::string Failure(const std::string& report)
    {
        WriteFileBytes(folder / "report.csv", report);
        try {
            checker.LoadReport(folder / "report.csv", true);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    TempFolder folder;
    LogCapture errors{StdLib::LogManager::CHANNEL_ERROR};
    // Declared last, so it is destroyed first, while the folder and the log capture still exist.
    Localization::LocChecker checker;
};

TEST_F(LocCheckerTest, KeysAreRecordedOnceWhateverTheirCase)
{
    Localization::LocChecker off;
    // A checker is off until enabled: AddKey then returns -1 in place of an index and records
    // nothing.
    EXPECT_EQ(off.AddKey("#a", "S", "f.xml", "v"), -1);
    EXPECT_TRUE(off.Keys().empty());

    EXPECT_EQ(checker.AddKey("#Title", "Units", "u.xml", "One\r\nTwo;Three"), 0);
    EXPECT_EQ(checker.AddKey("#other", "Units", "u.xml", "x"), 1);
    // The same key in the same sheet gives back the first index silently, even from another file.
    // Only a different sheet, as in the next call, is reported as a duplication.
    EXPECT_EQ(checker.AddKey("#TITLE", "Units", "v.xml", "y"), 0);
    EXPECT_TRUE(errors.Lines().empty());
    EXPECT_EQ(checker.AddKey("#title", "Heroes", "h.xml", "z"), 0);
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines()[0].find("KeyDuplication key == '#title' sheet1 == 'Units' sheet2 == 'Heroes'"),
              std::string::npos)
        << errors.Lines()[0];
    ASSERT_EQ(checker.Keys().size(), 2u);
    // Line breaks and ';' would split a report line, so each becomes one space: "\r\n" gives two,
    // ';' gives one.
    EXPECT_EQ(checker.Keys()[0].value, "One  Two Three");
    // The first record wins; later calls with the same key leave its file and value alone.
    EXPECT_EQ(checker.Keys()[0].file, "u.xml");

    checker.KeyUsed(1, "#OTHER");
    EXPECT_TRUE(checker.Keys()[1].used);
    try {
        // The index and the key must name the same record. Index 1 holds "#other", so "#title" is
        // refused although it is recorded at 0.
        checker.KeyUsed(1, "#title");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Wrong key index '1'. Using '#other' instead '#title'");
    }
}

TEST_F(LocCheckerTest, ReportLinesAreReadBackFieldByField)
{
    checker.AddKey("#known", "S", "f.xml", "v");
    // Five lines, counted from 0 in the messages: a key alone, a full line, an empty one, one of
    // blanks, and a key already recorded. The empty and blank lines are logged and skipped without
    // ending the load.
    EXPECT_EQ(Failure("#only\n"
                      "  #a ; Sheet ;File;Value\r\n"
                      "\n"
                      " \t\r\n"
                      "#KNOWN\n"),
              "");
    // "#KNOWN" finds the existing "#known" and marks it used, so only two records are added to the
    // first.
    ASSERT_EQ(checker.Keys().size(), 3u);
    EXPECT_TRUE(checker.Keys()[0].used);
    const Localization::KeyInfo& only = checker.Keys()[1];
    EXPECT_EQ(only.key, "#only");
    EXPECT_EQ(only.sheet + only.file + only.value, "");
    const Localization::KeyInfo& a = checker.Keys()[2];
    // Blanks around the key are dropped, the one after "Sheet" stays, and the '\r' is not taken
    // into the value.
    EXPECT_EQ(a.key + "|" + a.sheet + "|" + a.file + "|" + a.value, "#a|Sheet |File|Value");
    EXPECT_TRUE(a.used);
    ASSERT_EQ(errors.Lines().size(), 2u);
    EXPECT_NE(errors.Lines()[0].find("Wrong line 2 at pos 0: "), std::string::npos) << errors.Lines()[0];
    EXPECT_NE(errors.Lines()[1].find("Wrong line 3 at pos 2: "), std::string::npos) << errors.Lines()[1];

    EXPECT_EQ(Failure("#fine;s\n#b word\n"),
              "Something strange's happening. Expected symbol ';' at pos [1,3] but that is 'w'");
    // Blanks inside a value and a fifth field raise no error.
    EXPECT_EQ(Failure("#c;s;f;v x;rest\n"), "");
}

TEST_F(LocCheckerTest, FinishSplitsTheKeysAndGroupsTheirTexts)
{
    // Stands for the result of an earlier run: "#before" is not added below yet stays in the list,
    // and "#yes2" is marked used by its key alone.
    WriteFileBytes(checker.Files().usedKeys, "#before;Old;o.xml;kept\n#yes2\n");
    // Excluded keys count as used. Case and trailing blanks are ignored, and names that match no
    // recorded key add nothing to the reports.
    WriteFileBytes(checker.Files().excludedKeys, "#EXCLUDED \t\r\n#excluded_not\nexcluded\n");
    checker.AddKey("#yes1", "S", "a.xml", "Yes");
    checker.AddKey("#yes2", "S", "a.xml", " Yes\n");
    checker.AddKey("#yes3", "S", "a.xml", "yes");
    checker.AddKey("#excluded", "T", "b.xml", "");
    checker.AddKey("#empty", "T", "b.xml", " ");
    checker.Finish();

    // Record order: keys read from the old used file come after those added before Finish, so
    // "#before" is last.
    EXPECT_EQ(ReadFileBytes(checker.Files().usedKeys),
              "#yes2;S;a.xml; Yes \n#excluded;T;b.xml;\n#before;Old;o.xml;kept\n");
    EXPECT_EQ(ReadFileBytes(checker.Files().unusedKeys), "#yes1;S;a.xml;Yes\n#yes3;S;a.xml;yes\n#empty;T;b.xml; \n");
    // Texts are grouped after trimming but with regard to case: "Yes" and " Yes " meet, "yes"
    // stays alone and is not listed. "" and " " form a group with an empty heading. A line of
    // ";;;;" closes each group.
    EXPECT_EQ(ReadFileBytes(checker.Files().duplicatedKeys),
              "Yes\n;#yes1;S;a.xml;not used\n;#yes2;S;a.xml;\n;;;;\n"
              "\n;#excluded;T;b.xml;\n;#empty;T;b.xml;not used\n;;;;\n");

    // The next run keeps what this one marked used.
    Localization::LocChecker next;
    next.SetEnabled(true);
    next.Files() = checker.Files();
    next.AddKey("#yes1", "S", "a.xml", "Yes");
    next.Finish();
    EXPECT_EQ(ReadFileBytes(next.Files().unusedKeys), "#yes1;S;a.xml;Yes\n");
}

TEST_F(LocCheckerTest, TheLocalizerFinishesItsCheckerAndReportsWhatFails)
{
    auto localizer = std::make_unique<Localization::LocalizerText>(nullptr);
    localizer->Checker().SetEnabled(true);
    localizer->Checker().Files() = checker.Files();
    // This folder does not exist, so opening the duplicates report for writing must fail.
    localizer->Checker().Files().duplicatedKeys = folder / "missing/dup.csv";
    localizer->Checker().AddKey("#a", "S", "a.xml", "A");
    // The destructor runs Finish. The unused list is written before the duplicates report fails,
    // and the failure goes to the error log instead of leaving the destructor.
    localizer.reset();
    EXPECT_EQ(ReadFileBytes(checker.Files().unusedKeys), "#a;S;a.xml;A\n");
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_NE(errors.Lines().back().find("Cannot open file '" + folder / "missing/dup.csv" + "' for writing"),
              std::string::npos)
        << errors.Lines().back();

    // Off, nothing is written.
    Localization::LocChecker off;
    off.Files() = checker.Files();
    // A fresh name is needed, since unused.csv already exists from the first half of the test.
    off.Files().unusedKeys = folder / "never.csv";
    off.Finish();
    EXPECT_FALSE(FileExists(folder / "never.csv"));
}

}  // namespace
