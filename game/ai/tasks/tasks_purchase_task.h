#pragma once
// A hero's shopping: it takes the hero into the building of its kingdom
// that best sells what its purchaser needs most (PurchaseTestFunctor), where
// the purchase movement does the buying. A hero with an empty purse finds
// nothing, unless it leads a party whose member wants to shop: the leader
// takes the party where that member would go.
//
//     if (purchase->TryApply(nullptr)) behaviour.StartTask(purchase);
#include "game/ai/tasks/tasks_building_success.h"
#include "game/ai/tasks/tasks_building_use_of.h"
#include "game/ai/tasks/tasks_purchase_movement.h"

namespace Game::AI {

// The building chosen to shop in.
class GAME_API PurchaseSuccess : public BuildingSuccess {
public:
    using BuildingSuccess::BuildingSuccess;
};

class GAME_API PurchaseTask : public BuildingUseOf<PurchaseTask, PurchaseMovement, NoStaticParams, PurchaseSuccess> {
public:
    static const char kId[];
    static const char kNameKey[];
    static const char kIcon[];
    static constexpr const char* kSource = "AI/Tasks/PurchaseTask/PurchaseTask";
    static constexpr const char* kMovementKey = "purchase_movement";
    static constexpr xDebug::eWhere kStoreWhere{kSource, 575};
    static constexpr xDebug::eWhere kNoDoorWhere{kSource, 673};

    // The remark "purchase" and the emotion "building".
    void OnStart() override;
    // 88 (an order of the building done): the movement buys again; then
    // to the use.
    void OnNotify(xEntity::eNotify& notification) override;
    // Rated or not, every candidate is tried.
    bool RequiresPositiveAllure() override { return false; }
    // With gold on the personal card, the best building to shop in; else,
    // for a party's leader, the first building a member's own shopping
    // finds.
    void CollectBuildings(CandidateList& candidates, StaticParams* params) override;

private:
    // The building a member of the party the unit leads would shop in, or
    // null.
    xEntity::eEntity* MembersWish(xEntity::eEntity* unit);
};

class GAME_API PurchaseTask_Registrator : public TaskRegistratorOf<PurchaseTask> {};

}  // namespace Game::AI
