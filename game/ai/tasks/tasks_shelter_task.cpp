// The choice of a safe building and what the safety tasks hear.
#include "game/ai/tasks/tasks_shelter_task.h"

#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/tasks/internal/tasks_usable_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/entitytrading/entitytrading_trade_codes.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"

namespace Game::AI {

// Chooses the buildings for the safety tasks and turns notifications into flags of their movement;
// ShelterTaskOf calls both functions. CollectShelters splits on the parameters' first flag: unset,
// or without parameters, it offers a peasant its owner building and other units their resting
// places; set, it offers the own castle. ShelterNotified runs before the base class sees the same
// notification.
void CollectShelters(Task& task, bool fear, const GoSafetyBuildingStaticParams* params, CandidateList& candidates)
{
    xEntity::eEntity* unit = task.Owner();
    BuildingObserver* observer = BuildingObserver::Get();
    if (!params || !params->first) {
        static const eTag peasant("peasant");
        if (EntityClasses::Has(unit, peasant)) {
            if (xEntity::eEntity* home = Unit::GetOwnerBuilding(unit))
                candidates.push_back(home);
            // A peasant without an owner building gets no candidate at all; it does not fall back
            // to the resting places.
            return;
        }
        // A unit without a personal card pays for no rest: asked quietly.
        const Unit* own = Extender<Unit>(unit);
        if (!own || !own->HasPersonalCard() || !observer)
            return;
        const RestingPlaces resting(unit, own->personalCard, !fear);
        const std::vector<BuildingUseRecord>& records = observer->UseRecords();
        const std::vector<xEntity::eEntity*>& buildings = observer->Buildings();
        // Read once: the candidates grow meanwhile.
        const BuildingUseRecord* const use = records.data();
        xEntity::eEntity* const* const listed = buildings.data();
        // Records and buildings are matched by index: use[i] must describe listed[i], so both
        // lists need the same order and length.
        for (size_t i = 0, count = buildings.size(); i < count; ++i)
            if (resting.Has(use[i]))
                candidates.push_back(listed[i]);
        return;
    }
    // Sent in to leave the game: the own castle, never out of fear.
    if (fear || !observer)
        return;
    for (xEntity::eEntity* building : observer->Buildings())
        if (EntityClasses::IsCastle(building) && Diplomacy::EntitiesHaveRelation(unit, building, Diplomacy::same)) {
            candidates.push_back(building);
            // The first own castle is enough, so there is at most one candidate here.
            return;
        }
}

void ShelterNotified(xEntity::eNotify& notification, GoSafetyBuildingMovement& movement)
{
    // A rest query answered here carries no movement flag, so the codes below are not compared.
    if (AnswerRestQuery(notification))
        return;
    const uint32_t code = NotifyCode(notification);
    if (code == uint32_t(NC_Released::Id())) {
        movement.isFree = true;
    } else if (code == uint32_t(NC_OrderExecuting::Id())) {
        // The flags move one way here: isOrder is only cleared, isFree and isComplit are only set.
        movement.isOrder = false;
    } else if (code == uint32_t(NC_TradeOrderDone::Id())) {
        movement.isComplit = true;
    }
}

}  // namespace Game::AI
