#pragma once
// The building conditions: what a construction checks before it may go on
// (enough room, a required building, ...). Each kind of condition appends
// a record of its name and creator at start-up; the first record appended
// is the head of the list, and a construction check creates its
// conditions by name.
//
//     static Game::BuildingConditionRecord near("near_water", &MakeNearWater);
//     std::unique_ptr<Game::BuildingCondition> c = Game::CreateBuildingCondition("near_water");
//     c->Check(pattern, north, Game::BuildingCondition::kIgnoreFog);
#include <cstdint>
#include <memory>

#include "base/string.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Game {

struct KingdomDescriptor;

class GAME_API BuildingCondition {
public:
    // Flag bit of Check: the fog of war does not matter, and neither does
    // the builder's purse (spawners and place finders check this way).
    static constexpr uint32_t kIgnoreFog = 1;

    virtual ~BuildingCondition();
    // Whether the building may be built where it stands, for the kingdom.
    virtual bool Check(const xEntity::eEntity* building, const KingdomDescriptor& kingdom, uint32_t flags) const = 0;
    virtual const char* Name() const = 0;
};

struct GAME_API BuildingConditionRecord {
    using Creator = BuildingCondition* (*)();
    // Appends the record to the list.
    BuildingConditionRecord(const char* name, Creator create);

    const char* name;
    Creator create;
    BuildingConditionRecord* next = nullptr;
};

// The first record appended; null while there is none.
GAME_API const BuildingConditionRecord* BuildingConditions();
// A new condition of the first record of the name; null when none has it.
GAME_API std::unique_ptr<BuildingCondition> CreateBuildingCondition(const string& name);

}  // namespace Game
