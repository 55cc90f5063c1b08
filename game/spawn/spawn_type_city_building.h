#pragma once
// The city-building spawner type: buildings placed around a city building,
// turned at random about the owner's facing, finished at once.
//
//     Game::SpawnerTypeCityBuilding farms;
//     farms.raw = xEntity::xRaw::eId("farm");
//     farms.randomTurn = 30.0f;                  // within (-30, 30] degrees
//     xEntity::eEntity* farm = farms.Spawn(town, place);
#include <memory>

#include "game/game_api.h"
#include "game/spawn/spawn_program_prerequisites.h"
#include "game/spawn/spawn_type.h"
#include "game/spawn/spawn_type_mixins.h"

namespace Game {

class GAME_API SpawnerTypeCityBuilding : public SpawnTypeImp, public TaggedEntitySpawn, public NationalitySelectedSpawn {
public:
    SpawnerTypeCityBuilding();
    ~SpawnerTypeCityBuilding() override;

    // The prerequisites', "tag", "raw", "Rand turn", "Nationality",
    // "Remoutness".
    void HandleProperties() override;
    // A building of the selected kingdom at the position, facing the owner's
    // way turned by the random angle, built and whole at once; null when no
    // kingdom fits or the spawn failed.
    xEntity::eEntity* Spawn(xEntity::eEntity* owner, const Vec3& position) override;
    // None: buildings come through the place finder.
    xEntity::eEntity* SpawnAtDoor(xEntity::eEntity* owner) override;
    // A city executor.
    std::unique_ptr<SpawnProgramExecutor> CreateExecutor(const eTag& programId, xEntity::eEntity* owner,
                                                         SpawnProgramCollectionBase* collection) override;
    bool CanSpawn(const xEntity::eEntity* owner) const override { return prerequisites.CheckAll(owner); }

    // Degrees; also the turn of the place request.
    float randomTurn = 0.0f;
    // The clearance distance of the place request.
    float remoteness = 8.0f;
    SpawnProgramPrerequsityCollection prerequisites;
};

}  // namespace Game
