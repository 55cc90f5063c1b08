#pragma once
// The save system as the game flow uses it: the list of saved games, the
// name of the last save made, and loading a saved game: its "map.sav",
// "mission.sav" and "state.sav" through one scene manager (load, closing
// the old scene, game mode and the first quant), then the scene takes the
// save's location.
//
//     Game::SaveLoad::SaveLoadManager& saves = profiles.GetSaveLoadManager();
//     if (saves.HasSavesOfKind(0)) ...                // the single missions' saves
//     if (saves.Load(info) == 1) ...                  // the saved game runs
//     auto found = saves.Find("Before the bridge", true);   // a campaign save, or Saves().end()
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/saveload/saveload_save_load_info.h"

namespace Game::SaveLoad {

class GAME_API SaveLoadManager {
public:
    static constexpr unsigned char kLoadMode = 33;  // load, then game mode and the first quant

    // The saved games, in the order listed.
    std::vector<SaveLoadInfo>& Saves() { return saves_; }
    const std::vector<SaveLoadInfo>& Saves() const { return saves_; }
    // Whether a save of the kind is listed.
    bool HasSavesOfKind(int32_t kind) const;
    // The name of the last save made; empty when none is remembered.
    const string& LastSaveName() const { return lastSaveName_; }
    void LastSaveName(const string& name) { lastSaveName_ = name; }

    // The first save of the name (exact) whose campaign flag (a kind other
    // than 0) is campaign; Saves().end() when there is none.
    std::vector<SaveLoadInfo>::iterator Find(const string& name, bool campaign);
    // Removes the record of the save's name and campaign flag from the
    // list; false when the list holds no such save.
    bool Delete(const SaveLoadInfo& save);

    // Validates the save (a name and a folder), loads its three files and
    // sets the scene's location to the save's; 1 on success, 0 when the
    // save is refused or its files could not be read (reported).
    int Load(const SaveLoadInfo& save);

private:
    std::vector<SaveLoadInfo> saves_;
    string lastSaveName_;
};

}  // namespace Game::SaveLoad
