// The executors' shared run: links, the program's kind and ceiling, and the
// block of the spawned entities.
#include "game/spawn/internal/spawn_run_executor.h"

#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::Internal {

// Ties a spawner to its program and to the entities it has spawned, and answers the counts from
// these links. Init sets the owner and the collection, and the queries then go through the program
// link, giving 0 or an empty id when it is null. Loaded ids wait in loaded_ until TakeLoaded moves
// their entities into spawned_, which AliveCount and Spawned do before they read it. StoreSpawned
// is const and cannot move them, so it writes both lists.
SpawnRunExecutor::SpawnRunExecutor() = default;

// The members not named here start from their defaults, which gives the copy a fresh run; a new
// member that the copy should carry has to be added to the list.
SpawnRunExecutor::SpawnRunExecutor(const SpawnRunExecutor& other)
    : SpawnProgramExecutor(other), owner_(other.owner_), collection_(other.collection_)
{
}

SpawnRunExecutor::~SpawnRunExecutor() = default;

void SpawnRunExecutor::Init(const eTag& programId, xEntity::eEntity* owner, SpawnProgramCollectionBase* collection)
{
    SpawnProgramExecutor::Init(programId, owner, collection);
    owner_ = owner;
    collection_ = collection;
    // Comes after collection_ is set, because Find searches that member.
    program_ = Find(programId);
}

SpawnProgram* SpawnRunExecutor::Find(const eTag& id) const
{
    return collection_ ? collection_->Find(id.str()) : nullptr;
}

int SpawnRunExecutor::AliveCount()
{
    TakeLoaded();
    spawned_.RemoveNulls();
    return int(spawned_.entities.size());
}

xEntity::xRaw::eId SpawnRunExecutor::SpawnedRawId() const
{
    const SpawnProgram* program = program_.Get();
    return program ? program->SpawnedRawId() : xEntity::xRaw::eId();
}

// Unlike AliveCount this does not drop null entries, so a caller must expect them. The reference
// is to the list itself and shows later changes.
const std::vector<xEntity::eEntity*>& SpawnRunExecutor::Spawned()
{
    TakeLoaded();
    return spawned_.entities;
}

int SpawnRunExecutor::MaxCount() const
{
    const SpawnProgram* program = program_.Get();
    return program ? program->maxCount : 0;
}

void SpawnRunExecutor::StoreSpawned(xIo::xSdl::eWriter& writer) const
{
    const xIo::xSdl::eWriter::eBlock outer(writer, "spawned_entities");
    const xIo::xSdl::eWriter::eBlock inner(writer, "smart_cont");
    // Both loops write the same key, so LoadSpawned reads the two kinds alike.
    for (const xEntity::eEntity* entity : spawned_.entities)
        Utility::StoreEntity(writer, "entity_id", entity);
    // Stored as read while they wait, so that a store within the load keeps them.
    for (const Utility::EntityLink& link : loaded_.Links())
        Utility::StoreEntity(writer, "entity_id", link);
}

void SpawnRunExecutor::LoadSpawned(xIo::xSdl::eReader& reader)
{
    std::vector<int> ids;
    for (auto block = reader.begin(); block != reader.end(); ++block) {
        if (!block.IsKey("smart_cont")) {
            SkipItem(block);
            continue;
        }
        xIo::xSdl::eReader& inner = block.Reader();
        for (auto item = inner.begin(); item != inner.end(); ++item) {
            if (!item.IsKey("entity_id")) {
                SkipItem(item);
                continue;
            }
            int id = -1;
            item >> id;
            ids.push_back(id);
        }
    }
    // The crowd is stored after its spawner, so its links wait for the
    // whole load.
    loaded_.Link(ids);
    TakeLoaded();
}

void SpawnRunExecutor::TakeLoaded()
{
    loaded_.Take([this](xEntity::eEntity* entity) {
        // A link that found no entity comes as null and is left out.
        if (entity)
            spawned_.entities.push_back(entity);
    });
}

}  // namespace Game::Internal
