// Writing a save beside the old one and putting it in its place, and
// deleting saves.
#include <string>

#include "base/event_value.h"
#include "game/campaigns/campaigns_current_campaign.h"
#include "game/gamestates/gamestates_application.h"
#include "game/saveload/internal/saveload_current_mode.h"
#include "game/saveload/internal/saveload_folders.h"
#include "game/saveload/saveload_manager.h"
#include "game/saveload/saveload_minimap_listener.h"
#include "game/stdlib/stdlib_report.h"
#include "io/repository.h"
#include "io/sdl_writer.h"
#include "io/system.h"
#include "platform/file_system.h"
#include "render/bitmap/bitmap.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_manager_flags.h"
#include "scene/scene/scene_state.h"

namespace Game::SaveLoad {
namespace {

using xInternal::DiskPath;
using xInternal::Join;
using xInternal::PathName;

constexpr xDebug::eWhere kStoreWhere{"SaveLoad/SaveLoadManager", 0};
// The store mode whose entity flags a saved game is written with.
constexpr uint32_t kSavedGameStoreMode = 8;
constexpr const char* kPlaceFiles[] = {"map.sav", "mission.sav", "state.sav", "info.sav"};

bool Exists(const string& disk) { return xPlatform::PathExists(xPlatform::ResolvePath(disk)); }

void RemoveTree(const string& disk)
{
    if (Exists(disk))
        xIo::xSystem::xPath::Delete(xIo::eFileName(disk), true);
}

// Every file of a save lies in the folder as a file.
bool Whole(const string& disk)
{
    for (const char* file : kPlaceFiles) {
        const string path = xPlatform::ResolvePath(Join(disk, file));
        if (!xPlatform::PathExists(path) || xPlatform::IsFolder(path) || xPlatform::IsLink(path))
            return false;
    }
    return true;
}

// The scene's three places and the record into the folder; whether all
// four files are there afterwards.
bool WriteSave(const string& folder, const SaveLoadInfo& record)
{
    bool stored = false;
    const uint32_t flags = xScene::state.storeFlags;
    {
        xScene::eManager manager(xScene::eManager::M_STORE);
        manager.MapFile(xIo::eResourceName(folder + "map.sav"));
        manager.MissionFile(xIo::eResourceName(folder + "mission.sav"));
        manager.StateFile(xIo::eResourceName(folder + "state.sav"));
        manager.Folder(record.origin.Path());
        xScene::state.storeFlags = xScene::eStoreFlags::Definition().GetFlags(kSavedGameStoreMode).Bits();
        stored = manager.Process();
    }
    xScene::state.storeFlags = flags;
    if (!stored)
        return false;
    {
        xIo::xSdl::eWriter writer(xIo::eResourceName(folder + "info.sav"));
        if (!writer.Opened())
            return false;
        record.Store(writer);
    }
    return Whole(DiskPath(folder));
}

// The written folder takes the place of the old one; the old one is gone
// only once the new one stands in its place.
bool Replace(const string& pendingDisk, const string& targetDisk)
{
    const string oldDisk = targetDisk.substr(0, targetDisk.size() - 1) + ".old/";
    RemoveTree(oldDisk);
    const bool hadOld = Exists(targetDisk);
    if (hadOld && !xIo::xSystem::Move(xIo::eFileName(targetDisk), xIo::eFileName(oldDisk)))
        return false;
    if (!xIo::xSystem::Move(xIo::eFileName(pendingDisk), xIo::eFileName(targetDisk))) {
        if (hadOld)
            xIo::xSystem::Move(xIo::eFileName(oldDisk), xIo::eFileName(targetDisk));
        return false;
    }
    RemoveTree(oldDisk);
    return true;
}

void RequestPicture(const string& folder)
{
    // A reused folder's old picture must not be shown for the new save.
    string picture = folder + "sshot.dds";
    xRender::xBitmap::RemoveBitmapFromCache(picture);
    eEventValue<const string> data(&picture);
    eEvent(SceneSaveMiniMapListener::kScreenshotRequest, &data).Send();
}

}  // namespace

bool SaveLoadManager::Save(const string& name, int32_t method)
{
    xScene::eScene* scene = xScene::eScene::the;
    // A manager that was given no save folder writes nothing anywhere.
    if (scene == nullptr || !scene->GameMode() || root_.empty())
        return false;
    const bool campaign = xInternal::CampaignMode();
    SaveLoadInfo record(campaign ? Application::Instance().GetCampaignsManager()->GetCurrentCampaignPtr() : nullptr);
    record.method = method;
    record.CaptureNow();
    record.name = name;
    record.origin = scene->Location();
    const auto found = Find(name, campaign);
    record.folder = found != saves_.end() ? found->folder : NewFolderName();
    // Only a save folder of the profile's is ever written.
    if (!xInternal::IsSaveFolderName(record.folder))
        return false;

    const string mode = PathName(ModeFolder(campaign));
    const string target = Join(mode, PathName(record.folder)) + "/";
    const string pending = Join(mode, PathName(record.folder) + ".new") + "/";
    const string rootDisk = DiskPath(PathName(root_));
    const string targetDisk = DiskPath(target);
    const string pendingDisk = DiskPath(pending);
    if (xInternal::LinkOnTheWay(rootDisk, targetDisk) || xInternal::LinkOnTheWay(rootDisk, pendingDisk)) {
        ReportError(kStoreWhere, "Save folder " + target + " is a link; not written");
        return false;
    }
    // What a save that did not end left beside the old one is not this save's.
    RemoveTree(pendingDisk);
    xIo::xSystem::xPath::Create(xIo::eFileName(pendingDisk));
    if (!WriteSave(pending, record) || !Replace(pendingDisk, targetDisk)) {
        RemoveTree(pendingDisk);
        ReportError(kStoreWhere, "Cannot save game " + name);
        return false;
    }
    xIo::xRepository::Unmount(xIo::xRepository::Name(xIo::eResourceName(target)));
    if (found != saves_.end())
        saves_.erase(found);
    saves_.push_back(record);
    RequestPicture(target);
    SetLastSaveName(campaign, name);
    return true;
}

bool SaveLoadManager::Delete(const SaveLoadInfo& info)
{
    const auto found = Find(info.name, info.campaign);
    if (found == saves_.end())
        return false;
    // Without a save folder the record has no files to remove.
    if (root_.empty()) {
        saves_.erase(found);
        return true;
    }
    if (!xInternal::IsSaveFolderName(found->folder))
        return false;
    const string folder = Join(PathName(ModeFolder(found->campaign)), PathName(found->folder)) + "/";
    const string disk = DiskPath(folder);
    if (xInternal::LinkOnTheWay(DiskPath(PathName(root_)), disk))
        return false;
    RemoveTree(disk);
    xIo::xRepository::Unmount(xIo::xRepository::Name(xIo::eResourceName(folder)));
    saves_.erase(found);
    return true;
}

bool SaveLoadManager::DeleteAll()
{
    while (!saves_.empty()) {
        const SaveLoadInfo last = saves_.back();
        if (!Delete(last))
            return false;
    }
    return true;
}

}  // namespace Game::SaveLoad
