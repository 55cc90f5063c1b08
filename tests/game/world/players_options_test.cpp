// Players by id, the current player and the engine's user, the stored
// player, and the host's multiplayer options with their checks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/spell_table.h"
#include "game/guikit/binding/guikit_loom_mouse.h"
#include "game/world/world_multiplayer_game_options.h"
#include "game/world/world_player_manager.h"
#include "io/buffer_stream.h"
#include "scene/scene/scene_players.h"
#include "support/camera_look_down.h"
#include "support/sdl_text.h"

namespace {

using Game::MultiplayerGameOptions;

// Ids follow the order of creation from 1, so with two players the ids 0 and 3 are the nearest bad
// ones on either side, and both give null.
TEST(PlayerManagerTest, PlayersAreFoundByOneBasedIdAndABadIdKeepsTheCurrentOne)
{
    ExtenderScene scene;
    Game::PlayerManager* players = Game::PlayerManager::Get();
    ASSERT_NE(players, nullptr);
    Game::Player* ann = players->GetPlayer(players->CreatePlayer("Ann", Game::KingdomDescriptor(eTag("north"))));
    Game::Player* bob = players->GetPlayer(players->CreatePlayer("Bob", Game::KingdomDescriptor(eTag("south"))));
    EXPECT_EQ(players->GetPlayer(0), nullptr);
    EXPECT_EQ(players->GetPlayer(1), ann);
    EXPECT_EQ(players->GetPlayer(2), bob);
    EXPECT_EQ(players->GetPlayer(3), nullptr);
    // Creating players makes none of them current; that takes a call of SetCurrentPlayer.
    EXPECT_EQ(players->GetCurrentPlayer(), nullptr);

    ReportRecorder reports;
    players->SetCurrentPlayer(2);
    EXPECT_EQ(players->GetCurrentPlayer(), bob);
    // The manager's current player and the engine's user are two separate records that must name
    // the same player, so both are checked after each change.
    EXPECT_EQ(xScene::ePlayers::Get()->User(), xScene::ePlayerId(bob->Id()));
    EXPECT_TRUE(reports.lines.empty());
    // An id without a player changes neither record and leaves one report; the recorder was still
    // empty after the good id, so that report belongs to this call.
    players->SetCurrentPlayer(3);
    EXPECT_EQ(players->GetCurrentPlayer(), bob);
    EXPECT_EQ(xScene::ePlayers::Get()->User(), xScene::ePlayerId(bob->Id()));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Player with id 3 not exist"), std::string::npos) << reports.lines[0];
}

// A cast aims at the ground under the GUI cursor; a locked cursor holds
// where it was.
TEST(PlayerTest, ACastAimsAtTheGroundUnderTheCursor)
{
    const xTest::eLookDown look(Vec3(10, 20, 0));  // the view port's centre pixel (50, 50) over (10, 20)
    Game::GUI_LOOM_Mouse& mouse = Game::GUI_LOOM_Mouse::Instance();
    mouse.SetPosition({50, 50});
    // A default player is enough here, as the point follows from the mouse and the camera.
    const Game::Player player;
    const Vec3 target = player.GetCursorPoint();
    EXPECT_NEAR(target.x, 10.0f, 1e-3f);
    EXPECT_NEAR(target.y, 20.0f, 1e-3f);
    EXPECT_NEAR(target.z, 0.0f, 1e-3f);
    mouse.HoldPosition(true);
    mouse.SetPosition({0, 0});
    EXPECT_EQ(mouse.GetPosition().x, 50);
    EXPECT_NEAR(player.GetCursorPoint().x, 10.0f, 1e-3f);
    // The position set during the hold was kept back, not dropped: it shows as 0 once the hold
    // ends. The mouse is a shared instance, so a hold left on would freeze the cursor for later
    // tests.
    mouse.HoldPosition(false);
    EXPECT_EQ(mouse.GetPosition().x, 0);
}

TEST(PlayerTest, AStoredPlayerReadsBackAndUnknownItemsAreSkipped)
{
    // Both spells need an icon and an invention, or every book holds them.
    const SpellTable spells(SpellNode("fireball", "icon=\"f\"", "<s_invention>fire</s_invention>") +
                            SpellNode("heal", "icon=\"h\"", "<s_invention>herbs</s_invention>"));
    Game::Player player("Ann", Game::KingdomDescriptor(eTag("north"), Game::KingdomDescriptor::kHumanPlayer), 1);
    player.spellBook.AddSpell(eTag("fireball"));
    player.spellBook.AddSpell(eTag("heal"));
    // Without this check the comparison of the two books below would also pass if both were empty.
    ASSERT_EQ(player.spellBook.spells.size(), 2u);
    const std::string text = xTest::Written([&](auto& w) { player.Store(w); });

    Game::Player loaded;
    EXPECT_EQ(loaded.Id(), Game::Player::kNoId);
    // The unknown items stand before and after the stored text, one a plain value and one a nested
    // block, so the loader has to step over both shapes and still find its own items.
    xTest::eTextReader r("{odd 5} " + text + " {other {x 1}}");
    loaded.Load(r.reader);
    EXPECT_EQ(loaded.name, "Ann");
    EXPECT_EQ(loaded.FatherLand(), player.FatherLand());
    EXPECT_TRUE(loaded.FatherLand().IsHumanPlayer());
    EXPECT_EQ(loaded.spellBook.spells, player.spellBook.spells);
    // Comparing addresses shows that both accessors return the same object, not equal copies.
    EXPECT_EQ(&loaded.GetKingdomDescriptor(), &loaded.FatherLand());

    Game::Player bookless;
    xTest::eTextReader plain("{name \"Bob\"}");
    bookless.Load(plain.reader);
    EXPECT_EQ(bookless.name, "Bob");
    EXPECT_TRUE(bookless.spellBook.spells.empty());
}

// The options are static and outlive a test, so the destructor puts the defaults back, even when a
// fatal assertion ends the test early.
class OptionsTest : public ::testing::Test {
protected:
    ~OptionsTest() override { MultiplayerGameOptions::Reset(); }

