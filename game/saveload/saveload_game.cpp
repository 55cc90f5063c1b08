// The game's save and load by name.
#include "game/saveload/saveload_game.h"

#include <algorithm>

#include "base/console.h"
#include "game/gamestates/gamestates_application.h"
#include "game/saveload/saveload_manager.h"
#include "game/user/user_profile_manager.h"

namespace Game {

bool SaveGame(const string&, int32_t)
{
    // The save writer is not built: no save is made.
    return false;
}

bool LoadGame(const string& name)
{
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    if (profiles != nullptr) {
        SaveLoad::SaveLoadManager& manager = profiles->GetSaveLoadManager();
        const auto& saves = manager.Saves();
        const auto found = std::find_if(saves.begin(), saves.end(),
                                        [&](const SaveLoad::SaveLoadInfo& save) { return save.name == name; });
        if (found != saves.end())
            return manager.Load(SaveLoad::SaveLoadInfo(*found)) == 1;
    }
    xConsole::eWriter(3) << "Save " << name << " not found" << xConsole::endl;
    return false;
}

}  // namespace Game
