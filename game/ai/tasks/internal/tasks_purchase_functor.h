#pragma once
// The shopping candidate test: of the buildings of the hero's kingdom that
// sell, the one that best meets what its purchaser needs. A building's
// worth is the last of the hero's necessities (in the purchaser's order)
// that it meets. Of two buildings worth the same the nearer wins (the later
// at equal distance); of two worth different necessities the one the
// purchaser weighs more (the later at equal weight). The best one is
// appended to the list when the test ends, so a scan gives one at most.
//
//     {
//         PurchaseTestFunctor test(candidates, task, purchaser);
//         for (xEntity::eEntity* building : observer->Buildings())
//             test(building);
//     }   // the best is in candidates
#include "game/ai/ai_purchaser.h"
#include "game/ai/ai_task.h"
#include "game/ai/tasks/internal/tasks_usable_building.h"

namespace Game::AI {

class PurchaseTestFunctor : public TestFunctor {
public:
    PurchaseTestFunctor(CandidateList& candidates, Task& task, Purchaser& purchaser);
    ~PurchaseTestFunctor() override;
    PurchaseTestFunctor(const PurchaseTestFunctor&) = delete;
    PurchaseTestFunctor& operator=(const PurchaseTestFunctor&) = delete;

    void operator()(xEntity::eEntity* building);
    // The same for the building's extender as found (null for none).
    void operator()(xEntity::eEntity* building, Building* own);

    PurchaseType bestNecessity = kPurchaseNone;
    xEntity::eEntity* bestBuilding = nullptr;

private:
    // The purchaser's weight of the necessity; 0 for one not listed.
    float WeightOf(PurchaseType type) const;

    Purchaser* purchaser_;
    xEntity::eEntity* unit_;
    OwnBuildings own_;
    Purchaser::RankedArray necessities_;
};

}  // namespace Game::AI
