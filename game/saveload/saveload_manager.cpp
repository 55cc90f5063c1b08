// The save list: the folders, the scan, finding, loading and the last saves.
#include "game/saveload/saveload_manager.h"

#include <algorithm>

#include "base/console.h"
#include "base/set.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/extenders/extenders_extender.h"
#include "game/gamestates/gamestates_application.h"
#include "game/gui/gui_window_settings.h"
#include "game/saveload/internal/saveload_current_mode.h"
#include "game/saveload/internal/saveload_folders.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "io/system.h"
#include "platform/file_system.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"

namespace Game::SaveLoad {
namespace {

using xInternal::DiskPath;
using xInternal::Join;
using xInternal::PathName;

constexpr xDebug::eWhere kManagerWhere{"SaveLoad/SaveLoadManager", 0};
constexpr size_t kReservedSaves = 100;
// The folder type the files of a save being loaded are mounted with.
constexpr int kSaveFolderType = 7;

// The single one stands for the value the save windows read.
xSet::eSet<string> lastSingleSave("lastSingleSaveName", xSet::eOver(), Ui::WindowSettings::lastSingleSaveName);
// Both settings are global to the program, not members: all managers share them, so reading
// another profile's block replaces the names for everyone.
xSet::eSet<string> lastCampaignSave("lastCampaignSaveName");

xSet::eSet<string>& LastSaveSetting(bool campaign) { return campaign ? lastCampaignSave : lastSingleSave; }

}  // namespace

bool xInternal::CampaignMode()
{
    // Without a campaigns manager the mode is single. Save, Load and NewFolderName ask this at
    // each call, so the folder they use follows the campaign current at that moment.
    CampaignsManager* campaigns = Application::Instance().GetCampaignsManager();
    return campaigns && campaigns->GetCurrentCampaignPtr() != nullptr;
}

const string& SaveLoadManager::LastSaveName(bool campaign) { return LastSaveSetting(campaign).Value(); }

void SaveLoadManager::SetLastSaveName(bool campaign, const string& name)
{
    xSet::eSet<string>& setting = LastSaveSetting(campaign);
    // An equal name returns before OnChanged, so listeners hear of real changes only.
    if (setting.Value() == name)
        return;
    setting = name;
    setting.OnChanged();
}

SaveLoadManager::SaveLoadManager() { saves_.reserve(kReservedSaves); }

void SaveLoadManager::Init(const string& root)
{
    root_ = root;
    // The backslash stays in the stored name and is turned by PathName at each use: root
    // "@/profiles/2/saves" gives "@/profiles/2/saves/singles\", used in paths as
    // "@/profiles/2/saves/singles/".
    singlesFolder_ = Join(root, "singles\\");
    campaignsFolder_ = Join(root, "campaigns\\");
    // Refresh only appends, so the list has to be emptied first or the former root's saves would
    // stay in it. The three folder names must be set by then, since the scan reads them.
    saves_.clear();
    Refresh();
}

void SaveLoadManager::Refresh()
{
    xIo::xSystem::xPath::Create(xIo::eFileName(DiskPath(root_)));
    ScanFolder(singlesFolder_);
    ScanFolder(campaignsFolder_);
}

void SaveLoadManager::ScanFolder(const string& folder)
{
    // Root and folder go through the same PathName and DiskPath steps because LinkOnTheWay
    // compares them as text; a folder that does not begin with the root counts as a link and is
    // not scanned.
    const string disk = DiskPath(PathName(folder));
    if (xInternal::LinkOnTheWay(DiskPath(PathName(root_)), disk))
        return;
    // Names are gathered first and the saves read afterwards, so the directory search is finished
    // before any "info.sav" is opened.
    strings names;
    for (xIo::xSystem::eSearch search(disk, "*.*"); search.Valid(); search.Next()) {
        // Only the save folders themselves: no file, no link, no other name.
        if (!search.IsSubfolder() || search.IsLink() || !xInternal::IsSaveFolderName(search.Name()))
            continue;
        const string name = search.Name();
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    saves_.reserve(saves_.size() + names.size());
    for (const string& name : names) {
        // The path uses the lower-cased name, "Save3" giving "save3/info.sav", while the record
        // keeps the name as the search spelt it. ResolvePath then finds the file on a disk that
        // minds case.
        const string info = Join(Join(PathName(folder), PathName(name)), "info.sav");
        if (!xPlatform::PathExists(xPlatform::ResolvePath(DiskPath(info)))) {
            xConsole::eWriter(3) << "Save info " << name << " not found" << xConsole::endl;
            continue;
        }
        // A fresh record for each folder, so no field of the previous save carries over.
        SaveLoadInfo record;
        const bool read = OutsideData::Run(kManagerWhere, info.c_str(), [&] {
            xIo::xSdl::eReader reader;
            if (reader.Open(xIo::eFileName(DiskPath(info)), xIo::xSdl::eReader::optional))
                record.Load(reader);
        });
        // A save whose reading failed is left out and the scan goes on with the next folder.
        if (!read)
            continue;
        // Set after the reading, so the folder found on disk wins over whatever the record holds.
        record.folder = name;
        saves_.push_back(record);
    }
}

bool SaveLoadManager::HasSaves(bool campaign) const
{
    return std::any_of(saves_.begin(), saves_.end(),
                       [campaign](const SaveLoadInfo& save) { return save.campaign == campaign; });
}

std::vector<SaveLoadInfo>::iterator SaveLoadManager::Find(const string& name, bool campaign)
{
    // The mode is part of the key: a single and a campaign save may share a name. The iterator is
    // good only until the list next changes, as Save, Delete and Refresh can do.
    return std::find_if(saves_.begin(), saves_.end(), [&](const SaveLoadInfo& save) {
        return save.name == name && save.campaign == campaign;
    });
}

bool SaveLoadManager::Load(const SaveLoadInfo& info)
{
    const bool campaign = xInternal::CampaignMode();
    // The folder is taken from the record passed in, not from the listed one, so its form is
    // checked before it becomes part of a path.
    if (Find(info.name, info.campaign) == saves_.end() || !xInternal::IsSaveFolderName(info.folder))
        return false;
    // The closing "/" matters, as the file names are appended to this text directly.
    const string files = Join(PathName(ModeFolder(campaign)), PathName(info.folder)) + "/";
    // Set only by the last step of the lambda, so it stays false when the loading breaks off
    // before that.
    bool loaded = false;
    // A save's files come from the disk: a broken one is reported and the
    // scene it was loading is closed.
    OutsideData::Run(kManagerWhere, files.c_str(), [&] {
        const xIo::eResourceName saved = xIo::xRepository::Name(xIo::eResourceName(files));
        // Mounted before the scene manager is given the resource names that lie in this folder.
        xIo::xRepository::Mount(xIo::xRepository::File(saved), saved, kSaveFolderType);
        xScene::eManager manager(xScene::eManager::M_LOAD | xScene::eManager::M_CLOSE_FIRST |
                                 xScene::eManager::M_GAME_MODE);
        manager.MapFile(xIo::eResourceName(files + "map.sav"));
        manager.MissionFile(xIo::eResourceName(files + "mission.sav"));
        manager.StateFile(xIo::eResourceName(files + "state.sav"));
        manager.Folder(info.origin.Path());
        manager.Prepare();
        // The location is set between Prepare and Process, and only if a scene exists by then.
        if (xScene::eScene::the)
            xScene::eScene::the->Location(info.origin);
        loaded = manager.Process();
    });
    return loaded && xScene::eScene::the != nullptr;
}

string SaveLoadManager::NewFolderName() const
{
    const string& mode = ModeFolder(xInternal::CampaignMode());
    // Takes the lowest free number by looking at the disk, not at the list: with "info.sav" in
    // Save0 and Save2 the result is "Save1". A folder left without "info.sav" counts as free and
    // is used again.
    for (int n = 0;; ++n) {
        const string name = "Save" + std::to_string(n);
        const string info = Join(Join(PathName(mode), PathName(name)), "info.sav");
        if (!xPlatform::PathExists(xPlatform::ResolvePath(DiskPath(info))))
            return name;
    }
}

void SaveLoadManager::StoreLastSaves(xIo::xSdl::eWriter& writer) const
{
    writer["single"] << LastSaveName(false);
    writer["campaign"] << LastSaveName(true);
}

void SaveLoadManager::LoadLastSaves(xIo::xSdl::eReader& reader)
{
    for (auto it = reader.begin(); it != reader.end(); ++it) {
        const bool single = it.IsKey("single");
        if (!single && !it.IsKey("campaign")) {
            // The value of an unknown key still has to be consumed, so that the iterator stands at
            // the next entry.
            SkipItem(it);
            continue;
        }
        string name;
        it >> name;
        // A name longer than kMaxText is dropped and the setting keeps its former value.
        if (name.size() <= SaveLoadInfo::kMaxText)
            SetLastSaveName(!single, name);
    }
}

}  // namespace Game::SaveLoad
