// The city executor: its requests for places, the buildings spawned at the
// places found, and its stored keys.
#include "game/spawn/spawn_city_executor.h"

#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/spawn/spawn_program.h"
#include "game/spawn/spawn_type_city_building.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"

namespace Game {

CitySpawnProgramExecutor::CitySpawnProgramExecutor() = default;

// Neither event subscriptions nor waiting requests are copied: both bases start fresh, so places
// already asked for are still told to the original alone.
CitySpawnProgramExecutor::CitySpawnProgramExecutor(const CitySpawnProgramExecutor& other)
    : SpawnRunExecutor(other), eEventable(), BuildingSpawnPlaceFinderCallbackInterface()
{
}

CitySpawnProgramExecutor::~CitySpawnProgramExecutor() = default;

SpawnProgramExecutor* CitySpawnProgramExecutor::Clone() const { return new CitySpawnProgramExecutor(*this); }

void CitySpawnProgramExecutor::Quant(xEntity::eEntity* owner)
{
    // Kept for OnPlaceFound, which is given no owner and may run quants later.
    if (owner != owner_.Get())
        owner_ = owner;
    SpawnProgram* program = program_.Get();
    if (!owner || !IsAlive(owner) || !program)
        return;
    // A return here leaves elapsed_ as it is, so the wait pauses and later goes on from where it
    // stood.
    if (!program->CanSpawn(owner))
        return;
    elapsed_ += eQuantImpl::delta;
    if (elapsed_ < program->spawnTime)
        return;
    // Reset before the count is checked, so a full city waits a whole spawn time again before it
    // asks. The overshoot is dropped: with a spawn time of 10, 10.03 becomes 0, not 0.03.
    elapsed_ = 0.0f;
    if (AliveCount() >= MaxCount())
        return;
    int low = 0;
    int high = 0;
    int count = 0;
    program->GetCount(low, high, count);
    const SpawnerTypeCityBuilding* type = program->BuildingType();
    BuildingSpawnPlaceFinder* finder = BuildingSpawnPlaceFinder::Get();
    if (!type || !finder)
        return;
    const xEntity::xRaw::eId raw = SpawnedRawId();
    const KingdomDescriptor& kingdom = EntityKingdomDescriptor(owner);
    // Requests may outnumber the free room: with a maximum of 5, 4 alive and a count of 3, three
    // go out, and the check in OnPlaceFound turns away those that come once the city is full.
    for (int i = 0; i < count; ++i)
        finder->RequestPlace(raw, owner->Position(), type->remoteness, this, kingdom, false, type->randomTurn);
}

void CitySpawnProgramExecutor::OnPlaceFound(const xEntity::xRaw::eId&, const Vec3& position)
{
    xEntity::eEntity* owner = owner_.Get();
    SpawnProgram* program = program_.Get();
    if (!owner || !program || AliveCount() >= MaxCount())
        return;
    if (xEntity::eEntity* entity = program->SpawnForCity(owner, position))
        spawned_.entities.push_back(entity);
}

void CitySpawnProgramExecutor::Store(xIo::xSdl::eWriter& writer) const { StoreSpawned(writer); }

void CitySpawnProgramExecutor::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("spawned_entities"))
            LoadSpawned(item.Reader());
        else
            SkipItem(item);
    }
    // The loop reads no program id, so the lookup uses the one already held.
    program_ = Find(programId_);
}

}  // namespace Game
