#pragma once
// A list of full-screen videos read from a play list file, one video per
// line (blank lines and the blanks around a name are skipped). Mode bits:
// kOnceShuffled (1) shuffles the list and plays every entry once, removing
// each that finished; kRepeat (2) plays the entries in order for ever;
// kPlayerFlag (4) is passed on to the video player. The list moves to the
// next entry on the game frame after its video ended. There is one
// full-screen video: a list is playing, and stops the video, only while the
// video on the screen is the one it started.
//
//     Game::Ui::VideoPlayList intro;
//     if (!intro.Load("/video/startup.playlist", Game::Ui::VideoPlayList::kOnceShuffled)) ...
//     if (intro.IsStarted() && intro.GetEntries().empty()) ...   // all played
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"

namespace Game::Ui {

class GAME_API VideoPlayList : public eEventable {
public:
    static constexpr uint32_t kOnceShuffled = 1;
    static constexpr uint32_t kRepeat = 2;
    static constexpr uint32_t kPlayerFlag = 4;

    // Empty; hears the game frame.
    VideoPlayList();
    ~VideoPlayList() override;

    // Clears the list, reads the file and starts the first video; false
    // when the file is missing or names no video. The started flag tells
    // whether a video was started.
    bool Load(const string& resourceName, uint32_t mode);
    // Whether the list holds entries and its full-screen video plays.
    bool IsPlaying() const;
    // Clears the started flag and the position and stops its video.
    void Stop();
    // Stops the current video when one plays, resets the position and
    // empties the list.
    void Clear();

    bool IsStarted() const { return started_; }
    const std::vector<string>& GetEntries() const { return entries_; }

    // The game frame: a finished video gives way to the next.
    void HandleEvent(eEvent& event) override;

private:
    void StartCurrent();
    // Whether the video on the screen is the one this list started.
    bool OwnsVideo() const;

    std::vector<string> entries_;
    size_t position_ = 0;
    uint32_t videoNumber_ = 0;
    uint32_t mode_ = 0;
    bool started_ = false;
};

// Reads the entries of a play list resource; false when it is missing.
GAME_API bool ReadVideoPlayList(const string& resourceName, std::vector<string>& entries);

}  // namespace Game::Ui
