// Saving and loading for the active profile.
#include "game/saveload/saveload_game.h"

#include <cstdio>

#include "base/console.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_vh_options.h"
#include "game/guikit/guikit_message_box.h"
#include "game/saveload/internal/saveload_current_mode.h"
#include "game/saveload/saveload_manager.h"
#include "game/user/user_profile_manager.h"

namespace Game {
namespace {

// The active profile's saves, or null without profiles.
SaveLoad::SaveLoadManager* Saves()
{
    // Looked up anew at each call, so a switch of profile is followed without any state kept here;
    // the null result is what makes the functions below return false.
    ProfileManager* profiles = Application::Instance().GetProfileManager();
    return profiles ? &profiles->GetSaveLoadManager() : nullptr;
}

}  // namespace

bool SaveGame(const string& name, int32_t method)
{
    SaveLoad::SaveLoadManager* saves = Saves();
    return saves && saves->Save(name, method);
}

bool SaveGameLogged(int32_t method, const string& name)
{
    // Checked before saving so that nothing is printed when there is no profile to save for.
    if (Saves() == nullptr)
        return false;
    const bool saved = SaveGame(name, method);
    xConsole::eWriter(0) << "Quick save: " << name << xConsole::endl;
    return saved;
}

bool QuickSave() { return SaveGameLogged(SaveLoad::kQuickSave, "QuickSave-" + SaveTimeStamp()); }

bool AutoSave() { return SaveGameLogged(SaveLoad::kAutoSave, "AutoSave-" + SaveTimeStamp()); }

string SaveTimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own buffer, unlike localtime, which shares one static result between
    // calls.
    localtime_r(&now, &local);
    return SaveTimeStamp(local);
}

string SaveTimeStamp(const std::tm& local)
{
    char text[64];
    // tm_mon counts from 0 and tm_year from 1900: 14 June 2009, 18:05:09 has 5 and 109, which give
    // "06" and 109 + 1900 - 2000 = 9, so "140609_18-05-09". Two stamps within one second are
    // equal, and a save under an equal name and mode replaces the earlier one.
    std::snprintf(text, sizeof text, "%02d%02d%02d_%02d-%02d-%02d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900 - 2000, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

bool LoadGameByName(const string& name)
{
    SaveLoad::SaveLoadManager* saves = Saves();
    if (saves == nullptr)
        return false;
    const auto found = saves->Find(name, SaveLoad::xInternal::CampaignMode());
    if (found == saves->Saves().end()) {
        xConsole::eWriter(3) << "Save " << name << " not found" << xConsole::endl;
        return false;
    }
    // Copied, because the iterator points into the manager's vector and would not survive a change
    // of the list while the save loads.
    const SaveLoad::SaveLoadInfo info = *found;
    return CanLoadSave(info) && saves->Load(info);
}

bool CanLoadSave(const SaveLoad::SaveLoadInfo& info)
{
    SaveLoad::SaveLoadManager* saves = Saves();
    // The mode comes from the record here, not from the current campaign, so a save of either mode
    // can be asked about.
    if (saves && saves->Find(info.name, info.campaign) != saves->Saves().end())
        return true;
    // Reached both without profiles and when the list lacks the save.
    GUI::ShowMessageBox("Нет сохранения.", nullptr, nullptr);
    return false;
}

bool LoadLastSave(bool campaign)
{
    if (Saves() == nullptr)
        return false;
    return LoadGameByName(SaveLoad::SaveLoadManager::LastSaveName(campaign));
}

bool QuickLoad() { return LoadLastSave(SaveLoad::xInternal::CampaignMode()); }

void ApplyProfileOptions(int index)
{
    VhOptions* options = VhOptions::Get();
    if (options == nullptr)
        return;
    // Slot 2 selects the folder "2/"; a negative index means no slot. Either way the options are
    // only put into effect by Apply below.
    if (index < 0)
        options->LoadDefaults();
    else
        options->SetProfileFolder(std::to_string(index) + "/");
    options->Apply();
}

}  // namespace Game
