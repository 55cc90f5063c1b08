// The collections of spawn programs.
#include "game/spawn/spawn_program_collection.h"

#include "base/event.h"
#include "rix/vector_info.h"

namespace Game {

// Lets the property system list, name, create and find spawn programs by their id, and announces
// when the mission's programs have been loaded. Names pass through eTag on the way in, so a lookup
// compares tags and not raw text.
SpawnProgramCollectionBase::SpawnProgramCollectionBase()
{
    VectorInfo().Set(xRix::eVectorInfo::eLevels | xRix::eVectorInfo::eNamed | xRix::eVectorInfo::eAdd |
                     xRix::eVectorInfo::eRename | xRix::eVectorInfo::eDelete | xRix::eVectorInfo::eCapability);
}

SpawnProgramCollectionBase::~SpawnProgramCollectionBase() = default;

void SpawnProgramCollectionBase::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = static_cast<const SpawnProgram*>(item)->id.str();
}

bool SpawnProgramCollectionBase::Item_Name(xRix::eServer* item, const string& name) const
{
    static_cast<SpawnProgram*>(item)->id = eTag(name.c_str());
    return true;
}

xRix::eServer* SpawnProgramCollectionBase::Item_New(const string& name) { return new SpawnProgram(eTag(name.c_str())); }

int SpawnProgramCollectionBase::Item_Find(const string& name) const
{
    const eTag id(name.c_str());
    // Renaming does not check for a duplicate id; when two programs share one, the lower index
    // wins.
    for (int index = 0; index < Size(); ++index)
        if (At(index)->id == id)
            return index;
    return -1;
}

SpawnProgram* SpawnProgramCollectionBase::CreateItem(const string& name)
{
    // The cast holds because Item_New makes nothing but SpawnProgram objects.
    return static_cast<SpawnProgram*>(Item_Create(name));
}

int SpawnProgramCollection::RixFlags() const { return xScene::ERF_Scene | xScene::ERF_Store; }

void SpawnProgramCollection::LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace place)
{
    xScene::eExtender::LoadFrom(reader, place);
    // Sent after the read, so that executors looking their ids up again find the loaded programs.
    eEvent(kProgramsLoaded).Send();
}

}  // namespace Game
