#pragma once
// The profiles' console commands: "vhAddProfile" name slot,
// "vhEnumProfiles", "vhDeleteProfile" slot, "vhSetActiveProfile" slot and
// "vhGetActiveProfile"; each writes its lines to the console.
#include "base/string.h"
#include "game/game_api.h"

namespace Game::ProfileConsole {

// Once; later calls do nothing.
GAME_API void Register();

// The commands' effects on the application's profiles (nothing without).
GAME_API void AddProfile(const string& name, int slot);
GAME_API void EnumProfiles();
GAME_API void DeleteProfile(int slot);
GAME_API void SetActiveProfile(int slot);
GAME_API void GetActiveProfile();

}  // namespace Game::ProfileConsole
