// The profile slots and their list.
#include "game/user/user_profile_manager.h"

#include "base/event_value.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/gui_localize.h"
#include "game/saveload/internal/saveload_folders.h"
#include "game/saveload/saveload_game.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/user/internal/user_replace_file.h"
#include "io/folders.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "io/system.h"
#include "platform/file_system.h"

namespace {

using Game::SaveLoad::xInternal::DiskPath;
using Game::SaveLoad::xInternal::Join;

// Keeps the slot names in memory and one Profile loaded for the active slot; that profile's index
// is the sole record of which slot is active. LoadList fills the names at Init, and SaveList
// writes them back together with the profile. Adding, replacing and selecting all go through
// SetActiveProfile, which saves an outgoing profile, resets the shared object and loads the new
// slot. Names change in memory first, so a caller follows a change with SaveList to record it.
constexpr xDebug::eWhere kProfiles{"User/ProfileManager", 0};

bool InRange(int index) { return index >= 0 && index < ProfileManager::kMaxProfiles; }

void SlotChanged(int32_t index)
{
    // The event data points at this parameter, so a handler must copy the index, not keep the
    // pointer.
    eEventValue<int32_t> data(&index);
    eEvent(ProfileManager::EVENT_PROFILES_CHANGED, &data).Send();
}

}  // namespace

string ProfileManager::ProfilesRoot() { return xIo::ProfileResource(xIo::eResourceName("/profiles/")); }

string ProfileManager::ListFile()
{
    return xIo::ProfileResource(xIo::eResourceName(Join("/profiles/", "profiles.list")));
}

