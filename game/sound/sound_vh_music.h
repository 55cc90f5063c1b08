#pragma once
// The game's music play lists, owned by the application. This slice records
// what it is asked; the game's sound layer plays it.
//
//     Game::Sound::VhMusic* music = Game::Application::Instance().GetMusic();
//     music->PlayMusicGroup(eTag("/music/main_menu_music"));   // a list of the one group
//     music->UpdatePlaylist(31);                               // every channel reset
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Sound {

class GAME_API VhMusic {
public:
    // Starts a music play list of the one group.
    void PlayMusicGroup(const eTag& group) { groups_.push_back(group); }
    // Resets the sound channels of the flag bits (1 the one-shot sound, 2
    // the music, 4, 8 and 16 three more) and restarts the music play list.
    void UpdatePlaylist(uint32_t flags) { updates_.push_back(flags); }

    // What was asked, in order; Forget empties the record.
    const std::vector<eTag>& PlayedGroups() const { return groups_; }
    const std::vector<uint32_t>& PlaylistUpdates() const { return updates_; }
    void Forget()
    {
        groups_.clear();
        updates_.clear();
    }

private:
    std::vector<eTag> groups_;
    std::vector<uint32_t> updates_;
};

}  // namespace Game::Sound
