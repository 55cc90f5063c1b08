#pragma once
// The AI framework's console settings and constant texts. The settings are
// registered by the AI's table (ai_registry) under their console names with
// these defaults; readers read the current value on each use, so the
// console can change them while the game runs.
//
//     if (now - last >= Game::AI::Settings::behaviourUpdatePeriod) ...   // "vhBehaviour_UpdatePeriod"
#include "game/game_api.h"

namespace Game::AI {

// The reference-profile test of the AI placement functions.
inline constexpr const char* kDontDeleteModify = "DONT_DELETE_MODIFY";
// The animated doll's requests.
inline constexpr const char* kDollMove = "move";
inline constexpr const char* kDollStand = "stand";
inline constexpr const char* kDollRotate = "rotate";
inline constexpr const char* kDollMeleeAttack = "melee_attack";
// The foot mover's state word for a handle it does not have, or while
// frozen.
inline constexpr unsigned kNoHandlePathState = 36;

struct GAME_API Settings {
    static float behaviourUpdatePeriod;       // "vhBehaviour_UpdatePeriod", 0.1
    static float behaviourUpdateFrequency;    // "vhBehavoiur_UpdateFrequency", 1.0
    static float behaviourUseElixirPeriod;    // "vhBehaviour_UseElixirPeriod", 10.0
    static float behaviourHeroAskPeriod;      // "vhBehaviour_HeroAskPeriod", 30.0
    static float behaviourSafetyTimer;        // "Behaviour_SafetyTimer", 5.0
    static bool aiFix1;                       // "vhAIFix1", true
    static float disappearanceTimeInBuilding; // "vhUnit_DisappearanceTimeInBuilding", 1.0
    static float useBuildingMaxVisibility;    // "vhUseBuildingMovement_MaxVisibility", 1.0
    static float repairSpeed;                 // "vhRepair_Speed", 1.0
    static float waypointBoldUpdateTime;      // "vhWaypointBoldTask_UpdateTime", 1.0
    static float purchaseActionCost;          // "vhPurchaseManager_ActionCost", 2.0
    // The building visits.
    static float useBuildingMinVisibility;    // "vhUseBuildingMovement_MinVisibility", 0.0
    static float purchaseBuyingTime;          // "vhPurchaseMovement_BuyingTime", 2.0
    static float goSafetyBuildingDeleteTime;  // "vhGoSafetyBuildingMovement_DeleteTime", 20.0
    static float undergoTreatmentPercentHealth; // "vhUndergoTreatmentTask_PercentHealth", 80.0
    static float goSafetyBuildingOnDamageHealth; // "vhGoSafetyBuilding_OnDamage_Health", 50.0
    static bool checkExactPath;               // "vhCheckExactPath", false
};

}  // namespace Game::AI
