// The lair executor: its waves, its last group, its relinking after the
// mission's programs were loaded again, and its stored keys.
#include "game/spawn/spawn_lair_executor.h"

#include <algorithm>

#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/internal/spawn_idle_count.h"
#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_stored_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"

namespace Game {

LairSpawnProgramExecutor::LairSpawnProgramExecutor() { SetHandler(SpawnProgramCollectionBase::kProgramsLoaded); }

// The event base is built afresh instead of copied, so the copy has to subscribe for itself;
// without this a clone would keep its old program after a reload.
LairSpawnProgramExecutor::LairSpawnProgramExecutor(const LairSpawnProgramExecutor& other)
    : SpawnRunExecutor(other), eEventable()
{
    SetHandler(SpawnProgramCollectionBase::kProgramsLoaded);
}

LairSpawnProgramExecutor::~LairSpawnProgramExecutor() = default;

SpawnProgramExecutor* LairSpawnProgramExecutor::Clone() const { return new LairSpawnProgramExecutor(*this); }

void LairSpawnProgramExecutor::Init(const eTag& programId, xEntity::eEntity* owner,
                                    SpawnProgramCollectionBase* collection)
{
    SpawnRunExecutor::Init(programId, owner, collection);
    firstExecute_ = true;
}

// A false from QuantCounting means that a wave is due. Wave uses the program without a null check,
// so it may only be reached with one linked.
void LairSpawnProgramExecutor::Quant(xEntity::eEntity* owner)
{
    // The wave starts its time from 0: the quant's own is not added.
    if (!QuantCounting(owner))
        Wave(owner, program_.Get());
}

bool LairSpawnProgramExecutor::QuantCounting(xEntity::eEntity* owner)
{
    return QuantCounting(owner, eQuantImpl::delta, xEntity::eExtenders::ChangeStamp());
}

void LairSpawnProgramExecutor::Wave(xEntity::eEntity* owner, SpawnProgram* program)
{
    elapsed_ = 0.0f;
    firstExecute_ = false;
    TakeLoaded();
    std::vector<xEntity::eEntity*>& spawned = spawned_.entities;
    // Empty entries and souls are dropped before anything is counted, so that the dead free their
    // places under the program's maximum.
    std::erase_if(spawned, [](const xEntity::eEntity* entity) { return !entity || UnitDeath::IsSoul(entity); });
    int low = 0;
    int high = 0;
    int count = 0;
    program->GetCount(low, high, count);
    const bool guild = Extender<Building>(owner) != nullptr;
    for (int i = 0; i < count; ++i) {
        // Both conditions are asked again before each unit, as the group grows inside the loop.
        // With 3 left in the group, a maxCount of 5 and a count of 4, two units come out and the
        // third pass ends the wave.
        if (int(spawned.size()) >= program->maxCount || !program->CanSpawn(owner))
            break;
        xEntity::eEntity* entity = program->SpawnForLair(owner);
        // A failed spawn uses up one of the wave's tries and is not made good.
        if (!entity)
            continue;
        spawned.push_back(entity);
        if (guild && Extender<Unit>(entity))
            Unit::SetOwnerBuilding(entity, owner);
    }
}

// Goes straight to the program: the elapsed time, the first-execute flag and the group kept here
// are left alone, and without a program nothing happens.
void LairSpawnProgramExecutor::ForceSpawn(xEntity::eEntity* owner)
{
    if (SpawnProgram* program = program_.Get())
        program->PostSpawnAll(owner);
}

void LairSpawnProgramExecutor::HandleEvent(eEvent& event)
{
    if (event != SpawnProgramCollectionBase::kProgramsLoaded)
        return;
    SpawnProgram* found = Find(programId_);
    // If the id still leads to the same program, the running time is kept. Otherwise the count
    // starts again from 0 with the new one, and the first-execute flag is cleared so that the
    // reload does not pass for a fresh start.
    if (found == program_.Get())
        return;
    elapsed_ = 0.0f;
    firstExecute_ = false;
    program_ = found;
}

void LairSpawnProgramExecutor::Store(xIo::xSdl::eWriter& writer) const
{
    StoreSpawned(writer);
    writer["first_execute"] << firstExecute_;
}

void LairSpawnProgramExecutor::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("spawned_entities")) {
            LoadSpawned(item.Reader());
        } else if (item.IsKey("first_execute")) {
            item >> firstExecute_;
        } else if (item.IsKey("spawner_prog_id")) {
            string id;
            item >> id;
            // The id is kept whatever Find returns, because HandleEvent looks it up again once the
            // programs are loaded.
            programId_ = eTag(id);
            program_ = Find(programId_);
        } else if (item.IsKey("spawner")) {
            // Read and checked; the owner is the extender's entity.
            Utility::LoadEntity(item, kClassName, "spawner");
        } else {
            // An unknown key is passed over, and reading goes on with the next item.
            SkipItem(item);
        }
    }
}

}  // namespace Game
