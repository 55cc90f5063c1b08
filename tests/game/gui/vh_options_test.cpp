// The game's options of a profile's slot: its file read over the defaults,
// the defaults back without a slot, and what applying them changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/gui/gui_vh_options.h"
#include "game/saveload/saveload_game.h"
#include "io/folders.h"
#include "platform/file_system.h"

namespace {

namespace fs = std::filesystem;

TEST(VhOptionsTest, ASlotsFileIsReadOverTheDefaultsAndApplied)
{
    Game::VhOptions::Create();
    Game::VhOptions& options = *Game::VhOptions::Get();
    const fs::path folder = fs::path(xPlatform::ResolvePath(std::string(xIo::ProfilePath()))) / "profiles" / "2";
    fs::create_directories(folder);
    std::ofstream(folder / "vh_options.set") << "{startup_video 0} {other {deep 1}} {show_emotions 0}";
    options.SetProfileFolder("2/");
    EXPECT_EQ(options.File(), "@/profiles/2/vh_options.set");
    EXPECT_FALSE(options.startup_video);
    EXPECT_TRUE(options.showvalidflagsonly);
    EXPECT_FALSE(options.show_emotions);
    options.Apply();
    EXPECT_FALSE(Game::VhOptions::ShowEmotions());

    // A slot without a file has the defaults; no slot drops the file.
    options.SetProfileFolder("3/");
    EXPECT_TRUE(options.startup_video);
    EXPECT_TRUE(options.show_emotions);
    Game::ApplyProfileOptions(2);
    EXPECT_FALSE(Game::VhOptions::ShowEmotions());
    Game::ApplyProfileOptions(-1);
    EXPECT_EQ(options.File(), "");
    EXPECT_TRUE(options.startup_video);
    EXPECT_TRUE(Game::VhOptions::ShowEmotions());
    fs::remove_all(folder.parent_path());
}

}  // namespace
