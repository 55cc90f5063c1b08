// The spells' cool-downs: the share left over time, the special spells'
// shared one, entries made by asking, and the stored seconds left.
#include <gtest/gtest.h>

#include <string>

#include "../support/extender_scene.h"
#include "../support/log_capture.h"
#include "../support/spell_table.h"
#include "game/magic/magic_culldown_manager.h"
#include "support/sdl_text.h"

namespace {

using Game::Magic::CulldownManager;

class CulldownTest : public ::testing::Test {
protected:
    // The game clock counts whole milliseconds. Adding a half before the cast rounds to the
    // nearest one, where the cast alone would cut off: 102.5 becomes 102,500.
    void At(float seconds) { eQuantImpl::current = uint32_t(seconds * 1000.0f + 0.5f); }

    // Members are built in this order, so the scene and the spell table stand before the manager
    // is fetched below.
    ExtenderScene scene;
    const SpellTable spells{SpellNode("fire", "", "<conditions culldownTime=\"10\"/>") +
                            SpellNode("crown", "", "<conditions culldownTime=\"30\"/><b_special>true</b_special>") +
                            SpellNode("orb", "", "<conditions culldownTime=\"10\"/><b_special>true</b_special>") +
                            SpellNode("spark", "", "") +
                            SpellNode("frost", "", "<conditions culldownTime=\"5\"/>")};
    CulldownManager& culldowns = *CulldownManager::Get();
};

TEST_F(CulldownTest, ACooldownFallsFromOneToNothingAndSpecialSpellsShareTheLongest)
{
    At(100.0f);
    culldowns.StartCooldown(eTag("fire"));
    const struct {
        // The share left is 1 - elapsed / duration: 2.5 of 10 seconds gives 0.75. Past the end it
        // stays at 0 and does not turn negative.
        float at;
        float left;
    } cases[] = {{100.0f, 1.0f}, {102.5f, 0.75f}, {109.0f, 0.1f}, {110.0f, 0.0f}, {200.0f, 0.0f}};
    for (const auto& c : cases) {
        At(c.at);
        EXPECT_NEAR(culldowns.GetRemaining(eTag("fire")), c.left, 1e-4f) << c.at;
    }
    EXPECT_FALSE(culldowns.IsAnyActive());

    At(200.0f);
    culldowns.StartCooldown(eTag("crown"));
    At(205.0f);
    // Cast alone, orb would rest 10 seconds, until 215. The shared rest takes crown's 30 seconds
    // and starts anew at 205, so it ends at 235.
    culldowns.StartCooldown(eTag("orb"));
    // Thirty seconds from the second cast, shared by both and the empty tag.
    At(234.0f);
    EXPECT_TRUE(culldowns.IsGlobalActive());
    EXPECT_NEAR(culldowns.GetRemaining(eTag("orb")), 1.0f / 30.0f, 1e-4f);
    EXPECT_NEAR(culldowns.GetRemaining(eTag()), 1.0f / 30.0f, 1e-4f);
    At(235.0f);
    EXPECT_EQ(culldowns.GetRemaining(eTag("crown")), 0.0f);
    EXPECT_FALSE(culldowns.IsGlobalActive());

    // Spells without a cool-down, and names of no spell, never rest; asking
    // for a spell with one makes its entry.
    culldowns.StartCooldown(eTag("spark"));
    culldowns.StartCooldown(eTag("nothing"));
    EXPECT_EQ(culldowns.GetRemaining(eTag("spark")), 0.0f);
    // The one entry is fire's: the special spells' shared rest is kept outside this list.
    EXPECT_EQ(culldowns.entries.size(), 1u);
    EXPECT_EQ(culldowns.GetRemaining(eTag("frost")), 0.0f);
    ASSERT_EQ(culldowns.entries.size(), 2u);
    EXPECT_EQ(culldowns.entries[1].tag, eTag("frost"));
    // The new entry starts at the current time with a duration of 0, so it counts as run out at
    // once.
    EXPECT_FLOAT_EQ(culldowns.entries[1].start, 235.0f);
    EXPECT_EQ(culldowns.entries[1].duration, 0.0f);
}

TEST_F(CulldownTest, RunningCooldownsAreStoredAsTheSecondsLeftAndRestartInFullOnLoad)
{
    At(100.0f);
    culldowns.StartCooldown(eTag("fire"));
    culldowns.StartCooldown(eTag("crown"));
    // Six seconds on, fire has 4 of its 10 seconds left and crown 24 of its 30. These become the
    // full durations after loading.
    At(106.0f);
    const std::string text = xTest::Written([&](auto& w) { culldowns.Store(w, nullptr); });
    EXPECT_NE(text.find("spell_culldown"), std::string::npos) << text;

    // By now the casts made at 100 have long run out, so a share of 1 can come only from the
    // stored text.
    At(500.0f);
    // A scene of its own loads them.
    CulldownManager& loaded = culldowns;
    loaded.entries.clear();
    loaded.Init();
    // The stored text is put into a block with a foreign element behind it. The opening brace is
    // taken before Load, which expects to start inside the block.
    xTest::eTextReader source("{" + text + " {other 1}}");
    source.reader.GetToken(xIo::xSdl::lexBlockStart);
    loaded.Load(source.reader);
    EXPECT_EQ(loaded.GetRemaining(eTag("fire")), 1.0f);
    EXPECT_EQ(loaded.GetRemaining(eTag("crown")), 1.0f);
    At(502.0f);
    // Two of the 4 stored seconds have passed: 1 - 2 / 4.
    EXPECT_NEAR(loaded.GetRemaining(eTag("fire")), 0.5f, 1e-4f);
    At(504.0f);
    EXPECT_EQ(loaded.GetRemaining(eTag("fire")), 0.0f);
    EXPECT_NEAR(loaded.GetRemaining(eTag("crown")), 20.0f / 24.0f, 1e-4f);
}

TEST_F(CulldownTest, AFiftyFirstSpellIsReportedAndRestsWithNone)
{
    ReportRecorder reports;
    for (int i = 0; i < 50; ++i)
        culldowns.GetEntry(eTag("s" + std::to_string(i)));
    // GetEntry makes entries even for names of no spell, so s0 to s49 fill the list. The 51st
    // request still yields an entry that can be written to, but one outside the list.
    CulldownManager::Entry& extra = culldowns.GetEntry(eTag("fire"));
    extra.duration = 10.0f;
    EXPECT_EQ(culldowns.entries.size(), 50u);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Magic/CulldownManager(0) : StackArray<50>: overflow 51");
}

}  // namespace
