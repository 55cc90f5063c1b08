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
#include <array>
#include <cmath>

#include "game/ai/ai_purchaser.h"
#include "game/ai/ai_task.h"
#include "game/ai/tasks/internal/tasks_usable_building.h"
#include "geometry/vec3.h"

namespace Game::AI {

class PurchaseTestFunctor : public TestFunctor {
public:
    PurchaseTestFunctor(CandidateList& candidates, Task& task, Purchaser& purchaser);
    ~PurchaseTestFunctor() override;
    PurchaseTestFunctor(const PurchaseTestFunctor&) = delete;
    PurchaseTestFunctor& operator=(const PurchaseTestFunctor&) = delete;

    void operator()(xEntity::eEntity* building);
    // The same for the building as its use record has it.
    [[gnu::always_inline]] void operator()(xEntity::eEntity* building, const BuildingUseRecord& use)
    {
        if (!own_.Usable(use))
            return;
        const PurchaseType met = purchaser_->LastMet(shopper_, use);
        if (met == kPurchaseNone)
            return;
        // Distances compare as their squares do, but where two squares lie
        // so close that their roots may round alike.
        const float distance = (use.at - at_).Norm2();
        if (bestBuilding) {
            if (met == bestNecessity) {
                if (bestDistance_ < distance &&
                    (distance > bestDistance_ * kRoundsApart || std::sqrt(bestDistance_) < std::sqrt(distance)))
                    return;
            } else if (weights_[size_t(met)] < weights_[size_t(bestNecessity)]) {
                return;
            }
        }
        bestBuilding = building;
        bestNecessity = met;
        bestDistance_ = distance;
    }

    PurchaseType bestNecessity = kPurchaseNone;
    xEntity::eEntity* bestBuilding = nullptr;

private:
    // Squares further apart than this have roots that differ.
    static constexpr float kRoundsApart = 1.0f + 1.0e-5f;

    Purchaser* purchaser_;
    xEntity::eEntity* unit_;
    OwnBuildings own_;
    Purchaser::RankedArray necessities_;
    // The purchaser's weight of each necessity; 0 for one not listed.
    std::array<float, kPurchaseTypes> weights_{};
    // What each building is asked of, read once.
    Purchaser::Shopper shopper_;
    // The unit's place, and the square of the best building's distance
    // from it.
    Vec3 at_;
    float bestDistance_ = 0.0f;
};

}  // namespace Game::AI
