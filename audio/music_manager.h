#pragma once
// The music manager: long media files streamed on named music channels,
// with fades, loops, suspension while the window is inactive or the audio
// device down, and the playing state stored in scene files. A global
// module, made on first use.
//
//     int piece = xAudio::xMusic::Play(info);     // -1: nothing plays
//     xAudio::xMusic::Stop(info);                 // by name, channel and flags
//     xAudio::xMusic::eManager::Get()->Store(writer, sceneFlags);
#include <deque>
#include <vector>

#include "audio/audio_api.h"
#include "audio/music_info.h"
#include "audio/music_sample.h"
#include "base/event.h"
#include "base/global_module.h"
#include "io/sdl_fwd.h"

namespace xAudio::xMusic {

class AUDIO_API eManager : public eGlobalModule, public eEventable {
public:
    eManager() = default;
    ~eManager() override;

    // The module, made on first use.
    static eManager* Get();
    // The module, or null when nobody made it.
    static eManager* Find();

    // Reads the channels, then listens for the quant, audio and window
    // events.
    void GM_Create() override { Create(); }
    int GM_Id() const override { return static_id; }
    void HandleEvent(eEvent& event) override;

    void Create();
    // Clears every record and stops listening.
    void Destroy();

    // The record's index, or -1 (event 10019 then tells).
    int Play(const eInfo& info);
    void Stop(const eInfo& info);
    // Takes the pieces a Store wrote: each resumes, fading in from silence.
    void Load(xIo::xSdl::eReader& reader);
    // One block per playing piece whose flags meet the filter (every
    // playing piece for an empty filter).
    void Store(xIo::xSdl::eWriter& writer, const eInfo::eFlags& filter) const;
    // Frees every record that is not playing.
    void FreeStoppedChannels();

    // An unknown tag changes nothing.
    void SetVolume(const eTag& channel, float volume);
    // 0 for an unknown tag or index.
    float Volume(const eTag& channel) const;
    float Volume(int channel) const;
    const std::deque<eChannel>& Channels() const { return channels_; }
    const std::vector<eMusicSample>& Records() const { return records_; }
    // Both activation events said true.
    bool Running() const { return active_ && focused_; }

    static int static_id;

private:
    AUDIO_LOCAL void Listen(bool on);
    AUDIO_LOCAL eChannel* Channel(const eTag& tag);
    AUDIO_LOCAL string Resolve(const string& name) const;
    // The first free record, or a new one.
    AUDIO_LOCAL eMusicSample& FreeRecord();
    AUDIO_LOCAL void Activation(bool active, bool focused);
    // The options' music volumes, matched to the channels on first use.
    AUDIO_LOCAL void ApplyUserVolumes();

    std::vector<eMusicSample> records_;
    // Records point at their channel: a deque keeps the places.
    std::deque<eChannel> channels_;
    bool focused_ = false;
    bool active_ = false;
};

// Play and Stop through the module; nothing while s_mediaDisabled is set.
AUDIO_API int Play(const eInfo& info);
AUDIO_API void Stop(const eInfo& info);

}  // namespace xAudio::xMusic