bool ProfileManager::ValidName(const string& name)
{
    if (name.empty() || name.size() > kMaxNameBytes)
        return false;
    // The cast keeps bytes of 0x80 and up, as in UTF-8 letters, from counting as control
    // characters: 0xC3 is 195 here, but -61 as a signed char.
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool ProfileManager::Init()
{
    for (string& name : names_)
        name.clear();
    const int active = LoadList();
    // Names that were read stay in their slots even when none is active, so ActivateFirstProfile
    // can still pick one.
    return active >= 0 && SetActiveProfile(active);
}

int ProfileManager::LoadList()
{
    for (string& name : names_)
        name.clear();
    const string file = ListFile();
    const string disk = xPlatform::ResolvePath(DiskPath(file));
    // No list yet: the first start.
    if (!xPlatform::PathExists(disk) || xPlatform::IsFolder(disk) || xPlatform::IsLink(disk))
        return -1;
    int32_t active = -1;
    const bool read = Game::OutsideData::Run(kProfiles, file.c_str(), [&] {
        xIo::xSdl::eReader reader;
        if (!reader.Open(xIo::eFileName(disk), xIo::xSdl::eReader::optional))
            return;
        for (auto it = reader.begin(); it != reader.end(); ++it) {
            if (it.IsKey("profile")) {
                int32_t index = -1;
                string name;
                it >> index >> name;
                if (!InRange(index))
                    continue;
                // Free slots are stored with an empty name, so empty is accepted here although
                // ValidName refuses it.
                if (name.empty() || ValidName(name))
                    names_[index] = name;
                else
                    Game::ReportError(kProfiles, "Profile name of slot " + std::to_string(index) + " refused");
            } else if (it.IsKey("active")) {
                it >> active;
            } else {
                Game::SkipItem(it);
            }
        }
    });
    if (!read)
        return -1;
    // An active index outside the slots, or naming a free one, is none.
    return InRange(active) && !names_[active].empty() ? active : -1;
}

void ProfileManager::SaveList()
{
    // The "active" entry and the profile's own file both need a slot.
    if (!InRange(profile_.Index()))
        return;
    const string file = ListFile();
    xIo::xSystem::xPath::Create(xIo::eFileName(DiskPath(ProfilesRoot())));
    const bool written = Game::xInternal::ReplaceFile(file, [&](xIo::xSdl::eWriter& writer) {
        for (int32_t i = 0; i < kMaxProfiles; ++i)
            writer["profile"] << i << names_[i];
        writer["active"] << profile_.Index();
    });
    if (!written)
        Game::ReportError(kProfiles, "Cannot write " + file);
    profile_.Store(ProfilesRoot());
}

bool ProfileManager::Reload() { return InRange(ActiveIndex()) || Init(); }

string ProfileManager::GetActiveProfileName() const { return GetProfileName(ActiveIndex()); }

string ProfileManager::GetProfileName(int index) const { return InRange(index) ? names_[index] : string(); }

void ProfileManager::SetProfileName(int index, const string& name)
{
    if (InRange(index) && (name.empty() || ValidName(name)))
        names_[index] = name;
}

bool ProfileManager::SetActiveProfile(int index)
{
    if (!InRange(index) || names_[index].empty())
        return false;
    // Taken before Reset drops the index to -1. From 0 to 2 it is true and slot 0 is saved; from
    // none, or from 2 to 2, it is false and nothing is saved. Choosing the active slot again
    // therefore reloads it from its file.
    const bool changed = InRange(profile_.Index()) && profile_.Index() != index;
    if (changed)
        SaveList();
    profile_.Reset(false);
    // Load builds its paths from the index, so it is set between Reset and Load.
    profile_.Index(index);
    profile_.Load(ProfilesRoot());
    Game::ApplyProfileOptions(index);
    ProfileActivated data(changed, index);
    eEvent(EVENT_PROFILE_ACTIVATED, &data).Send();
    return true;
}

bool ProfileManager::SetActiveProfileByName(const string& name)
{
    // The empty name is ruled out because free slots have it; of equal names the lowest slot wins.
    for (int i = 0; i < kMaxProfiles; ++i)
        if (!name.empty() && names_[i] == name)
            return SetActiveProfile(i);
    return false;
}

bool ProfileManager::ActivateFirstProfile()
{
    for (int i = 0; i < kMaxProfiles; ++i)
        if (!names_[i].empty())
            return SetActiveProfile(i);
    return false;
}

bool ProfileManager::AddProfile(const string& name)
{
    if (!ValidName(name))
        return false;
    int free = 0;
    while (free < kMaxProfiles && !names_[free].empty())
        ++free;
    if (free == kMaxProfiles)
        return false;
    // This sends 7000070 with the slot's index, ahead of the one below that carries the name;
    // handlers must tell the two apart.
    DeleteProfile(free);
    names_[free] = name;
    SetActiveProfile(free);
    string added = name;
    eEventValue<const string> data(&added);
    eEvent(EVENT_PROFILES_CHANGED, &data).Send();
    return true;
}

void ProfileManager::ReplaceProfile(const string& name, int index)
{
    if (!InRange(index) || !ValidName(name))
        return;
    // Replacing the active slot sets the index to -1 here, so SetActiveProfile does not store the
    // deleted profile again.
    DeleteProfile(index);
    names_[index] = name;
    SetActiveProfile(index);
    SlotChanged(index);
}

void ProfileManager::DeleteProfile(int index)
{
    if (!InRange(index))
        return;
    if (index == profile_.Index())
        profile_.Reset(true);
    // Tested before the name is cleared below: a free slot has its folder left alone.
    if (!names_[index].empty()) {
        const string root = DiskPath(ProfilesRoot());
        const string folder = DiskPath(Join(ProfilesRoot(), std::to_string(index))) + "/";
        if (!Game::SaveLoad::xInternal::LinkOnTheWay(root, folder) &&
            xPlatform::PathExists(xPlatform::ResolvePath(folder)))
            xIo::xSystem::xPath::Delete(xIo::eFileName(folder), true);
    }
    names_[index].clear();
    SlotChanged(index);
}

bool ProfileManager::DeleteProfileByName(const string& name)
{
    for (int i = 0; i < kMaxProfiles; ++i)
        if (!name.empty() && names_[i] == name) {
            DeleteProfile(i);
            return true;
        }
    return false;
}

string ProfileManager::DefaultNewProfileName()
{
    // An empty answer is not kept, so the next call asks again; a found text stays even if the
    // language changes.
    if (defaultName_.empty())
        defaultName_ = Game::LocalizedString("#uiNewProfile_name_default");
    return defaultName_;
}