    // The options read from the eight bytes of a float and an int.
    static void ReadFrom(float gold, int32_t flags)
    {
        uint8_t bytes[8];
        std::memcpy(bytes, &gold, 4);
        std::memcpy(bytes + 4, &flags, 4);
        xIo::eBufferStream stream(bytes, 8);
        // A temporary object will do, since Read fills the static fields.
        MultiplayerGameOptions().Read(stream);
    }
};

TEST_F(OptionsTest, OptionsRoundTripInEightLittleEndianBytes)
{
    MultiplayerGameOptions::startGold = 2500.0f;
    MultiplayerGameOptions::flagCount = 5;
    xIo::eMemoryStream stream(16, 16);
    MultiplayerGameOptions().Write(stream);
    ASSERT_EQ(stream.Size(), 8);
    // 2500 is the float 0x451C4000, which stored lowest byte first gives 00 40 1C 45; the int 5
    // follows as 05 00 00 00.
    const uint8_t expected[8] = {0x00, 0x40, 0x1C, 0x45, 0x05, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(stream.Buffer(), expected, 8), 0);

    // The reset replaces both values, so 2500 and 5 can only come back through Read.
    MultiplayerGameOptions::Reset();
    EXPECT_EQ(MultiplayerGameOptions::startGold, 10000.0f);
    EXPECT_EQ(MultiplayerGameOptions::flagCount, 20);
    xIo::eBufferStream back(stream.Buffer(), stream.Size());
    MultiplayerGameOptions().Read(back);
    EXPECT_EQ(MultiplayerGameOptions::startGold, 2500.0f);
    EXPECT_EQ(MultiplayerGameOptions::flagCount, 5);
}

TEST_F(OptionsTest, BadHostValuesAreReportedAndTheDefaultsKept)
{
    struct Case {
        float gold;
        int32_t flags;
        float expectedGold;
        int32_t expectedFlags;
        size_t reports;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each field is judged on its own: {300, 0} keeps the gold and replaces only the flags, while
    // {nan, 0} replaces both and reports twice. Gold of 0 and a single flag are the lowest values
    // accepted here.
    const Case cases[] = {
        {0.0f, 1, 0.0f, 1, 0},           {nan, 5, 10000.0f, 5, 1},       {inf, 5, 10000.0f, 5, 1},
        {-1.0f, 5, 10000.0f, 5, 1},      {300.0f, 0, 300.0f, 20, 1},     {300.0f, -4, 300.0f, 20, 1},
        {nan, 0, 10000.0f, 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " " + std::to_string(c.flags));
        // 7 is neither an input nor a default, so a bad value must bring in the default and not
        // merely leave the old value.
        MultiplayerGameOptions::startGold = 7.0f;
        MultiplayerGameOptions::flagCount = 7;
        ReportRecorder reports;
        ReadFrom(c.gold, c.flags);
        EXPECT_EQ(MultiplayerGameOptions::startGold, c.expectedGold);
        EXPECT_EQ(MultiplayerGameOptions::flagCount, c.expectedFlags);
        EXPECT_EQ(reports.lines.size(), c.reports);
    }
    // A short record changes nothing.
    ReportRecorder reports;
    // Seven bytes are one too few. The first four would read as a valid gold of 0, so the 10000
    // left by the last case shows that nothing is taken from a partial record.
    const uint8_t shortRecord[7] = {};
    xIo::eBufferStream stream(shortRecord, 7);
    MultiplayerGameOptions().Read(stream);
    EXPECT_EQ(MultiplayerGameOptions::startGold, 10000.0f);
    EXPECT_EQ(reports.lines.size(), 1u);
}

}  // namespace
