// Full-screen videos without a player.
#include "game/gui/gui_video.h"

#include "game/gui/internal/video_player_seam.h"

namespace Game::Ui::Video {
namespace {

std::vector<string> started;
bool playing = false;
bool hold = false;
uint32_t number = 0;

}  // namespace

bool PlayFullScreen(const string& name, uint32_t /*flags*/)
{
    started.push_back(name);
    ++number;
    // Without a player the video is over as soon as it began.
    playing = hold;
    return true;
}

uint32_t CurrentVideoNumber() { return number; }

bool IsFullScreenPlaying() { return playing; }

void StopFullScreen() { playing = false; }

const std::vector<string>& StartedVideos() { return started; }

void ForgetStartedVideos() { started.clear(); }

}  // namespace Game::Ui::Video

namespace Game::Ui::Video::Internal {

void HoldStartedVideos(bool held) { hold = held; }

void EndVideo() { playing = false; }

}  // namespace Game::Ui::Video::Internal
