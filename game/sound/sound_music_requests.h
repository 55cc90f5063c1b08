#pragma once
// What mission scripts ask of the game's music: an action track on
// "main_music", the playlist "main_music" falls back to, and the one track
// of "ambience". Each goes to the application's player, which records it.
//
//     Game::Sound::MusicTrack track{eTag("battle"), 2.0f, 3.0f, eTag()};
//     Game::Sound::PlayActionMusic(track);          // "PlayMainTrack battle"
//     Game::Sound::PlayAmbientMusic("Forest");      // "PlayAmbience Forest": the tag "forest"
#include "base/string.h"
#include "game/game_api.h"
#include "game/sound/sound_music_channel.h"

namespace Game::Sound {

// "main_music" plays the request's track with its fades.
GAME_API void PlayActionMusic(const MusicTrack& request);
// "main_music" falls back to the request's tracks (at most 7) with its
// pauses; the channel keeps six beside its single track and reports the rest.
GAME_API void PlayFallbackMusic(const MusicPlaylist& request);
// "ambience" plays the named music (its tag, lower-cased) alone; the empty
// name silences it.
GAME_API void PlayAmbientMusic(const string& name);

}  // namespace Game::Sound
