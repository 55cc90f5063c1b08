#pragma once
// The global sound descriptors and their play lists, owned by the
// application; InitLoad reads the play lists from "snd_playlists.xml" in
// the sound root: each child of the root a play list ("name"), each of
// its values after the name a sound group tag.
//
//     Game::Sound::GlobalSoundDesc* sounds = Game::Application::Instance().GetGlobalSoundDesc();
//     sounds->InitLoad();          // reported: GlobalSoundDesc::InitLoad can't load playlists file "..."
//     if (const auto* list = sounds->FindPlaylist("menu")) ...
#include <map>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Sound {

class GAME_API GlobalSoundDesc {
public:
    static constexpr const char* kPlaylistsFile = "snd_playlists.xml";
    using Playlist = std::vector<eTag>;

    // The play lists' resource name: the sound root joined with the file.
    static string PlaylistsName();
    // Empties the play lists and reads them; a file that does not load is
    // reported and leaves them empty. Whether it loaded.
    bool InitLoad();
    // The play list of the name, or null.
    const Playlist* FindPlaylist(const string& name) const;
    // Every play list by name.
    const std::map<string, Playlist>& Playlists() const { return playlists_; }

private:
    std::map<string, Playlist> playlists_;
};

}  // namespace Game::Sound
