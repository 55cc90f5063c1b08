#pragma once
// The game's music player: one music channel for each channel of the music
// manager (at most four: "main_music", "ambience", "message", "log"), run
// once per frame, and the static operations through which the game's states
// and scripts start and stop music on the application's one player.
//
//     Game::Sound::VhMusic* music = Game::Application::Instance().GetMusic();
//     music->Init(app.GetSoundDucking());                         // at start-up
//     Game::Sound::VhMusic::PlayMusicGroup(eTag("/music/main_menu_music"));
//     Game::Sound::VhMusic::StopMusic(Game::Sound::VhMusic::kStopMainPlaylist);   // silence
#include <array>
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/sound/sound_music_channel.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/tag.h"

namespace Game::Sound {

class SoundDucking;

class GAME_API VhMusic : public eEventable {
public:
    static constexpr uint32_t kFrameEvent = 10018;
    static constexpr uint32_t kMusicEndedEvent = 10019;
    static constexpr uint32_t kVolumesEvent = 10020;
    static constexpr uint32_t kSceneDestroyedEvent = 13058;
    // The bits of StopMusic.
    static constexpr uint32_t kStopMainTrack = 1;
    static constexpr uint32_t kStopMainPlaylist = 2;
    static constexpr uint32_t kStopAmbience = 4;
    static constexpr uint32_t kStopMessage = 8;
    static constexpr uint32_t kStopLog = 16;
    static constexpr uint32_t kStopAll = 31;
    using Channels = StackArray<MusicChannel, 4>;

    VhMusic() = default;
    ~VhMusic() override;
    VhMusic(const VhMusic&) = delete;
    VhMusic& operator=(const VhMusic&) = delete;

    // Hears 10019, 10018, 13058 and 10020; makes a channel for each of the
    // music manager's channels, in its order (past four reported, the first
    // four kept); then keeps the ducking (not owned; may be null), loads it
    // and reloads its volumes, and lets the voices hear the frames.
    void Init(SoundDucking* ducking);
    // 10018 runs every channel by the quant's delta, tells the ducking which
    // play and runs it; 10019 with its flag set ends the handle's track;
    // 10020 reloads the ducking's volumes; 13058 silences the ambience.
    void HandleEvent(eEvent& event) override;
    // The channel of that tag; the first when none has it; null without channels.
    MusicChannel* FindChannel(const eTag& tag);
    const Channels& GetChannels() const { return channels_; }

    SoundDucking* GetDucking() const { return ducking_; }

    // The operations on the application's player (nothing without one).
    // "main_music" plays the one song, without pauses.
    static void PlayMusicGroup(const eTag& group);
    // "main_music" plays the playlist.
    static void PlayMainPlaylist(const MusicPlaylist& request);
    // "main_music" plays the single track.
    static void PlayMainTrack(const MusicTrack& request);
    // "ambience" plays the lower-cased name, or falls silent for "".
    static void PlayAmbience(const string& name);
    // Stops the channels of the mask's bits (kStop...).
    static void StopMusic(uint32_t mask);
    // Sends the frame event until the seconds are used up, a step being the
    // quant's delta, at least 0.0001 s.
    static void AdvanceSoundTime(float seconds);

    // The static operations called on this player, in order ("StopMusic 28",
    // "PlayMainTrack <song>", "PlayMusicGroup <song>", ...), the last 64.
    const std::vector<string>& Calls() const { return calls_; }
    void ForgetCalls() { calls_.clear(); }

private:
    void Record(const string& call);
    // The voice notifier and the log logic hear the frame event, or stop.
    void ListenVoices(bool on);
    // "ambience" plays the lower-cased name, or falls silent for "".
    void SetAmbience(const string& name);

    Channels channels_;
    SoundDucking* ducking_ = nullptr;
    // What the ducking was last told of each channel playing (-1: nothing
    // yet), and at which of its loads.
    std::array<int8_t, 4> told_{-1, -1, -1, -1};
    uint32_t toldLoads_ = 0;
    bool listening_ = false;
    std::vector<string> calls_;
};

}  // namespace Game::Sound
