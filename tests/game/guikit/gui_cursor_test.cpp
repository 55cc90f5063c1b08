// The GUI's cursor driver and its localizer driver's refusals.
#include <gtest/gtest.h>

#include "game/guikit/binding/guikit_gui_cursor.h"
#include "tests/game/support/test_localizer.h"

namespace {

TEST(GuiCursor, DrawsNothingRemembersNothingAndIsAlwaysVisible)
{
    Game::GUICursor cursor;
    EXPECT_TRUE(cursor.IsVisible());
    cursor.SetCursor("cursor_simple");
    cursor.Hide();
    EXPECT_TRUE(cursor.IsVisible());
    EXPECT_EQ(cursor.GetCursor(), "");
    EXPECT_EQ(&cursor.GetCursor(), &Game::GUICursor().GetCursor());  // the one shared empty text
    EXPECT_TRUE(cursor.Draw(0.1f));
    EXPECT_TRUE(cursor.Reserved6());
    EXPECT_EQ(cursor.Reserved9(41), 41);
}

TEST(GuiLocalizer, OnlyTextsStartingWithTheKeySignAreLocalized)
{
    Game::GUILocalizer localizer(nullptr);
    for (const char* plain : {"", "Start", " #key"}) {
        string text = plain;
        EXPECT_FALSE(localizer.Localize(text)) << plain;
        EXPECT_EQ(text, plain);
    }
    string key = "#uiStart";
    EXPECT_TRUE(localizer.Localize(key));
}

// A game without its packed texts (none in the data set): the keys of a
// window or message box show as themselves, nothing thrown.
TEST(GuiLocalizer, ALocalizerWithoutTextsLeavesTheKeys)
{
    TestLocalizer empty(TestLocalizer::kOwn, 0);
    Game::GUILocalizer localizer(empty.get());
    string key = "#uiStdOk";
    EXPECT_NO_THROW(EXPECT_TRUE(localizer.Localize(key)));
    EXPECT_EQ(key, "#uiStdOk");
    // The same localizer once it holds texts.
    empty->Data().codePage = 1252;
    empty.Set("#uiStdOk", "OK");
    EXPECT_TRUE(localizer.Localize(key));
    EXPECT_EQ(key, "OK");
}

// The game makes its localizer anew (another start of the GUI in one run):
// the driver follows it instead of keeping the one it met first.
TEST(GuiLocalizer, TheDriverFollowsTheGamesLocalizerOfTheMoment)
{
    Game::GUILocalizer driver;
    string text = "#uiStart";
    {
        TestLocalizer first(TestLocalizer::kCurrent);
        first.Set("#uiStart", "Begin");
        EXPECT_TRUE(driver.Localize(text));
        EXPECT_EQ(text, "Begin");
    }
    TestLocalizer second(TestLocalizer::kCurrent);
    second.Set("#uiStart", "Start");
    text = "#uiStart";
    EXPECT_TRUE(driver.Localize(text));
    EXPECT_EQ(text, "Start");
}

}  // namespace
