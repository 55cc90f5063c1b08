// Full-screen videos without a player.
#include "game/gui/gui_video.h"

#include "base/debug.h"
#include "game/gui/internal/video_player_seam.h"
#include "ui/ui_frame.h"

namespace Game::Ui::Video {
namespace {

// Records the starts of full-screen videos and stands a flag in for playback. Both PlayFullScreen
// overloads end in the one that appends the name, raises the number and sets the flag;
// StopFullScreen and EndVideo clear it.
std::vector<string> started;
bool playing = false;
// Copied into playing at a start: when true, the video counts as playing until it is stopped or
// ended.
bool hold = false;
uint32_t number = 0;

constexpr xDebug::eWhere kNoDesktopWhere{"gui/Video", 1};
constexpr uint32_t kFirstFlag = 1;
constexpr uint32_t kSecondFlag = 2;

}  // namespace

bool PlayFullScreen(const string& name, uint32_t /*flags*/)
{
    started.push_back(name);
    // Forgetting the record does not reset the number, so two starts of the same name still
    // differ.
    ++number;
    // Without a player the video is over as soon as it began.
    playing = hold;
    return true;
}

bool PlayFullScreen(const string& name, bool first, bool second)
{
    if (xUi::GetDesktop() == nullptr) {
        xDebug::Warning(0, kNoDesktopWhere, "video can not be played - desktop is NULL!");
        return false;
    }
    // The uint32_t argument selects the other overload; first and second both true give 1 | 2 = 3.
    return PlayFullScreen(name, (first ? kFirstFlag : 0u) | (second ? kSecondFlag : 0u));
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
