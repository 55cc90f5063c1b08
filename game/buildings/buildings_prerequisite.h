#pragma once
// Prerequisites: what a kingdom must own before something becomes
// available (buildings of kinds at levels, members of a guild), and the
// records in which a prerequisite reports itself to the interface's hints.
//
//     Game::PrerequsityDataArray hints;
//     prerequisite.CollectData(true, hints, house);
//     for (uint32_t i = 0; i < hints.count; ++i) Show(hints.records[i]);
#include <array>
#include <cstdint>

#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"

namespace xEntity {
class eEntity;
}

namespace Game {

// One record for the hints. Kinds: 0 money, 1 money coloured by satisfied,
// 2 a building with its level, 3 a named item, 4 heroes, 5 a quest, 6 a
// member limit.
struct GAME_API PrerequsityData {
    enum Kind : uint32_t { kMoney = 0, kPayable = 1, kBuilding = 2, kItem = 3, kHeroes = 4, kQuest = 5, kMembers = 6 };
    uint32_t kind = kMoney;
    float value = 0.0f;
    string name;
    bool satisfied = false;
};

// A count and room for 16 records.
struct GAME_API PrerequsityDataArray {
    static constexpr uint32_t kCapacity = 16;
    static constexpr const char* kFull = "Prerequisite data is full: a record is dropped";
    static constexpr xDebug::eWhere kFullWhere{"Buildings/Prerequisite", 0};
    // Appends the record; a 17th is refused with a warning (false).
    bool Append(const PrerequsityData& record);
    bool Full() const { return count >= kCapacity; }

    uint32_t count = 0;
    std::array<PrerequsityData, kCapacity> records{};
};

class GAME_API Prerequesity : public Utility::ISDLSerialized {
public:
    ~Prerequesity() override;
    // The editable fields for the editor's page.
    virtual void RIX_Handle() = 0;
    // True for every kind here.
    virtual bool IsValid() const { return true; }
    virtual bool IsSatisfied(bool flag, const xEntity::eEntity* entity) const = 0;
    // Appends the prerequisite's records.
    virtual void CollectData(bool flag, PrerequsityDataArray& array, const xEntity::eEntity* entity) const = 0;
    // False when it can never be met in this mission.
    virtual bool IsAchievable(bool flag) const = 0;
};

}  // namespace Game
