#pragma once
// The construction checks by their registered names. Until the buildings'
// placement rules are built each of them lets a construction go on.
//
//     auto check = Game::CreateBuildingCondition("FreeFromUnits");
//     check->Check(site);   // true
#include "game/buildings/buildings_conditions.h"

namespace Game {

// A check that lets every construction go on.
class GAME_API BuildingConditionStub : public BuildingCondition {
public:
    bool Check(const xEntity::eEntity* building) const override;
};

struct GAME_API BuildingCondition_AllowedZone : BuildingConditionStub {};
struct GAME_API BuildingCondition_FreeFromUnits : BuildingConditionStub {};
struct GAME_API BuildingCondition_FreeFromOtherBuilding : BuildingConditionStub {};
struct GAME_API BuildingCondition_FreeFromSewers : BuildingConditionStub {};
struct GAME_API BuildingCondition_FreeFromBigObjects : BuildingConditionStub {};
struct GAME_API BuildingCondition_EnoughtMoney : BuildingConditionStub {};
struct GAME_API BuildingCondition_FogOfWar : BuildingConditionStub {};
struct GAME_API BuildingCondition_CheckSpecialZone : BuildingConditionStub {};

// Appends the eight records, in their order, once.
GAME_API void RegisterBuildingConditions();

}  // namespace Game
