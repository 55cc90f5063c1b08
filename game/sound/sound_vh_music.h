#pragma once
// The game's music: its play list of music group tags (at most seven),
// played on the music channel of the audio library's music manager, and the
// ducking factors read from "/gameData/music/ducking.xml". Owned by the
// application.
//
//     Game::Sound::VhMusic* music = Game::Application::Instance().GetMusic();
//     music->LoadDucking();                     // node "ducking": values "first", "second"
//     music->PlayMusicGroup(eTag("menu"));      // the play list is that one group
//     music->UpdatePlaylist(Game::Sound::VhMusic::kFlagMusic);   // silence
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/tag.h"

namespace Game::Sound {

// A sound played once: its sound group and two parameters.
struct OnceSound {
    eTag group;
    float first = 0.1f;
    float second = 0.1f;
};

class GAME_API VhMusic {
public:
    static constexpr const char* kDuckingFile = "/gameData/music/ducking.xml";
    // The flag bits of UpdatePlaylist: the one-shot sound, the music, and
    // three further channels.
    static constexpr uint32_t kFlagSound = 1;
    static constexpr uint32_t kFlagMusic = 2;
    static constexpr uint32_t kFlagAll = 31;
    using Playlist = StackArray<eTag, 7>;

    // Reads the "ducking" node's factors into the game's ducking (clamped
    // as it clamps them); a missing factor keeps its value. A file that
    // does not load is reported and changes nothing.
    void LoadDucking();
    // Makes the play list the one group and starts it.
    void PlayMusicGroup(const eTag& group);
    // With kFlagMusic the play list is emptied (the music falls silent);
    // then the play list in force starts again. The other bits select
    // channels that have nothing playing in this build.
    void UpdatePlaylist(uint32_t flags);
    // Plays the sound once on the one-shot channel (ended by kFlagSound).
    void PlayOnce(const OnceSound& sound);
    // The play list in force.
    const Playlist& CurrentPlaylist() const { return playlist_; }
    // How often the play list was started.
    int Starts() const { return starts_; }
    // The calls made, in order: "UpdatePlaylist <flags>", "PlayOnce
    // <group>", "PlayMusicGroup <group>"; Forget empties the record.
    const std::vector<string>& Calls() const { return calls_; }
    void ForgetCalls() { calls_.clear(); }

private:
    void Restart();

    Playlist playlist_;
    int starts_ = 0;
    std::vector<string> calls_;
};

}  // namespace Game::Sound
