#pragma once
// What a spawn program produces, how often and how many: a spawner type
// ("units" or "buildings") with its own settings, a count range per wave, a
// period, a ceiling on the living products and the gold each one carries.
//
//     Game::SpawnProgramData data;
//     data.SetSpawnType(0);                       // "units"
//     data.SetCountText("2 5");
//     int low, high, drawn;
//     data.GetCount(low, high, drawn);            // 2, 5 and 3..5
#include <array>
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "rix/server.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class SpawnProgramCollectionBase;
class SpawnProgramExecutor;
class SpawnTypeImp;
class SpawnerTypeUnit;
class SpawnerTypeCityBuilding;

class GAME_API SpawnProgramData : public xRix::eServer {
public:
    static constexpr int kTypes = 3;
    enum TypeIndex : int32_t { kUnits = 0, kBuildings = 1 };

    SpawnProgramData();
    ~SpawnProgramData() override;
    SpawnProgramData(const SpawnProgramData&) = delete;
    SpawnProgramData& operator=(const SpawnProgramData&) = delete;

    const char* RIX_Name() const override { return "spawn_programm_data"; }
    // HandleProperties.
    void RIX_Handle() override;
    // "spawn type" and the current type's properties, "gold", "count",
    // "spawn time", "max count", "First wave".
    void HandleProperties();

    // The current type's executor; null without a current type.
    virtual std::unique_ptr<SpawnProgramExecutor> CreateExecutor(const eTag& programId, xEntity::eEntity* owner,
                                                                 SpawnProgramCollectionBase* collection);
    // The current type's prerequisites; false without a type.
    virtual bool CanSpawn(const xEntity::eEntity* owner) const;

    // The bounds as stored, and one count drawn between them (the smaller
    // bound is drawn only when both are equal).
    void GetCount(int& outMin, int& outMax, int& outRandom) const;
    // The current type's raw id; empty without one.
    xEntity::xRaw::eId SpawnedRawId() const;
    bool HasPostSpawn() const;
    // max count products at once.
    void PostSpawnAll(xEntity::eEntity* owner);
    // One product at the owner's door carrying at least the program's gold.
    xEntity::eEntity* SpawnForLair(xEntity::eEntity* owner);
    // One product at the place, its treasures the program's gold.
    xEntity::eEntity* SpawnForCity(xEntity::eEntity* owner, const Vec3& place);

    // The type at the spawn-type index, or null.
    SpawnTypeImp* CurrentType() const;
    SpawnerTypeUnit* UnitType() const;
    SpawnerTypeCityBuilding* BuildingType() const;
    int32_t SpawnType() const { return spawnType_; }
    void SetSpawnType(int32_t index) { spawnType_ = index; }
    // The text, its bounds parsed again (an empty text keeps them).
    void SetCountText(const string& text);
    const string& CountText() const { return countText_; }
    int32_t CountMin() const { return countMin_; }
    int32_t CountMax() const { return countMax_; }

    // "units" 0, "buildings" 1; -1 for another name.
    static int32_t TypeIndexOf(const string& name);
    // The name of the index; empty outside the table.
    static const char* TypeName(int32_t index);

    bool firstWave = false;
    float gold = 0.0f;
    float spawnTime = 1.0f;
    int32_t maxCount = 16;

private:
    void ParseCount();

    string countText_;
    int32_t countMin_ = 0;
    int32_t countMax_ = 0;
    std::array<std::unique_ptr<SpawnTypeImp>, kTypes> types_;
    int32_t spawnType_ = kUnits;
};

}  // namespace Game
