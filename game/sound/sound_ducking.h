#pragma once
// The ducking of the music channels and the sound effects: a square table
// of factors, read from the "ducking" sheet of "/gameData/music/ducking.xml",
// lowers a channel while others play; each change ramps over the duck-down
// or duck-up time ("vhSoundDuck"), on top of the channel's option volume.
// The pseudo-channel "sound" stands for the four sound channels of the scene.
//
//     Game::Sound::SoundDucking ducking;
//     ducking.Load();                      // the table; a fault is reported, the table empty
//     ducking.ReloadVolumes();             // the option volumes, applied at the next Update
//     ducking.SetChannelPlaying(eTag("message"), true);
//     ducking.Update(dt);                  // "main_music" sinks towards its factor
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/tag.h"

namespace xScript {
class eAtom;
}

namespace Game::Sound {

struct DuckChannel {
    eTag tag;
    bool playing = false;
    float level = 1.0f;
    float rate = 0.0f;
    float target = 1.0f;
    float remaining = 0.0f;
    float volume = 1.0f;
};

// The ramp times of the ducking, in seconds, each within kMin..kMax.
struct DuckTimes {
    static constexpr float kMin = 0.1f;
    static constexpr float kMax = 7.0f;
    float down = 0.1f;
    float up = 0.1f;
};

GAME_API const DuckTimes& GetDuckTimes();
// Each time clamped to 0.1..7.0.
GAME_API void SetDuckTimes(float down, float up);

class GAME_API SoundDucking {
public:
    static constexpr const char* kFile = "/gameData/music/ducking.xml";
    static constexpr const char* kSheet = "ducking";
    using Factors = StackArray<float, 25>;
    using Channels = StackArray<DuckChannel, 5>;

    // Reads the table anew: the header's channels, then their factors row
    // by row. A file, sheet or header that does not read is reported and
    // leaves the table empty; past five channels the first five are kept.
    void Load();
    // Every channel but "sound" takes its volume from "audio/music/<name>";
    // the four sound channels their base volume from "audio/sound/<name>"
    // (0.5 when unreadable). The next Update applies every volume.
    void ReloadVolumes();
    // The channel of the tag, if the table has it, takes the flag.
    void SetChannelPlaying(const eTag& tag, bool playing);
    // The least of 1 and channel k's factors for the channels that play.
    float DuckFactor(size_t k) const;
    // New targets with their ramps, then the ramps run by dt; the volumes
    // that moved (all of them after ReloadVolumes) are applied.
    void Update(float dt);

    // "sound" within a scene that has its sound extender: the four sound
    // channels at their base volume times the volume; anything else goes
    // to the music manager.
    static void ApplyVolume(const eTag& tag, float volume);

    const Factors& GetFactors() const { return factors_; }
    const Channels& GetChannels() const { return channels_; }
    // Counts the loads: the playing flags told before a load are gone.
    uint32_t Loads() const { return loads_; }
    bool ForceApply() const { return forceApply_; }

private:
    void Read();
    static void Apply(const DuckChannel& channel);

    Factors factors_;
    Channels channels_;
    bool forceApply_ = false;
    // The playing channels or the factors changed since the targets were
    // last computed; until then the targets stand.
    bool retarget_ = true;
    uint32_t loads_ = 0;
};

// "vhSoundDuck" (down, up): both ramp times; an argument that is not a
// number is reported and changes neither.
GAME_API xScript::eAtom* MakeSoundDuckCommand();

}  // namespace Game::Sound
