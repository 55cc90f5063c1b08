// Play lists of full-screen videos.
#include "game/gui/gui_video_play_list.h"

#include <utility>

#include "game/gui/gui_video.h"
#include "game/utility/utility_engine_file_stream.h"
#include "io/repository.h"
#include "loombase/randomizer.h"

namespace Game::Ui {
namespace {

// Reads video names from a text resource and plays them one after another, driven by the game
// frame event. Load fills the list and starts the first entry; HandleEvent waits until that video
// no longer plays and picks the next by the mode bits. The number taken at each start tells the
// list's own video from one begun elsewhere.
constexpr uint32_t kEventGameFrame = 7000064;

string Trimmed(const string& line)
{
    const auto first = line.find_first_not_of(" \t\r");
    if (first == string::npos)
        return string();
    const auto last = line.find_last_not_of(" \t\r");
    // For " a.bik\r" first is 1 and last is 5, so 5 characters remain.
    return line.substr(first, last - first + 1);
}

}  // namespace

bool ReadVideoPlayList(const string& resourceName, std::vector<string>& entries)
{
    entries.clear();
    if (!xIo::xRepository::Exist(xIo::eResourceName(resourceName.c_str())))
        return false;
    Utility::EngineFileStreamIn in(resourceName.c_str());
    if (!in.IsOpen())
        return false;
    string text(static_cast<size_t>(in.GetSize()), '\0');
    // Cut to the count Read returned, so a short read leaves no zero characters in the last name.
    text.resize(static_cast<size_t>(in.Read(text.data(), static_cast<int>(text.size()))));
    size_t begin = 0;
    // With "a\nb" begin takes 0, then 2, then 4, which is past the size of 3 and ends the loop.
    // Begin equal to the size is still valid for substr and gives an empty name, which is skipped.
    while (begin <= text.size()) {
        size_t end = text.find('\n', begin);
        if (end == string::npos)
            end = text.size();
        string name = Trimmed(text.substr(begin, end - begin));
        if (!name.empty())
            entries.push_back(std::move(name));
        begin = end + 1;
    }
    return true;
}

VideoPlayList::VideoPlayList() { SetHandler(kEventGameFrame); }

VideoPlayList::~VideoPlayList() { RemoveHandlers(); }

bool VideoPlayList::Load(const string& resourceName, uint32_t mode)
{
    // Stop comes first to clear the started flag, so a load that fails below leaves the list not
    // started.
    Stop();
    Clear();
    mode_ = mode;
    if (!ReadVideoPlayList(resourceName, entries_) || entries_.empty())
        return false;
    if (mode_ & kOnceShuffled) {
        // The menus' own draws: the free generator, never the synced one.
        for (size_t i = entries_.size(); i > 1; --i)
            std::swap(entries_[i - 1], entries_[xRnd::std.Next() % i]);
    }
    StartCurrent();
    return started_;
}

bool VideoPlayList::IsPlaying() const { return !entries_.empty() && OwnsVideo() && Video::IsFullScreenPlaying(); }

void VideoPlayList::Stop()
{
    started_ = false;
    position_ = 0;
    // Another list's video goes on.
    if (OwnsVideo())
        Video::StopFullScreen();
}

void VideoPlayList::Clear()
{
    // IsPlaying is false for an empty list, so the video must be stopped before the entries are
    // cleared.
    if (IsPlaying())
        Video::StopFullScreen();
    position_ = 0;
    entries_.clear();
}

void VideoPlayList::HandleEvent(eEvent& event)
{
    if (event != kEventGameFrame || !started_ || entries_.empty() || IsPlaying())
        return;
    if (mode_ & kOnceShuffled) {
        // Erasing moves the following entry into position_, so the position is not advanced; the
        // remainder below wraps it when the last one was erased.
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position_));
        if (entries_.empty())
            return;  // all played; the started flag stays
        position_ %= entries_.size();
    } else if (mode_ & kRepeat) {
        // With three entries, position 2 goes on to (2 + 1) % 3 = 0.
        position_ = (position_ + 1) % entries_.size();
    } else if (++position_ >= entries_.size()) {
        started_ = false;  // played to the end once
        return;
    }
    StartCurrent();
}

void VideoPlayList::StartCurrent()
{
    // A refused start leaves started_ false, and HandleEvent then does nothing more. The number is
    // read after the start because the start raises it.
    started_ = Video::PlayFullScreen(entries_[position_], mode_ & kPlayerFlag);
    videoNumber_ = Video::CurrentVideoNumber();
}

// The test for 0 keeps a list that has started nothing from matching the number 0 before the first
// video.
bool VideoPlayList::OwnsVideo() const { return videoNumber_ != 0 && videoNumber_ == Video::CurrentVideoNumber(); }

}  // namespace Game::Ui
