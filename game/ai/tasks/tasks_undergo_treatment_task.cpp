// The way to treatment.
#include "game/ai/tasks/tasks_undergo_treatment_task.h"

#include "game/ai/ai_emotions_manager.h"
#include "game/ai/ai_settings.h"
#include "game/ai/tasks/internal/tasks_usable_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/entitytrading/entitytrading_trade_codes.h"
#include "game/sound/sound_ask_manager.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_unit.h"

namespace Game::AI {

// Offers a wounded unit the places where it can buy rest, then watches for the end of the visit.
// That end comes in two ways: OnNotify marks the movement complete when the trade order is done,
// or Update finishes the task early once health has reached kHealed.
const char UndergoTreatmentTask::kId[] = "UndergoTreatmentTask";
const char UndergoTreatmentTask::kNameKey[] = "#ai_UndergoTreatmentTask";
const char UndergoTreatmentTask::kIcon[] = "IMG_UndergoTreatmentTask";

void UndergoTreatmentTask::OnStart()
{
    BuildingUseOf::OnStart();
    static const eTag ask("undergo_treatment");
    static const eTag emotion("building");
    Sound::AskManager::PlayAsk(Owner(), ask);
    EmotionsManager::SetEmotion(Owner(), emotion);
}

TaskStatus UndergoTreatmentTask::Update()
{
    BuildingUseOf::Update();
    // The limit is inclusive: 190 of 200 health is 95 per cent and ends the task, 189 is 94.5 and
    // does not.
    if (!AnswersWork() && use_.CanInterrupt() && HealthPercent(Owner()) >= kHealed)
        Status(TaskStatus::Done);
    return Status();
}

void UndergoTreatmentTask::OnNotify(xEntity::eNotify& notification)
{
    // A rest query is answered here and never taken for the end of the rest. The base gets the
    // notification in either case.
    if (!AnswerRestQuery(notification) && NotifyCode(notification) == uint32_t(NC_TradeOrderDone::Id()))
        movement_.SetComplete(true);
    BuildingUseOf::OnNotify(notification);
}

// The limit is exclusive: with an enemy given, 49 per cent gives true and 50 gives false.
bool UndergoTreatmentTask::HandlesAttacker(xEntity::eEntity* enemy) { return !enemy || HealthPercent(Owner()) < kFleeing; }

void UndergoTreatmentTask::CollectBuildings(CandidateList& candidates, StaticParams*)
{
    xEntity::eEntity* unit = Owner();
    // A unit exactly at the setting still counts as wounded enough.
    if (HealthPercent(unit) > Settings::undergoTreatmentPercentHealth)
        return;
    // A unit without a personal card cannot pay for rest: asked quietly.
    const Unit* patient = Extender<Unit>(unit);
    BuildingObserver* observer = BuildingObserver::Get();
    if (!patient || !patient->HasPersonalCard() || !observer)
        return;
    // Built once for the whole loop, so the unit's side and its gold are not read again for each
    // building.
    const RestingPlaces resting(unit, patient->personalCard, true);
    for (xEntity::eEntity* building : observer->Buildings())
        if (resting.Has(building))
            candidates.push_back(building);
}

}  // namespace Game::AI
