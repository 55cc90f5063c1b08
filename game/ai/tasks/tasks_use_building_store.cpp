// The stored form of a building use: the bare flags and the building.
#include "game/ai/tasks/tasks_use_building_task.h"

#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {
namespace {

// A bare key sets its flag; whatever it holds is skipped.
bool LoadFlag(xIo::xSdl::eReaderIterator& item, const char* key, bool& flag)
{
    if (!item.IsKey(key))
        return false;
    flag = true;
    item.Reader().SkipBlock(true);
    return true;
}

}  // namespace

bool UseBuildingTask::LoadOwnKey(xIo::xSdl::eReaderIterator& item)
{
    if (LoadFlag(item, "isrescue", isRescue_) || LoadFlag(item, "inbuilding", inBuilding_) ||
        LoadFlag(item, "isevacuation", isEvacuation_))
        return true;
    if (!item.IsKey("buildingid"))
        return false;
    // A building of a file read later is found once the whole save is read;
    // a save whose building is gone leaves the link empty: a warning, never
    // the end of the game.
    Utility::LoadEntityLink(item, params_.building, kNotFoundWhere, kNotFound);
    return true;
}

xEntity::eEntity* UseBuildingTask::Building() const { return params_.building.Get(); }

void UseBuildingTask::StoreOwnKeys(xIo::xSdl::eWriter& writer) const
{
    if (isRescue_)
        writer["isrescue"];
    if (inBuilding_)
        writer["inbuilding"];
    if (isEvacuation_)
        writer["isevacuation"];
    Utility::StoreEntity(writer, "buildingid", params_.building);
}

}  // namespace Game::AI
