// The choice of the building to shop in.
#include "game/ai/tasks/internal/tasks_purchase_functor.h"

#include <cmath>

#include "game/ai/tasks/internal/tasks_usable_building.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"

namespace Game::AI {
namespace {

// Squares further apart than this have roots that differ.
constexpr float kRoundsApart = 1.0f + 1.0e-5f;

}  // namespace

PurchaseTestFunctor::PurchaseTestFunctor(CandidateList& candidates, Task& task, Purchaser& purchaser)
    : TestFunctor(candidates, task),
      purchaser_(&purchaser),
      unit_(task.Owner()),
      own_(task.Owner()),
      necessities_(purchaser.RankNecessities(task.Owner())),
      shopper_(purchaser, task.Owner(), necessities_),
      at_(task.Owner()->Position())
{
    // The first entry of a type holds its weight.
    for (auto entry = necessities_.rbegin(); entry != necessities_.rend(); ++entry)
        if (entry->second >= 0 && entry->second < kPurchaseTypes)
            weights_[size_t(entry->second)] = entry->first;
}

PurchaseTestFunctor::~PurchaseTestFunctor()
{
    if (bestBuilding)
        candidates->push_back(bestBuilding);
}

void PurchaseTestFunctor::operator()(xEntity::eEntity* building)
{
    if (const Building* own = Extender<Building>(building))
        (*this)(building, own->Use());
}

void PurchaseTestFunctor::operator()(xEntity::eEntity* building, const BuildingUseRecord& use)
{
    if (!own_.Usable(use))
        return;
    const PurchaseType met = purchaser_->LastMet(shopper_, use);
    if (met == kPurchaseNone)
        return;
    // Distances compare as their squares do, but where two squares lie so
    // close that their roots may round alike.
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

}  // namespace Game::AI
