#pragma once
// The player profiles: four slots with their names, the active one loaded
// into the one Profile, and the slot list "profiles.list" in "/profiles/"
// of the profile space: four "profile" entries (index, name), then
// "active".
//
//     ProfileManager& profiles = *Game::Application::Instance().GetProfileManager();
//     profiles.Init();                       // false: no list or no active slot
//     profiles.AddProfile("Ragna");          // the first free slot, active at once
//     profiles.GetProfile().Saves().Save("Before the siege", 2);
//     profiles.SaveList();                   // the list and the active profile
#include <cstdint>

#include "base/event.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/user/user_profile.h"

// 7000069: a profile was made active.
struct GAME_API ProfileActivated : eEventData {
    ProfileActivated(bool changed, int32_t index) : changed(changed), index(index) {}
    // Another profile was active before.
    bool changed;
    int32_t index;
};

class GAME_API ProfileManager {
public:
    static constexpr int kMaxProfiles = 4;
    // The longest profile name; control characters are refused too.
    static constexpr size_t kMaxNameBytes = 64;
    static constexpr uint32_t EVENT_PROFILE_ACTIVATED = 7000069;
    // Data: the slot's index as int32_t, or the new name (const string)
    // from AddProfile.
    static constexpr uint32_t EVENT_PROFILES_CHANGED = 7000070;

    // "/profiles/" in the profile space, and the slot list in it.
    static string ProfilesRoot();
    static string ListFile();
    // A name a slot may take: not empty, at most 64 bytes, no control
    // characters.
    static bool ValidName(const string& name);

    // Four empty slots, then the list; activates its active slot. Whether
    // a profile is active then.
    bool Init();
    // Reads the list into the slots; its active index, or -1 (missing,
    // unreadable, outside 0..3 or a free slot).
    int LoadList();
    // With a profile active: the list, then the profile. Nothing otherwise.
    void SaveList();
    // Init when no profile is active; whether one is then.
    bool Reload();

    string GetActiveProfileName() const;
    int ActiveIndex() const { return profile_.Index(); }
    // The name in the slot; empty for a free slot or an index outside 0..3.
    string GetProfileName(int index) const;
    // Names the slot (0..3, a valid name or empty); others change nothing.
    void SetProfileName(int index, const string& name);

    // Stores the outgoing profile (another one), loads the slot's and
    // applies its options; 7000069. False for an index outside 0..3 or a
    // free slot.
    bool SetActiveProfile(int index);
    bool SetActiveProfileByName(const string& name);
    bool ActivateFirstProfile();
    // The first free slot takes the name and becomes active; false when
    // all four are used or the name is not valid.
    bool AddProfile(const string& name);
    // The slot is cleared, named and made active.
    void ReplaceProfile(const string& name, int index);
    // The active slot's saves and profile go; the slot's folder is deleted
    // (never through a link) and its name cleared; 7000070.
    void DeleteProfile(int index);
    bool DeleteProfileByName(const string& name);
    // "#uiNewProfile_name_default" localized, looked up once.
    string DefaultNewProfileName();

    Profile& GetProfile() { return profile_; }
    const Profile& GetProfile() const { return profile_; }
    // The active profile's saves.
    Game::SaveLoad::SaveLoadManager& GetSaveLoadManager() { return profile_.Saves(); }

private:
    string names_[kMaxProfiles];
    Profile profile_;
    string defaultName_;
};
