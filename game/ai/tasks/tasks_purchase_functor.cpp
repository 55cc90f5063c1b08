// The choice of the building to shop in.
#include "game/ai/tasks/internal/tasks_purchase_functor.h"

#include "game/ai/tasks/internal/tasks_usable_building.h"
#include "game/buildings/buildings_building.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"

namespace Game::AI {

// Compares shops for one unit and hands on at most one of them. The constructor ranks the unit's
// necessities once and keeps their weights by purchase type, so the task must already have an
// owner. The call operator passes a building's use to a further overload, and the destructor
// delivers the result.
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
    // The list gets its entry only when the functor is destroyed, so it must outlive the functor
    // and be read afterwards.
    if (bestBuilding)
        candidates->push_back(bestBuilding);
}

void PurchaseTestFunctor::operator()(xEntity::eEntity* building)
{
    // An entity without a Building extender is passed over.
    if (const Building* own = Extender<Building>(building))
        (*this)(building, own->Use());
}

}  // namespace Game::AI
