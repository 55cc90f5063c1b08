// The treatment visit.
#include "game/ai/tasks/tasks_undergo_treatment_movement.h"

#include "game/ai/ai_emotions_manager.h"
#include "game/ai/parts/parts_observer.h"
#include "game/ai/tasks/tasks_pay_duty_movement.h"
#include "game/entitytrading/entitytrading_offers.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// Keeps one flag, complete_, that decides when a treated unit may come out. OnEnter sets it from
// the outcome of the purchase, SetComplete can raise it later when the rest ends, and CanLeave
// clears it as it lets the unit go. The flag is stored with the visit, so a save made inside the
// building resumes the same wait.
UndergoTreatmentMovement::UndergoTreatmentMovement() : UseBuildingMovement(true) {}

bool UndergoTreatmentMovement::LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader& reader)
{
    if (!item.IsKey("complit"))
        return false;
    complete_ = true;
    // The key's presence alone means true; its block is skipped so that reading goes on at the
    // next key.
    reader.SkipBlock(true);
    return true;
}

void UndergoTreatmentMovement::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    if (complete_)
        writer["complit"];
}

void UndergoTreatmentMovement::Start(xEntity::eEntity* unit)
{
    EmotionsManager::SetEmotion(unit, eTag());
    UseBuildingMovement::Start(unit);
}

void UndergoTreatmentMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    if (PartsObserver* observer = PartsObserver::Get())
        observer->OnEnterBuilding(unit, building);
    PayDutyMovement::PayInTaxCard(unit, building);
    // Without a purchase there is no rest whose end could release the unit, so the visit is
    // complete at once.
    complete_ = !Trading::BuyRest(unit, building);
}

void UndergoTreatmentMovement::OnLeave(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    if (PartsObserver* observer = PartsObserver::Get())
        observer->OnLeaveBuilding(unit, building);
}

bool UndergoTreatmentMovement::CanLeave(xEntity::eEntity*, xEntity::eEntity* building)
{
    // With the building gone there is nothing to wait for; complete_ keeps its value here, and the
    // next OnEnter overwrites it.
    if (!building)
        return true;
    if (!complete_)
        return false;
    complete_ = false;
    return true;
}

}  // namespace Game::AI
