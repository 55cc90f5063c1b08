#pragma once
// Full-screen videos. No video player exists yet: a video that is started
// ends at once, so nothing is ever playing; every start is recorded.
//
//     if (Game::Ui::Video::PlayFullScreen("/video/intro.bik", 0)) ...
//     Game::Ui::Video::PlayFullScreen("/video/test", true, false);   // warns without a ui desktop
//     if (!Game::Ui::Video::IsFullScreenPlaying()) ...   // the last one ended
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace Game::Ui::Video {

// Starts the video full screen with the player's flags, in place of the
// one before; whether it started.
GAME_API bool PlayFullScreen(const string& name, uint32_t flags);
// Plays the video full screen from the game's windows: without a ui
// desktop the warning "video can not be played - desktop is NULL!" and
// false; the two flags go to the player as its flag bits 1 and 2.
GAME_API bool PlayFullScreen(const string& name, bool first, bool second);
// The number of the last video started (0 before the first): who started
// it knows the video on the screen is still its own.
GAME_API uint32_t CurrentVideoNumber();
// Whether a full-screen video is playing.
GAME_API bool IsFullScreenPlaying();
// Stops the full-screen video.
GAME_API void StopFullScreen();
// The videos started, in order; Forget empties the record.
GAME_API const std::vector<string>& StartedVideos();
GAME_API void ForgetStartedVideos();

}  // namespace Game::Ui::Video
