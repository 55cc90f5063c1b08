// The city-building spawner type.
#include "game/spawn/spawn_type_city_building.h"

#include "base/synced_math.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/spawn/internal/spawn_rix_pass.h"
#include "game/spawn/spawn_program_executor.h"
#include "game/utility/utility_browse.h"
#include "loombase/randomizer.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"

namespace Game {
namespace {

// Spawns one building for an owner: it draws an angle, turns the owner's forward direction by it,
// selects a kingdom, spawns the prototype at the given position and brings it to full health.
// HandleProperties fills in the settings that Spawn reads. Only a null owner returns before the
// random draw.
constexpr float kRadiansPerDegree = 0.017453292f;

}  // namespace

SpawnerTypeCityBuilding::SpawnerTypeCityBuilding() = default;

SpawnerTypeCityBuilding::~SpawnerTypeCityBuilding() = default;

void SpawnerTypeCityBuilding::HandleProperties()
{
    prerequisites.HandleProperties();
    HandleTag();
    HandleRaw(&Utility::GetRawBuildings);
    xRix::Param("Rand turn", randomTurn);
    HandleNationality();
    xRix::Param("Remoutness", remoteness);
}

xEntity::eEntity* SpawnerTypeCityBuilding::Spawn(xEntity::eEntity* owner, const Vec3& position)
{
    if (!owner)
        return nullptr;
    // Within (-turn, turn]: the draw is taken whether or not a kingdom fits.
    const float drawn = float(xRnd::randomizer->Next());
    // With a turn of 30, a draw of 0 gives 30 degrees, 8388608 gives 0 and 12582912 gives -15.
    const float degrees = randomTurn - drawn * randomTurn / 8388608.0f;
    const float angle = degrees * kRadiansPerDegree;
    const Vec3& forward = owner->Forward();
    const float c = xMath::Cos(angle);
    const float s = xMath::Sin(angle);
    // A plain rotation in x and y: forward (1, 0) turned by 90 degrees becomes (0, 1). The z is
    // set to 0, so the building stands level even when the owner's forward is tilted.
    const Vec3 direction(forward.x * c - forward.y * s, forward.x * s + forward.y * c, 0.0f);
    // The kingdom is selected before anything is spawned, so when none fits there is no building
    // to take away again.
    const KingdomDescriptor kingdom = SelectKingdom(owner, raw.Text());
    if (kingdom.tag.empty())
        return nullptr;
    xEntity::eEntity* building = xEntity::eSpawn(raw).Position(position).Direction(direction).DoSpawn();
    if (!building)
        return nullptr;
    // A building without this extender is still returned, just without the kingdom set.
    if (EntityNationality* nationality = Extender<EntityNationality>(building))
        nationality->SetKingdom(kingdom);
    Health* health = Extender<Health>(building);
    Building* extender = Extender<Building>(building);
    if (health && extender) {
        // It stands finished and whole at once.
        extender->Update();
        // The maximum is read after the first Update, so a value changed there is the one used;
        // the second Update then runs with the health already full.
        health->SetHealth(health->Value().max, false);
        extender->Update();
    }
    return building;
}

xEntity::eEntity* SpawnerTypeCityBuilding::SpawnAtDoor(xEntity::eEntity*) { return nullptr; }

std::unique_ptr<SpawnProgramExecutor> SpawnerTypeCityBuilding::CreateExecutor(const eTag&, xEntity::eEntity*,
                                                                              SpawnProgramCollectionBase*)
{
    // The city executor comes with the spawner extender.
    return nullptr;
}

}  // namespace Game
