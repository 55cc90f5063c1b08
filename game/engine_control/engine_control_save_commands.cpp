// The console's saves: save, delete and load by name, and the save list.
#include "base/console.h"
#include "game/engine_control/internal/engine_control_commands.h"
#include "game/gamestates/gamestates_application.h"
#include "game/saveload/saveload_game.h"
#include "game/saveload/saveload_manager.h"
#include "game/user/user_profile_manager.h"

namespace Game::EngineControl {
namespace {

// Hands save and load requests straight to the game's own functions, while deletion and the two
// listings work on the save manager's collection. Those three fetch the manager through Saves() on
// entry and return silently when it is null. A failed save, a failed deletion and an unknown name
// to delete are written to the console at mode 3; a load reports nothing here.
constexpr int32_t kSavedByName = 2;

// The application's save manager, or null without profiles.
SaveLoad::SaveLoadManager* Saves()
{
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    return profiles ? &profiles->GetSaveLoadManager() : nullptr;
}

}  // namespace

void SaveGame(const string& name)
{
    // The Game:: prefix is needed: inside this namespace a plain SaveGame finds the one-argument
    // command itself.
    if (!Game::SaveGame(name, kSavedByName))
        xConsole::eWriter(3) << "Cannot save game " << name << xConsole::endl;
}

void DeleteSave(const string& name)
{
    SaveLoad::SaveLoadManager* saves = Saves();
    if (saves == nullptr)
        return;
    // A campaign save wins over a single one of the same name.
    auto found = saves->Find(name, true);
    if (found == saves->Saves().end())
        found = saves->Find(name, false);
    if (found == saves->Saves().end()) {
        xConsole::eWriter(3) << "Save " << name << " not found" << xConsole::endl;
        return;
    }
    // A copy, so the argument stays valid even if Delete removes the entry that found points at.
    const SaveLoad::SaveLoadInfo save = *found;
    if (!saves->Delete(save))
        xConsole::eWriter(3) << "Cannot delete save " << name << xConsole::endl;
}

void LoadGame(const string& name) { Game::LoadGameByName(name); }

void DumpSavesList()
{
    const SaveLoad::SaveLoadManager* saves = Saves();
    if (saves == nullptr)
        return;
    xConsole::eWriter(0) << "saves = {" << xConsole::endl;
    for (const SaveLoad::SaveLoadInfo& save : saves->Saves())
        xConsole::eWriter(0) << "\"" << save.name << "\" - (" << save.folder << ")" << xConsole::endl;
    // With no saves the opening and closing lines still appear; only a null manager prints
    // nothing.
    xConsole::eWriter(0) << "}" << xConsole::endl;
}

void ShowAllSaves()
{
    const SaveLoad::SaveLoadManager* saves = Saves();
    if (saves == nullptr)
        return;
    for (const SaveLoad::SaveLoadInfo& save : saves->Saves())
        xConsole::eWriter(0) << save.name << " - (" << save.folder << ")" << xConsole::endl;
}

}  // namespace Game::EngineControl
