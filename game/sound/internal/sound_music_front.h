#pragma once
// The road by which the game's music reaches the audio library's music
// manager: play, stop, and whether a track's resource exists. The default
// front is the music manager's; tests put a recording front in its place.
//
//     Game::Sound::MusicFront& music = Game::Sound::CurrentMusicFront();
//     if (music.Exists("/music/theme.mp3")) handle = music.Play(info);
#include <vector>

#include "audio/music_info.h"
#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Sound {

class GAME_API MusicFront {
public:
    virtual ~MusicFront() = default;
    // The music handle; -1 when nothing plays.
    virtual int Play(const xAudio::xMusic::eInfo& info) = 0;
    virtual void Stop(const xAudio::xMusic::eInfo& info) = 0;
    // Whether the resource repository holds the resource.
    virtual bool Exists(const string& resource) = 0;
    // The music manager's volume of the channel; an unknown tag changes nothing.
    virtual void SetVolume(const eTag& channel, float volume) = 0;
    // The music manager's channels in its order; none without the manager.
    virtual std::vector<eTag> ChannelTags() = 0;
};

// The front in force: the music manager's unless a test set another.
GAME_API MusicFront& CurrentMusicFront();
// Puts the front in force (null for the music manager's); the previous one, or null.
GAME_API MusicFront* SetMusicFront(MusicFront* front);

}  // namespace Game::Sound
