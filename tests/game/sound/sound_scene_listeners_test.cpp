// The scene's sound listeners in a scene: the mute flag follows the
// scene's life, and the instant sounds are purged by the scene's quants
// and stopped when the scene ends.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/sound/sound_instant_sounds.h"
#include "game/sound/sound_scene_valid_listener.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/recording_sound_front.h"

namespace {

using Strings = std::vector<std::string>;

TEST(SoundSceneListeners, SoundsAreMutedOutsideAScene)
{
    std::optional<ExtenderScene> scene;
    scene.emplace();
    EXPECT_EQ(Game::Sound::g_sceneSoundsMuted, 0);
    scene.reset();
    EXPECT_EQ(Game::Sound::g_sceneSoundsMuted, 1);
}

TEST(SoundSceneListeners, TheScenesInstantSoundsArePurgedByItsQuantsAndStoppedWithIt)
{
    gameSound::RecordingFront front;
    {
        ExtenderScene scene;
        auto* listener = Game::Sound::SceneValidListenerInstantSnd::Get();
        ASSERT_NE(listener, nullptr);
        for (int i = 0; i < 2; ++i)
            listener->List().Add(front.Start("s", false));
        scene.Step(40);
        front.Finish(1);
        scene.Step(40);
        EXPECT_EQ(front.calls, (Strings{"2D s -> 1", "2D s -> 2"}));
        // The next purge comes 566 ms after the first.
        for (int i = 0; i < 14; ++i)
            scene.Step(40);
        EXPECT_EQ(front.calls.size(), 3u);
        EXPECT_EQ(front.calls.back(), "free 1");
        ASSERT_EQ(listener->List().Handles().size(), 1u);
    }
    EXPECT_EQ(front.calls.back(), "free 2");
}

}  // namespace
