// The music that mission scripts ask for.
#include "game/sound/sound_music_requests.h"

#include "game/sound/sound_vh_music.h"

namespace Game::Sound {

void PlayActionMusic(const MusicTrack& request) { VhMusic::PlayMainTrack(request); }

void PlayFallbackMusic(const MusicPlaylist& request) { VhMusic::PlayMainPlaylist(request); }

void PlayAmbientMusic(const string& name) { VhMusic::PlayAmbience(name); }

}  // namespace Game::Sound
