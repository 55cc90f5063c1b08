#pragma once
// The construction conditions a building pattern must meet where it stands,
// in the order they are listed and asked: out of the prohibited zones, free
// of other kingdoms' units, clear of other buildings and of sewers (both by
// the placed building's area widened by "vhBuildingsDistance"), paid for,
// out of the fog, and inside (or away from) the special zones named
// "<name>@<target>".
//
//     Game::RegisterBuildingConditions();   // once, at load time
//     auto units = Game::CreateBuildingCondition("FreeFromUnits");
//     units->Check(pattern, north, 0);      // false while a foe stands there
#include "game/buildings/buildings_conditions.h"

namespace xHelper {
class eZone;
}

namespace Game {

struct GAME_API BuildingCondition_AllowedZone : BuildingCondition {
    bool Check(const xEntity::eEntity* building, const KingdomDescriptor& kingdom, uint32_t flags) const override;
    const char* Name() const override { return "AllowedZone"; }
};
struct GAME_API BuildingCondition_FreeFromUnits : BuildingCondition {
    bool Check(const xEntity::eEntity* building, const KingdomDescriptor& kingdom, uint32_t flags) const override;
    const char* Name() const override { return "FreeFromUnits"; }
};
struct GAME_API BuildingCondition_FreeFromOtherBuilding : BuildingCondition {
    bool Check(const xEntity::eEntity* building, const KingdomDescriptor& kingdom, uint32_t flags) const override;
    const char* Name() const override { return "FreeFromOtherBuilding"; }
};
struct GAME_API BuildingCondition_FreeFromSewers : BuildingCondition {
    bool Check(const xEntity::eEntity* building, const KingdomDescriptor& kingdom, uint32_t flags) const override;
    const char* Name() const override { return "FreeFromSewers"; }
};
// Always met.
struct GAME_API BuildingCondition_FreeFromBigObjects : BuildingCondition {
    bool Check(const xEntity::eEntity* building, const KingdomDescriptor& kingdom, uint32_t flags) const override;
    const char* Name() const override { return "FreeFromBigObjects"; }
};
// The given kingdom can pay the building constructor's cost; met with the
// fog flag, which spawners and place finders check with.
struct GAME_API BuildingCondition_EnoughtMoney : BuildingCondition {
    bool Check(const xEntity::eEntity* building, const KingdomDescriptor& kingdom, uint32_t flags) const override;
    const char* Name() const override { return "EnoughtMoney"; }
};
struct GAME_API BuildingCondition_FogOfWar : BuildingCondition {
    bool Check(const xEntity::eEntity* building, const KingdomDescriptor& kingdom, uint32_t flags) const override;
    const char* Name() const override { return "FogOfWar"; }
};
struct GAME_API BuildingCondition_CheckSpecialZone : BuildingCondition {
    bool Check(const xEntity::eEntity* building, const KingdomDescriptor& kingdom, uint32_t flags) const override;
    const char* Name() const override { return "CheckSpecialZone"; }
};

// Appends the eight records, in their order, once; registers the entity
// flag "need_special_zone" and the conditions' settings.
GAME_API void RegisterBuildingConditions();
// The entity flag "need_special_zone": the building must stand inside a
// mission zone whose name ends in "@" and its raw name (or a class of it).
GAME_API int GetNeedSpecialZoneFlag();
// Whether the zone is a special zone meant for the building: its id holds
// "@", and the text after the last "@" is the building's raw name, or the
// building has no classes, or one of its classes is that text.
GAME_API bool SpecialZoneServes(const xEntity::eEntity& building, const xHelper::eZone& zone);

// The settings the conditions read at each check.
struct GAME_API BuildingConditionSettings {
    static float buildingsDistance;          // "vhBuildingsDistance"
    static bool showFailReason;              // "vhShowBuildingConditionFailReason"
};

}  // namespace Game
