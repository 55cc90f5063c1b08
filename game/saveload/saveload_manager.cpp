// The save list and the save loader.
#include "game/saveload/saveload_manager.h"

#include <algorithm>

#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"

namespace Game::SaveLoad {
namespace {

constexpr xDebug::eWhere kSaveLoadWhere{"SaveLoad/SaveLoadManager", 0};

}  // namespace

bool SaveLoadManager::HasSavesOfKind(int32_t kind) const
{
    return std::any_of(saves_.begin(), saves_.end(), [kind](const SaveLoadInfo& save) { return save.kind == kind; });
}

int SaveLoadManager::Load(const SaveLoadInfo& save)
{
    if (save.name.empty() || save.folder.empty()) {
        ReportError(kSaveLoadWhere, "Save \"" + save.name + "\" has no files to load");
        return 0;
    }
    const string folder = save.folder.back() == '/' ? save.folder : string(save.folder + "/");
    bool loaded = false;
    // A save's files come from the disk: a broken one is reported and the
    // scene it was loading is closed.
    OutsideData::Run(kSaveLoadWhere, folder.c_str(), [&] {
        xScene::eManager manager(kLoadMode);
        manager.MapFile(xIo::eResourceName(folder + "map.sav"));
        manager.MissionFile(xIo::eResourceName(folder + "mission.sav"));
        manager.StateFile(xIo::eResourceName(folder + "state.sav"));
        loaded = manager.Process();
    });
    if (!loaded || xScene::eScene::the == nullptr)
        return 0;
    xScene::eScene::the->Location(save.location);
    return 1;
}

}  // namespace Game::SaveLoad
