#pragma once
// The aftermath window ("AFTERMATH"): the screen after a match, shown for
// the player's result, or after the end credits with its own play list of
// videos.
//
//     if (auto* aftermath = GUI::LogicWindowRegistrator<Game::Ui::AftermathWindow>::Get())
//         aftermath->Show(0);              // won
#include <cstdint>

#include "game/game_api.h"
#include "game/gui/gui_flow_windows.h"
#include "game/gui/gui_video_play_list.h"

namespace Game::Ui {

class GAME_API AftermathWindow : public FlowWindow {
public:
    static constexpr const char* kWindowName = "AFTERMATH";
    static constexpr const char* kAfterCreditsPlayList = "/video/aftercredits.playlist";
    // Event 7000115: a campaign mission was completed.
    static constexpr uint32_t EVENT_CAMPAIGN_PROGRESS = 7000115;

    AftermathWindow() : FlowWindow(kWindowName) {}

    // "Open Aftermath Window" on the log; in a campaign a won level is
    // completed (and 7000115 sent); the in-game menu closed when on top;
    // then the window opens.
    void Show(uint32_t result);
    // Opens and starts the after-credits videos.
    void OpenAfterCredits();
    // The result shown last.
    uint32_t Result() const { return result_; }
    const VideoPlayList& AfterCreditsVideos() const { return videos_; }

private:
    uint32_t result_ = 0;
    VideoPlayList videos_;
};

}  // namespace Game::Ui
