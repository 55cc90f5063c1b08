// The paying-in visit.
#include "game/ai/tasks/tasks_pay_duty_movement.h"

#include "game/ai/ai_emotions_manager.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_offers.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/sound/sound_ask_manager.h"
#include "game/sound/sound_entity_sound.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity.h"

namespace Game::AI {

// Runs a visit in which a unit pays its tax card into a building's cash machine. Start gives the
// sounds and settles a caravan's protect orders before the movement begins. OnEnter pays the card
// in, then either tries to buy a rest or, with isDie_ set, deletes the unit. CanLeave reads the
// flags, which are stored so that a loaded visit keeps them.
PayDutyMovement::PayDutyMovement() : UseBuildingMovement(true) {}

bool PayDutyMovement::LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader&)
{
    if (item.IsKey("is_die"))
        item >> isDie_;
    else if (item.IsKey("is_complit"))
        item >> isComplit_;
    else
        return false;
    return true;
}

void PayDutyMovement::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["is_die"] << isDie_;
    writer["is_complit"] << isComplit_;
}

void PayDutyMovement::Start(xEntity::eEntity* unit)
{
    if (EntityClasses::IsCaravan(unit)) {
        // A caravan without this extender skips the payout but still plays its sound.
        if (auto* holder = Extender<Flags::OrderFlagHolder>(unit))
            holder->PayOutProtectOrders();
        Sound::NotifyEntitySound(unit, kCaravanPaysSound);
    }
    static const eTag ask("pay_duty");
    Sound::AskManager::PlayAsk(unit, ask);
    EmotionsManager::SetEmotion(unit, eTag());
    UseBuildingMovement::Start(unit);
}

void PayDutyMovement::PayInTaxCard(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    Unit* payer = Extender<Unit>(unit);
    Building* house = Extender<Building>(building);
    Utils::CashMachine* machine = house ? house->cashMachine.get() : nullptr;
    // If the payer, its card or the machine is missing, nothing is paid and the visit simply goes
    // on.
    if (payer && payer->HasTaxCard() && machine)
        machine->GetFromCard(payer->taxCard, -1.0f, payer->HasLordId());
}

void PayDutyMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    // Paying comes first, because the unit may be deleted below.
    PayInTaxCard(unit, building);
    if (!isDie_) {
        // Without a bought rest the visit is complete at once; with one, the flag is false and
        // CanLeave holds the unit back while it stays so.
        isComplit_ = !Trading::BuyRest(unit, building);
        return;
    }
    // Done before the deletion, so the home does not keep a visitor that is going away.
    if (Home* home = Extender<Home>(building))
        home->RemoveVisitor(unit);
    // Deleted later by the scene: this movement belongs to the unit.
    xEntity::Delete(unit, xEntity::DM_PLAIN);
}

bool PayDutyMovement::CanLeave(xEntity::eEntity*, xEntity::eEntity* building)
{
    if (isDie_)
        return false;
    // Without a building there is nothing to wait for.
    return building ? isComplit_ : true;
}

}  // namespace Game::AI
