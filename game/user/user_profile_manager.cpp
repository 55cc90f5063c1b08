// The profile list in the profile folder.
#include "game/user/user_profile_manager.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "base/format.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "io/folders.h"

namespace {

constexpr xDebug::eWhere kProfiles{"User/ProfileManager", 0};

bool InRange(int index) { return index >= 0 && index < ProfileManager::kMaxProfiles; }

string ListPath() { return string(xIo::ProfilePath()) + ProfileManager::kListFile; }

}  // namespace

string ProfileManager::GetProfileName(int index) const { return InRange(index) ? names_[index] : string(); }

void ProfileManager::SetProfileName(int index, const string& name)
{
    if (InRange(index))
        names_[index] = name;
}

int ProfileManager::LoadList()
{
    for (string& name : names_)
        name.clear();
    const string path = ListPath();
    std::error_code error;
    // No list yet: the first start.
    if (!std::filesystem::exists(path.c_str(), error))
        return -1;
    DXML::Document document;
    bool loaded = false;
    Game::OutsideData::Run(kProfiles, path.c_str(), [&] { loaded = document.Load(path, DXML::LOAD_DETECT, false); });
    if (!loaded) {
        Game::ReportError(kProfiles, "Cannot load \"" + path + "\" document.");
        return -1;
    }
    int32_t active = -1;
    try {
        const DXML::Node& root = document.GetRoot();
        for (int i = 0; i < root.GetNodeCount(); ++i) {
            const DXML::Node& entry = root.GetNode(i);
            if (!entry.IsName("profile"))
                continue;
            const int32_t index = entry.GetInt("index");
            if (!InRange(index)) {
                Game::ReportError(kProfiles, format("Profile index %1% outside 0..3 skipped.") % index);
                continue;
            }
            names_[index] = entry.GetString("name");
        }
        active = root.GetInt("active", -1);
    } catch (const std::exception& fault) {
        Game::ReportError(kProfiles, fault.what());
    }
    return InRange(active) ? active : -1;
}

void ProfileManager::SelectActive(int index)
{
    active_ = InRange(index) && !names_[index].empty() ? index : -1;
}

bool ProfileManager::Reload()
{
    SelectActive(LoadList());
    return active_ >= 0;
}

void ProfileManager::SaveList()
{
    if (active_ < 0)
        return;
    DXML::Document document;
    DXML::Node& root = document.CreateRoot("profiles", true);
    for (int i = 0; i < kMaxProfiles; ++i) {
        if (names_[i].empty())
            continue;
        DXML::Node& entry = root.AddNode("profile");
        entry.AddInt("index", i);
        entry.AddString("name", names_[i]);
    }
    root.AddInt("active", active_);
    const string path = ListPath();
    try {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path.c_str()).parent_path(), error);
        document.Save(path, DXML::SAVE_TEXT_UTF8);
    } catch (const std::exception& fault) {
        Game::ReportError(kProfiles, fault.what());
    }
}
