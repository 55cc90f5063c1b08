// The game's localizer at start-up: "/locdata.md" written by the compile,
// found in the repository whatever the case of its name, loaded at GUI start;
// the window texts through it, and the console's reload.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "../support/test_localizer.h"
#include "game/engine_control/engine_control_registration.h"
#include "game/gui/gui_localize.h"
#include "game/gui/gui_localizer.h"
#include "game/localization/localization_localizer_text.h"
#include "io/repository.h"
#include "loombase/console_script.h"
#include "support/console_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

// Follows the game's texts from a packed file to the strings that windows show. The fixture fills
// an in-memory localizer, Compile() packs it to disk and mounts its folder, and CreateLocalizer()
// then loads it, so a test that wants texts calls them in that order. The game's localizer is a
// single shared one, so the fixture remembers the previous one and puts it back at the end.
class LocalizerStartupTest : public RepositoryTest {
protected:
    LocalizerStartupTest() : previous_(Game::GetLocalizer())
    {
        Game::RegisterAll();
        compiled.Set("#Name", "Bob");
        compiled.Set("#uiNewProfile_name_default", "Player");
        compiled.Set("#warrior_name", "Warrior");
    }
    ~LocalizerStartupTest() override
    {
        // Comes before the previous localizer is put back, because the call takes no argument and
        // acts on the current one.
        Game::DestroyLocalizer();
        Game::SetLocalizer(previous_);
    }
    // The packed file under a mixed-case name, mounted at "/".
    void Compile()
    {
        std::filesystem::create_directories(temp / "d");
        compiled->SaveMemoryData((temp / "d/LocData.MD").c_str(), false);
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
    }

    TestLocalizer compiled;

private:
    Localization::LocalizerText* previous_;
};

TEST_F(LocalizerStartupTest, TheGuiStartLoadsThePackedTextsAndTheWindowsUseThem)
{
    Compile();
    Game::CreateLocalizer();
    Localization::LocalizerText* game = Game::GetLocalizer();
    ASSERT_NE(game, nullptr);
    // The in-memory localizer gives the expected results, so packing and loading must lose
    // nothing. The texts cover a key inside a sentence, a key in another case than it was set in,
    // and a text without a key.
    for (const char* text : {"Hello #name!", "#WARRIOR_NAME", "plain"}) {
        string fromGame;
        string fromCompiled;
        game->LocalizeText(text, fromGame);
        compiled->LocalizeText(text, fromCompiled);
        EXPECT_EQ(fromGame, fromCompiled) << text;
    }
    string out;
    // The entity name "warrior" is looked up as the key "#warrior_name".
    game->LocalizeEntityName("warrior", out);
    EXPECT_EQ(out, "Warrior");

    xTest::eConsoleCapture capture;
    // One unknown key keeps the whole text: "#name" alone gives "Bob", but here it stays
    // unreplaced too, and a single console line names the missing key.
    Game::LocalizeOrKeep("#name, #unknown!", out);
    EXPECT_EQ(out, "#name, #unknown!");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0],
              "ERROR: Localization error: ERROR: Localization error: #unknown is not found. It's bad. while localizing "
              "text \"#name, #unknown!\"\n");
    Game::LocalizeOrKeep("#name", out);
    EXPECT_EQ(out, "Bob");
    EXPECT_EQ(Game::LocalizedString("#uiNewProfile_name_default"), "Player");
    EXPECT_EQ(Game::LocalizedString("#none"), "#none");
    EXPECT_TRUE(Game::HasLocalizationKey("#NAME"));
    EXPECT_FALSE(Game::HasLocalizationKey("#none"));
}

TEST_F(LocalizerStartupTest, WithoutThePackedFileTheGameGoesOnWithoutTexts)
{
    ReportRecorder reports;
    Game::CreateLocalizer();
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Game/GetLocalizer(0) : Cannot create input stream '/locdata.md'"}));
    // A failed load still leaves a localizer, only without texts, so look-ups miss and the given
    // text is kept.
    ASSERT_NE(Game::GetLocalizer(), nullptr);
    EXPECT_FALSE(Game::HasLocalizationKey("#name"));
    string out;
    Game::LocalizeOrKeep("#name", out);
    EXPECT_EQ(out, "#name");
}

TEST_F(LocalizerStartupTest, TheReloadCommandReadsTheFileAgainAndADamagedOneKeepsTheTexts)
{
    Compile();
    Game::CreateLocalizer();
    TestLocalizer changed;
    changed.Set("#name", "Alice");
    // Overwrites the file under the existing mount, so "Alice" can only come from the command
    // reading it again.
    changed->SaveMemoryData((temp / "d/LocData.MD").c_str(), false);
    xTest::eConsoleCapture capture;
    xConsole::ExecString("vhReloadLocalization", nullptr);
    EXPECT_EQ(capture.Lines(), (strings{"Localization reloaded.\n"}));
    EXPECT_EQ(Game::LocalizedString("#name"), "Alice");

    WriteFileBytes(temp / "d/LocData.MD", "mdmp");
    // Drops the first reload's line, which would otherwise make the count below two.
    capture.Clear();
    xConsole::ExecString("vhReloadLocalization", nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].find("Damaged memory data file '/locdata.md'"), std::string::npos) << capture.Lines()[0];
    // "Alice" came from the earlier reload, so a failed one leaves the loaded texts in place.
    EXPECT_EQ(Game::LocalizedString("#name"), "Alice");
}

}  // namespace
