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
      shopper_(task.Owner()),
      own_(task.Owner()),
      necessities_(purchaser.RankNecessities(task.Owner())),
      at_(task.Owner()->Position())
{
    for (const Purchaser::Ranked& entry : necessities_)
        if (entry.second > kPurchaseMoney && entry.second < kPurchaseNone)
            wanted_[wantedCount_++] = entry;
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
    if (const Building* own = Extender<Building>(building))
        (*this)(building, own->Use());
}

void PurchaseTestFunctor::operator()(xEntity::eEntity* building, const BuildingUseRecord& use)
{
    if (!own_.Find(use))
        return;
    const PurchaseType met =
        purchaser_->LastMet(shopper_, use, std::span<const Purchaser::Ranked>(wanted_.data(), wantedCount_));
    if (met == kPurchaseNone)
        return;
    const float distance = (building->Position() - at_).Norm();
    if (bestBuilding) {
        if (met == bestNecessity) {
            if (bestDistance_ < distance)
                return;
        } else if (WeightOf(met) < WeightOf(bestNecessity)) {
            return;
        }
    }
    bestBuilding = building;
    bestNecessity = met;
    bestDistance_ = distance;
}

}  // namespace Game::AI
