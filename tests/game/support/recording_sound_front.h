#pragma once
// A sound front that records what the game's sound asks of the scene:
// every start, move and stop in order, handles counted from 1, and which of
// them still play (a test ends a sound with Finish). It is the front in
// force while it lives.
//
//     gameSound::RecordingFront front;
//     desc.Play(false, position);       // front.calls: {"3D a -> 1"}
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/sound/internal/sound_front.h"
#include "game/sound/sound_instant_sounds.h"

namespace gameSound {

class RecordingFront : public Game::Sound::SoundFront {
public:
    RecordingFront() { previous_ = Game::Sound::SetFront(this); }
    ~RecordingFront() override { Game::Sound::SetFront(previous_); }
    RecordingFront(const RecordingFront&) = delete;
    RecordingFront& operator=(const RecordingFront&) = delete;

    bool Ready() override { return ready; }
    xAudio::xSound::eHandle Start(const string& name, bool looped) override
    {
        return Started("2D " + name + (looped ? " looped" : ""));
    }
    xAudio::xSound::eHandle Start(const string& name, const Vec3& position, bool looped) override
    {
        placed.emplace_back(name, position);
        return Started("3D " + name + (looped ? " looped" : ""));
    }
    void Stop(xAudio::xSound::eHandle handle, bool free) override
    {
        calls.push_back((free ? "free " : "stop ") + std::to_string(handle.value));
        playing.erase(handle.value);
    }
    bool IsPlaying(xAudio::xSound::eHandle handle) override { return playing.count(handle.value) != 0; }
    void UpdatePosition(xAudio::xSound::eHandle handle, const Vec3&) override
    {
        calls.push_back("move " + std::to_string(handle.value));
    }
    bool CanPlay2D() override { return samples; }
    bool HasSoundExtender() override { return soundScene; }
    void SetVolume(const eTag& channel, float volume) override
    {
        char text[32];
        std::snprintf(text, sizeof text, "%g", double(volume));
        calls.push_back("volume " + std::string(channel.c_str()) + " " + text);
    }
    Game::Sound::InstantSoundList* Instant() override { return &instant; }

    // The sound of the handle ends by itself.
    void Finish(uint32_t handle) { playing.erase(handle); }

    bool ready = true;
    bool samples = true;
    bool soundScene = false;
    std::vector<std::string> calls;
    std::map<uint32_t, std::string> playing;
    // Every positioned start's name and place, in order.
    std::vector<std::pair<std::string, Vec3>> placed;
    Game::Sound::InstantSoundList instant;

private:
    xAudio::xSound::eHandle Started(const std::string& call)
    {
        const xAudio::xSound::eHandle handle(next_++);
        calls.push_back(call + " -> " + std::to_string(handle.value));
        playing[handle.value] = call;
        return handle;
    }

    Game::Sound::SoundFront* previous_ = nullptr;
    uint32_t next_ = 1;
};

}  // namespace gameSound
