/*
 * Checks how typed letters are matched against console names, scored and sorted. An ePatternedText
 * holds the pattern: Match just answers yes or no, Process records a candidate with its score, and
 * Sort orders what was recorded. Complete feeds it the console's names, which needs the global
 * module to be created first.
 */
#include "loombase/console_complete.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/global_module.h"
#include "base/set.h"
#include "loombase/console_script.h"
#include "script/base.h"

namespace {

TEST(Completion, PatternCharactersOccurInOrderWithoutRegardToCase)
{
    // "dd" fits "dbg_draw" through the letters at 0 and 4, while "ddd" finds no third one. An
    // empty pattern fits everything.
    const struct {
        const char* pattern;
        const char* candidate;
        bool match;
    } cases[] = {
        {"gmd", "god_mode", true}, {"gmd", "mode_god", false}, {"GMD", "god_mode", true},
        {"gmd", "GOD_MODE", true}, {"", "anything", true},     {"x", "", false},
        {"dd", "dbg_draw", true},  {"ddd", "dbg_draw", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(xConsole::ePatternedText(c.pattern).Match(c.candidate), c.match) << c.pattern << " " << c.candidate;
}

TEST(Completion, ScoresAdjacencyPlaceAndWordStarts)
{
    const struct {
        const char* pattern;
        const char* candidate;
        int score;
    } cases[] = {
        {"draw", "draw", 8},  {"draw", "dbg_draw", 4}, {"dd", "dbg_draw", 3}, {"gm", "godMode", 3},
        {"dx", "dbg_draw", 2}, {"", "draw", 0},
    };
    for (const auto& c : cases) {
        // Each row gets a fresh object, since Process adds to the matches. It records a candidate
        // even when the pattern does not fit: "dx" finds no x in "dbg_draw" and still scores 2.
        xConsole::ePatternedText text(c.pattern);
        text.Process(c.candidate);
        ASSERT_EQ(text.Matches().size(), 1u);
        EXPECT_EQ(text.Matches()[0].score, c.score) << c.pattern << " " << c.candidate;
    }
}

TEST(Completion, SortPutsHigherScoresThenShorterNamesFirst)
{
    xConsole::ePatternedText text("draw");
    // Given out of order on purpose. "draw" at the start of a name beats "draw" further in, and
    // dbg_draw goes before the longer dbg_draws.
    for (const char* name : {"dbg_draw", "draw_all", "draw", "dbg_draws"})
        text.Process(name);
    text.Sort();
    std::vector<string> order;
    for (const auto& match : text.Matches())
        order.push_back(match.name);
    EXPECT_EQ(order, (std::vector<string>{"draw", "draw_all", "dbg_draw", "dbg_draws"}));
}

// Enters the name dbg_draw among the console's sets, for the test below to find.
xSet::eSet<int> drawSet("dbg_draw", 0);

TEST(Completion, CompleteOffersTheConsoleNamesOnlyLastFirst)
{
    GlobalCreate("app.start");
    xConsole::ePatternedText text("e");
    xConsole::Complete(text);
    std::vector<string> names;
    for (const auto& match : text.Matches())
        names.push_back(match.name);
    // The root's keywords (such as "if" or "else") are not the console's.
    EXPECT_TRUE(std::is_sorted(names.rbegin(), names.rend()));
    EXPECT_NE(std::find(names.begin(), names.end(), "exec"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "silent_con"), names.end());
    EXPECT_EQ(std::find(names.begin(), names.end(), "while"), names.end());

    // Unlike Process, Complete leaves out names that do not fit, so "dd" yields this one set.
    xConsole::ePatternedText draw("dd");
    xConsole::Complete(draw);
    ASSERT_EQ(draw.Matches().size(), 1u);
    EXPECT_EQ(draw.Matches()[0].name, "dbg_draw");
    GlobalDestroy("app.start");
}

}  // namespace
