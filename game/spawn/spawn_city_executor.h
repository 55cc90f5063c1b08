#pragma once
// The executor of buildings placed around a city building
// ("CitySpawnProgramExecutor"): while the program's prerequisites hold the
// time runs, and every spawn time, below the max count alive, it asks the
// building spawn place finder for the program's random count of places;
// each place found later spawns one building, while the count alive is
// still below the max count. An owner without a death extender never
// spawns.
//
//     Game::CitySpawnProgramExecutor city;
//     city.Init(eTag("farms"), castle, collection);
//     city.Quant(castle);                   // the requests once they are due
#include "base/event.h"
#include "game/game_api.h"
#include "game/spawn/internal/spawn_run_executor.h"
#include "game/spawn/spawn_building_place_finder.h"

namespace Game {

class GAME_API CitySpawnProgramExecutor : public Internal::SpawnRunExecutor,
                                          public eEventable,
                                          public BuildingSpawnPlaceFinderCallbackInterface {
public:
    static constexpr const char* kClassName = "CitySpawnProgramExecutor";

    CitySpawnProgramExecutor();
    CitySpawnProgramExecutor(const CitySpawnProgramExecutor& other);
    ~CitySpawnProgramExecutor() override;

    // "spawned_entities"; the program of the id looked up again.
    void Load(xIo::xSdl::eReader& reader) override;
    void Store(xIo::xSdl::eWriter& writer) const override;
    // Same id, owner, program and collection.
    SpawnProgramExecutor* Clone() const override;

    void Quant(xEntity::eEntity* owner) override;
    const char* ClassName() const override { return kClassName; }

    // A place found: one building there, below the max count.
    void OnPlaceFound(const xEntity::xRaw::eId& raw, const Vec3& position) override;
};

}  // namespace Game
