// The way to pay in the collected duty.
#include "game/ai/tasks/tasks_pay_duty_task.h"

#include "base/console.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/ai/tasks/internal/tasks_own_kingdom.h"
#include "game/ai/tasks/internal/tasks_usable_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/entitytrading/entitytrading_trade_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/entity/entity_api.h"

namespace Game::AI {
// Sends a unit with a tax card to a building where its gold can be paid in. CollectBuildings
// weighs the gold on the card against a threshold and offers the usable buildings of the classes
// given; movement_ then carries out the visit. OnNotify closes the rest bought there by setting
// the movement's complete flag when a trade order is reported done.
const char PayDutyTask::kId[] = "PayDutyTask";
const char PayDutyTask::kNameKey[] = "#ai_PayDutyTask";
const char PayDutyTask::kIcon[] = "IMG_PayDutyTask";

void PayDutyTask::Setup(StaticParams* params, Success* success)
{
    BuildingUseOf::Setup(params, success);
    // Parameters of another type, or none at all, leave the movement's flag as it was.
    if (const auto* own = dynamic_cast<const PayDutyStaticParams*>(params))
        movement_.SetDie(own->flag);
}

void PayDutyTask::OnStart()
{
    BuildingUseOf::OnStart();
    static const eTag emotion("building");
    EmotionsManager::SetEmotion(Owner(), emotion);
}

void PayDutyTask::OnNotify(xEntity::eNotify& notification)
{
    // The rest query is tried first, and the code is compared only if that was not answered. In
    // either case the notification still goes on to the base below.
    if (!AnswerRestQuery(notification) && NotifyCode(notification) == uint32_t(NC_TradeOrderDone::Id())) {
        // The flag is already true when no rest is pending, so such a report only writes a line to
        // the console.
        if (movement_.IsComplete()) {
            xEntity::eEntity* unit = Owner();
            xConsole::eWriter(3) << "PayDutyTask: incorrect purchase \"rest\" <\""
                                 << (unit ? xEntity::Name(unit) : string("NULL")) << "\", id "
                                 << unsigned(unit ? unit->ActorId() : 0xFFFF) << ">." << xConsole::endl;
        } else {
            movement_.SetComplete(true);
        }
    }
    BuildingUseOf::OnNotify(notification);
}

void PayDutyTask::CollectBuildings(CandidateList& candidates, StaticParams* params)
{
    xEntity::eEntity* unit = Owner();
    // A unit without a tax card has nothing to pay: asked quietly.
    const Unit* payer = Extender<Unit>(unit);
    if (!payer || !payer->HasTaxCard())
        return;
    const Utils::CashCard* card = &payer->taxCard;
    float threshold = card->satietyBarrier;
    static const eTag taxer("taxer");
    if (EntityClasses::Has(unit, taxer)) {
        // A tax collector's threshold is its kingdom's; without its kingdom
        // it never pays.
        if (!OwnKingdom(unit))
            return;
        // Replaces the card's own barrier. With 100 as the threshold, a card holding 99 is turned
        // away below and one holding exactly 100 goes on.
        threshold = kMinDutyMoney;
    }
    const auto* own = dynamic_cast<const PayDutyStaticParams*>(params);
    BuildingObserver* observer = BuildingObserver::Get();
    // Parameters of another type or an empty class list also end the search with no candidates.
    if (threshold > card->keeper.Get(0) || !own || own->buildingClasses.empty() || !observer)
        return;
    const bool lord = payer->HasLordId();
    const OwnBuildings usable(unit);
    for (xEntity::eEntity* building : observer->Buildings()) {
        bool ofClass = false;
        for (const eTag& name : own->buildingClasses)
            ofClass = ofClass || EntityClasses::Has(building, name);
        // From here to the end of the loop body this name hides the parameters of the same name;
        // the class loop above still reads the parameters.
        const Game::Building* own = ofClass ? usable.Find(building) : nullptr;
        if (!own)
            continue;
        // A unit with a lord id is offered halls of lords without asking TakesCard. Both kinds of
        // unit need a building that passed the class and usability tests above.
        if (lord ? EntityClasses::IsHallOfLords(building) : TakesCard(*own, *card))
            candidates.push_back(building);
    }
}

}  // namespace Game::AI
