// The GUI's interface sounds through a recording front: the table in
// order, exact names, a sound never overlapping itself, and refills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gui/gui_init.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/sound/sound_interface_sound_manager.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/recording_sound_front.h"

namespace {

using Strings = std::vector<std::string>;

// Checks the table of interface sounds on a manager of its own, then on the one the GUI holds.
// Fill builds the table, PlaySound looks a name up and plays its sample through the recording
// front, and Clear empties the table. The last test uses no front and follows the GUI's table
// through the life of a scene.
class InterfaceSoundsTest : public ::testing::Test {
protected:
    gameSound::RecordingFront front;
    Game::Sound::InterfaceSoundManager sounds{nullptr};
};

TEST_F(InterfaceSoundsTest, TheTableHoldsTheSeventeenSoundsInOrderAndARefillStartsAfresh)
{
    sounds.Fill();
    // If a refill added to the table instead of starting afresh, the count would be 34.
    sounds.Fill();
    ASSERT_EQ(sounds.Count(), 17u);
    EXPECT_EQ(sounds.At(0).name, "select_button");
    EXPECT_EQ(sounds.At(0).desc->param.name, "interface/gui_button/select_button");
    EXPECT_EQ(sounds.At(12).name, "call_to_arms_pl");
    EXPECT_EQ(sounds.At(12).desc->param.name, "effects/spells_player/call_to_arms_pl");
    EXPECT_EQ(sounds.At(16).name, "sample_voice_pl");
    // The name and the sample can differ: this one has no "_pl" at its end.
    EXPECT_EQ(sounds.At(16).desc->param.name, "interface/samples/sample_voice/sample_voice");
    for (size_t i = 0; i < sounds.Count(); ++i) {
        EXPECT_FALSE(sounds.At(i).desc->param.looped) << i;
        EXPECT_FALSE(sounds.At(i).desc->param.posi) << i;
        EXPECT_TRUE(sounds.At(i).desc->templateName.empty()) << i;
    }
    sounds.Clear();
    EXPECT_EQ(sounds.Count(), 0u);
    // After Clear the name is not found, and the call does nothing.
    sounds.PlaySound("select_button");
    EXPECT_TRUE(front.calls.empty());
}

TEST_F(InterfaceSoundsTest, ASoundStillPlayingIsNotStartedAgainAndNamesCompareExactly)
{
    sounds.Fill();
    // PlaySound still plays after this call, as the log below shows.
    sounds.SetEnabled(false);
    sounds.PlaySound("select_button");
    sounds.PlaySound("select_button");
    sounds.PlaySound("Select_Button");
    EXPECT_EQ(front.calls, Strings{"2D interface/gui_button/select_button -> 1"});
    front.Finish(1);
    // The finished handle is released before the new sound starts.
    sounds.PlaySound("select_button");
    EXPECT_EQ(front.calls, (Strings{"2D interface/gui_button/select_button -> 1", "free 1",
                                    "2D interface/gui_button/select_button -> 2"}));
    EXPECT_FALSE(sounds.Update(0.04f));
}

TEST_F(InterfaceSoundsTest, NothingPlaysWithoutASampleOrAReadyScene)
{
    sounds.Fill();
    front.samples = false;
    sounds.PlaySound("push_button");
    // Restored so that the second attempt fails for the scene alone.
    front.samples = true;
    front.ready = false;
    sounds.PlaySound("push_button");
    EXPECT_TRUE(front.calls.empty());
}

TEST(InterfaceSoundsDriverTest, TheGuiSoundsAreTheGamesAndLiveAsLongAsEachScene)
{
    // The GUI is shared by the whole process and may already be set up by another test.
    if (!Game::IsGUIInitialized())
        Game::InitGUI(false);
    auto* sounds = dynamic_cast<Game::Sound::InterfaceSoundManager*>(GUI::GetSoundManager());
    ASSERT_NE(sounds, nullptr);
    {
        // The table is filled while the scene exists and emptied by its end, so the second count
        // is taken after the block.
        ExtenderScene scene;
        EXPECT_EQ(sounds->Count(), 17u);
    }
    EXPECT_EQ(sounds->Count(), 0u);
}

}  // namespace
