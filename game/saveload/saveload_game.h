#pragma once
// Saving and loading for the active profile, as the console, the menus and
// the quick-save keys ask for it. Each is false without profiles.
//
//     Game::QuickSave();                        // "QuickSave-140609_18-05-09", method 1
//     Game::LoadGameByName("Before the siege");  // "Save ... not found" when absent
//     Game::QuickLoad();                        // the last save of the current mode
#include <cstdint>
#include <ctime>

#include "base/string.h"
#include "game/game_api.h"

namespace Game {

namespace SaveLoad {
class SaveLoadInfo;
}

// The active profile's Save.
GAME_API bool SaveGame(const string& name, int32_t method);
// "QuickSave-" and the time stamp, method 1.
GAME_API bool QuickSave();
// "AutoSave-" and the time stamp, method 0.
GAME_API bool AutoSave();
// SaveGame, then the console line "Quick save: " + name.
GAME_API bool SaveGameLogged(int32_t method, const string& name);
// "ddmmyy_hh-mm-ss" of the local time now, or of the time given.
GAME_API string SaveTimeStamp();
GAME_API string SaveTimeStamp(const std::tm& local);
// The listed save of the name in the current mode; the console error
// "Save " + name + " not found" when there is none.
GAME_API bool LoadGameByName(const string& name);
// The active profile lists the save; otherwise the box "Нет сохранения.".
GAME_API bool CanLoadSave(const SaveLoad::SaveLoadInfo& info);
// The last save of the mode, by name.
GAME_API bool LoadLastSave(bool campaign);
// The last save of the current mode.
GAME_API bool QuickLoad();
// The slot's options (the defaults below 0) applied.
GAME_API void ApplyProfileOptions(int index);

}  // namespace Game
