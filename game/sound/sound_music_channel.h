#pragma once
// One music channel of the game's music player: a playlist of tracks with
// random pauses between them (songs[1] onward) and a single track with its
// own fades (songs[0]), played through the music manager. A single track
// interrupts the playlist, which starts again from songs[1] after it.
//
//     Game::Sound::MusicChannel main;
//     main.tag = eTag("main_music");
//     Game::Sound::MusicPlaylist list;
//     list.songs.TryPushBack(eTag("/music/theme")); list.pausemin = 2; list.pausemax = 4;
//     main.SetPlaylist(list);
//     main.Update(eQuantImpl::delta);      // each frame: "/music/theme.mp3", pauses of 2 to 4 s
#include "base/string.h"
#include "game/game_api.h"
#include "game/sound/sound_fader.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/tag.h"

namespace Game::Sound {

using MusicSongs = StackArray<eTag, 7>;

struct MusicPlaylist {
    MusicSongs songs;
    float pausemax = 0.0f;
    float pausemin = 0.0f;
    eTag unused;
};

struct MusicTrack {
    eTag song;
    float fadein = 0.1f;
    float fadeout = 0.1f;
    eTag unused;
};

struct GAME_API MusicChannel {
    MusicChannel();

    // Takes the playlist unless it is the one held (songs and pauses, the
    // pauses within 1e-5); a playing playlist track stops with its fade, a
    // single track goes on. A playlist of more than six songs keeps six,
    // reported.
    void SetPlaylist(const MusicPlaylist& request);
    // Plays the single track unless it is the one held with the same fades
    // (within 1e-5): what plays stops with its fade first.
    void PlaySingle(const MusicTrack& request);
    // Runs the pause; after it the current song starts, or the next one
    // is chosen (an unplayable song is skipped after 0.0001 s).
    void Update(float dt);
    // Plays songs[playposi] when its ".mp3" exists; the fade is fadein for
    // the single track and 0.1 s for a playlist song.
    void StartCurrent();
    // Stops what plays with its fade, and waits for the fade-out.
    void StopCurrent();
    // The next song (after the last playlist song: songs[1]) and the pause
    // before it: 0.0001 s after the single track, else pausemin up to
    // pausemax, drawn from the engine's free generator.
    void Advance();
    // The track of the handle ended: the next Update advances.
    void OnMusicStopped(int ended);
    bool IsPlaying() const { return handle != -1; }

    float fadein = 0.1f;
    float fadeout = 0.1f;
    float pausemin = 0.0f;
    float pausemax = 0.0f;
    MusicSongs songs;
    eTag tag;
    int playposi = -1;
    Fader pause;
    int handle = -1;
    // The resource playing: the song's text and ".mp3".
    string current;
};

}  // namespace Game::Sound
