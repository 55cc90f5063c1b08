#pragma once
// A music front that records what the game's music asks of the music
// manager: every play and stop in order with its fade, handles counted
// from 0, the resources that exist (all but the missing ones) and the
// manager's four channels. It is
// the front in force while it lives.
//
//     gameSound::RecordingMusicFront music;
//     channel.Update(0.05f);      // music.calls: {"play /music/a 0.1 -> 0"}
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "game/sound/internal/sound_music_front.h"

namespace gameSound {

class RecordingMusicFront : public Game::Sound::MusicFront {
public:
    RecordingMusicFront() { previous_ = Game::Sound::SetMusicFront(this); }
    ~RecordingMusicFront() override { Game::Sound::SetMusicFront(previous_); }
    RecordingMusicFront(const RecordingMusicFront&) = delete;
    RecordingMusicFront& operator=(const RecordingMusicFront&) = delete;

    int Play(const xAudio::xMusic::eInfo& info) override
    {
        const int handle = refuse ? -1 : next_++;
        calls.push_back("play " + info.name + " " + Fade(info.fadeTime) + " -> " + std::to_string(handle));
        return handle;
    }
    void Stop(const xAudio::xMusic::eInfo& info) override
    {
        calls.push_back("stop " + info.name + " " + Fade(info.fadeTime));
    }
    void SetVolume(const eTag& channel, float volume) override
    {
        calls.push_back("volume " + std::string(channel.c_str()) + " " + Fade(volume));
    }
    bool Exists(const string& resource) override { return missing.count(resource) == 0; }
    std::vector<eTag> ChannelTags() override { return channels; }

    std::vector<std::string> calls;
    std::set<std::string> missing;
    bool refuse = false;
    // The music manager's channels.
    std::vector<eTag> channels{eTag("main_music"), eTag("ambience"), eTag("message"), eTag("log")};

private:
    static std::string Fade(float seconds)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", double(seconds));
        return text;
    }

    Game::Sound::MusicFront* previous_ = nullptr;
    int next_ = 0;
};

}  // namespace gameSound
