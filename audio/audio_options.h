#pragma once
// The options group "audio": the output's speaker layout and frequency and
// the user's music and sound channel volumes. Updating the group restarts
// the audio with the new values; a changed volume goes to the managers as
// event 10020.
//
//     xRix::xService::Set(&options, "audio/frequency", string("22_khz"), &typeid(string));
//     options.ApplyChanges(false);   // the group's Update: 10017, Shutdown, start again
//     xAudio::SoundVolumes().Apply(channels, setVolume);
#include <functional>
#include <utility>
#include <vector>

#include "audio/audio_api.h"
#include "base/event.h"
#include "base/named_enum.h"
#include "base/string.h"
#include "loombase/options.h"
#include "loombase/tag.h"

namespace xAudio {

// Event 10020's payload: the channel whose user volume changed, and its
// new volume.
struct AUDIO_API eVolumeChanged : eEventData {
    eVolumeChanged(const eTag& tag, float volume) : tag(tag), volume(volume) {}
    eTag tag;
    float volume;
};

class AUDIO_API eAudioOptions : public eOptions::eGroup {
public:
    const char* Name() const override { return "audio"; }
    // Event 10017, the provider's Shutdown, then the audio start again.
    void Update() override;
};

class AUDIO_API eOptSpeakerFreq : public eOptions::eParameter {
public:
    eOptSpeakerFreq() : eParameter("audio") {}
    // "speaker", a text chosen among the provider's layouts; "frequency",
    // by name among "11_khz", "22_khz", "44_khz" (case-blind; an unknown
    // name is -1, an unlisted value is stored as an empty name).
    void RIX_Handle() override;

    string speaker;  // empty: the system's own layout
    int frequency = 44100;
};

// One user volume list: (channel tag, volume) pairs.
class AUDIO_API eVolumeList {
public:
    using ePair = std::pair<eTag, float>;
    using eSetVolume = std::function<void(const eTag&, float)>;

    // The first time, rebuilds the list in the order of the manager's
    // channels (tag, current volume), each keeping its stored volume or
    // taking the channel's; then every pair goes to setVolume in order.
    void Apply(const std::vector<ePair>& channels, const eSetVolume& setVolume);
    // Sets the tag's volume (lower-cased; a new tag is appended).
    ePair& Set(const string& tag, float volume);
    // The pair of the tag (case-blind), or null.
    ePair* Find(const string& tag);
    const std::vector<ePair>& Pairs() const { return pairs_; }
    bool Matched() const { return matched_; }
    // Serves every pair as a float named by its tag inside the current
    // level; a load of an unknown tag appends it. A change sends 10020.
    void Serve();

private:
    std::vector<ePair> pairs_;
    bool matched_ = false;
};

class AUDIO_API eOptVolumes : public eOptions::eParameter {
public:
    eOptVolumes() : eParameter("audio") {}
    // The sub-levels "music" and "sound".
    void RIX_Handle() override;

    eVolumeList music;
    eVolumeList sound;
};

// The table of named output frequencies.
AUDIO_API const xEnumWithNames::eItem* FrequencyNames();
// The library's speaker and frequency option, its volumes.
AUDIO_API eOptSpeakerFreq& SpeakerFreq();
AUDIO_API eOptVolumes& Volumes();

}  // namespace xAudio
