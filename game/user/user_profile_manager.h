#pragma once
// The player profiles: up to four profile names and the one that is active,
// kept in the profile list "profiles/profiles.list" of the user's profile
// folder: one "profile" entry per slot ("index", "name") and the "active"
// index.
//
//     ProfileManager& profiles = *Game::Application::Instance().GetProfileManager();
//     profiles.SelectActive(profiles.LoadList());   // -1: no list, no profile
//     if (profiles.GetActiveProfileName().empty()) ...
//     profiles.SaveList();                          // nothing while no profile is active
#include <cstdint>

#include "base/string.h"
#include "game/game_api.h"
#include "game/saveload/saveload_manager.h"

class GAME_API ProfileManager {
public:
    static constexpr int kMaxProfiles = 4;
    // The list's place under the profile folder.
    static constexpr const char* kListFile = "profiles/profiles.list";

    // The active profile's name, or the empty text.
    string GetActiveProfileName() const { return active_ < 0 ? string() : names_[active_]; }
    // The active slot, -1 for none.
    int ActiveIndex() const { return active_; }
    // The name in the slot; empty for a free slot or an index outside 0..3.
    string GetProfileName(int index) const;
    // Names the slot's profile (0..3; other indices change nothing).
    void SetProfileName(int index, const string& name);

    // Empties the slots and reads the list; entries whose index is outside
    // 0..3 are reported and skipped. The list's active index, or -1 when
    // the list is missing or unreadable or the index is outside 0..3.
    int LoadList();
    // Makes the slot's profile active; a negative index, or a slot without
    // a profile, leaves none active.
    void SelectActive(int index);
    // Empties the slots, reads the list and makes its active profile
    // active; whether a profile is active then.
    bool Reload();
    // Writes the list with the active index; nothing while no profile is
    // active. A list that cannot be written is reported.
    void SaveList();

    // The saved games and their loader.
    Game::SaveLoad::SaveLoadManager& GetSaveLoadManager() { return saves_; }

private:
    string names_[kMaxProfiles];
    Game::SaveLoad::SaveLoadManager saves_;
    int32_t active_ = -1;
};
