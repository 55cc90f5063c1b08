#pragma once
// The saved games of one profile. Its save folder holds "singles/" and
// "campaigns/", one folder "Save<n>" per save with "map.sav",
// "mission.sav", "state.sav", "info.sav" and "sshot.dds". A save made while
// a campaign is current is a campaign save; a save is known by its name and
// that mode.
//
//     Game::SaveLoad::SaveLoadManager& saves = profile.Saves();
//     saves.Init("@/profiles/2/saves");            // lists the saves found there
//     saves.Save("Before the siege", 2);           // false outside game mode
//     auto found = saves.Find("Before the siege", false);
//     if (found != saves.Saves().end()) saves.Load(*found);
//
// A save under a name already used is written beside the old one and takes
// its place once whole; a save that fails leaves the old one as it was.
// Only folders named "Save" and digits are listed or deleted, never a link.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/saveload/saveload_save_load_info.h"
#include "io/sdl_fwd.h"

namespace Game::SaveLoad {

class GAME_API SaveLoadManager {
public:
    // The last single and campaign save made ("lastSingleSaveName",
    // "lastCampaignSaveName"); a change is told to the setting's listeners.
    static const string& LastSaveName(bool campaign);
    static void SetLastSaveName(bool campaign, const string& name);

    SaveLoadManager();

    // Takes the profile's save folder (a profile-space name), empties the
    // list and lists the saves found.
    void Init(const string& root);
    // Makes the save folder when missing, then appends the saves of
    // "singles/" and of "campaigns/".
    void Refresh();
    // Appends the saves of the mode folder; a "Save<n>" folder without
    // "info.sav" is told on the console ("Save info <name> not found").
    void ScanFolder(const string& folder);

    std::vector<SaveLoadInfo>& Saves() { return saves_; }
    const std::vector<SaveLoadInfo>& Saves() const { return saves_; }
    size_t Count() const { return saves_.size(); }
    bool IsEmpty() const { return saves_.empty(); }
    const SaveLoadInfo& operator[](size_t index) const { return saves_[index]; }
    // Whether a save of the mode is listed.
    bool HasSaves(bool campaign) const;

    // The first save of the name (exact) and mode; Saves().end() when none.
    std::vector<SaveLoadInfo>::iterator Find(const string& name, bool campaign);

    // Saves the running game (a scene in game mode) under the name in the
    // current mode; false, with nothing written, outside game mode or
    // when the store fails.
    bool Save(const string& name, int32_t method);
    // Loads the listed save of the record's name and mode (the current
    // mode's folder) into a new scene in game mode; false when not listed.
    bool Load(const SaveLoadInfo& info);
    // Deletes the listed save of the record's name and mode, its folder and
    // its record; false when not listed.
    bool Delete(const SaveLoadInfo& info);
    // Deletes saves from the end of the list; false at the first that
    // cannot be deleted.
    bool DeleteAll();
    // The first "Save<n>" of the current mode's folder without "info.sav".
    string NewFolderName() const;

    const string& Root() const { return root_; }
    string SinglesFolder() const { return singlesFolder_; }
    string CampaignsFolder() const { return campaignsFolder_; }

    // "single" and "campaign" with the last save names.
    void StoreLastSaves(xIo::xSdl::eWriter& writer) const;
    // "single" and "campaign" of the block into the settings, told only
    // when they change; other entries are passed over.
    void LoadLastSaves(xIo::xSdl::eReader& reader);

private:
    const string& ModeFolder(bool campaign) const { return campaign ? campaignsFolder_ : singlesFolder_; }

    std::vector<SaveLoadInfo> saves_;
    string root_;
    string singlesFolder_;
    string campaignsFolder_;
};

}  // namespace Game::SaveLoad
