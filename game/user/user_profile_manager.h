#pragma once
// The player profiles: up to four profile names and the one that is active.
// This first slice is constructed empty and has no active profile; the
// profiles' own files complete it.
//
//     ProfileManager& profiles = *Game::Application::Instance().GetProfileManager();
//     if (profiles.GetActiveProfileName().empty()) ...
//     profiles.SaveList();                 // nothing while no profile is active
#include "base/string.h"
#include "game/game_api.h"

class GAME_API ProfileManager {
public:
    static constexpr int kMaxProfiles = 4;

    // The active profile's name, or the empty text.
    string GetActiveProfileName() const { return active_ < 0 ? string() : names_[active_]; }
    // The active slot, -1 for none.
    int ActiveIndex() const { return active_; }
    // Reloads the active profile; whether one was loaded. None is in this
    // slice.
    bool Reload() { return false; }
    // Writes the profile list and the active profile; nothing while no
    // profile is active, as always in this slice.
    void SaveList() {}

private:
    string names_[kMaxProfiles];
    int active_ = -1;
};
