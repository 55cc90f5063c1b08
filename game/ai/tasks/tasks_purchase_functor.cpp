// The choice of the building to shop in.
#include "game/ai/tasks/internal/tasks_purchase_functor.h"

#include "game/ai/tasks/internal/tasks_usable_building.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"

namespace Game::AI {

PurchaseTestFunctor::PurchaseTestFunctor(CandidateList& candidates, Task& task, Purchaser& purchaser)
    : TestFunctor(candidates, task),
      purchaser_(&purchaser),
      unit_(task.Owner()),
      own_(task.Owner()),
      necessities_(purchaser.RankNecessities(task.Owner()))
{
}

PurchaseTestFunctor::~PurchaseTestFunctor()
{
    if (bestBuilding)
        candidates->push_back(bestBuilding);
}

float PurchaseTestFunctor::WeightOf(PurchaseType type) const
{
    for (const Purchaser::Ranked& entry : necessities_)
        if (entry.second == type)
            return entry.first;
    return 0.0f;
}

void PurchaseTestFunctor::operator()(xEntity::eEntity* building)
{
    if (building)
        (*this)(building, Extender<Building>(building));
}

void PurchaseTestFunctor::operator()(xEntity::eEntity* building, Building* found)
{
    const Building* own = own_.Find(building, found);
    if (!own)
        return;
    const PurchaseType met = purchaser_->LastMet(unit_, building, own, necessities_);
    if (met == kPurchaseNone)
        return;
    if (bestBuilding) {
        if (met == bestNecessity) {
            const Vec3 at = unit_->Position();
            if ((bestBuilding->Position() - at).Norm() < (building->Position() - at).Norm())
                return;
        } else if (WeightOf(met) < WeightOf(bestNecessity)) {
            return;
        }
    }
    bestBuilding = building;
    bestNecessity = met;
}

}  // namespace Game::AI
