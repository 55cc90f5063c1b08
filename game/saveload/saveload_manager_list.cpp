// Finding and deleting saves in the list.
#include <algorithm>

#include "game/saveload/saveload_manager.h"

namespace Game::SaveLoad {
namespace {

bool IsCampaign(const SaveLoadInfo& save) { return save.kind != 0; }

}  // namespace

std::vector<SaveLoadInfo>::iterator SaveLoadManager::Find(const string& name, bool campaign)
{
    return std::find_if(saves_.begin(), saves_.end(), [&](const SaveLoadInfo& save) {
        return save.name == name && IsCampaign(save) == campaign;
    });
}

bool SaveLoadManager::Delete(const SaveLoadInfo& save)
{
    const auto found = Find(save.name, IsCampaign(save));
    if (found == saves_.end())
        return false;
    // The save's files stay where they are until the save writer, which
    // owns the save folders, is built.
    saves_.erase(found);
    return true;
}

}  // namespace Game::SaveLoad
