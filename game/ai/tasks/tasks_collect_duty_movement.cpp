// The tax collector's collecting visit.
#include "game/ai/tasks/tasks_collect_duty_movement.h"

#include "game/buildings/buildings_building.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_ask_manager.h"
#include "game/units/units_unit.h"
#include "game/utility/utility_entity.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::AI {

// Moves a building's tax money onto the collector's card on entry and shows the outcome on exit.
// OnEnter keeps in taxCollection_ whether the transfer worked, and OnLeave reads it to choose
// between the warning and the coin with its remark. The flag is stored with the movement, so a
// visit loaded halfway still ends with the right one.
CollectDutyMovement::CollectDutyMovement() : UseBuildingMovement(false) {}

bool CollectDutyMovement::LoadKey(xIo::xSdl::eReaderIterator& item, xIo::xSdl::eReader&)
{
    if (!item.IsKey("taxcollection"))
        return false;
    item >> taxCollection_;
    return true;
}

void CollectDutyMovement::StoreKeys(xIo::xSdl::eWriter& writer) const
{
    writer["taxcollection"] << taxCollection_;
}

void CollectDutyMovement::OnEnter(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    // Cleared first, so a missing card or machine counts as a failed collection instead of
    // repeating the last visit's result.
    taxCollection_ = false;
    Utils::CashCard* card = Unit::GetTaxCashCard(unit);
    Utils::CashMachine* machine = card ? Building::GetCashMachine(building) : nullptr;
    if (machine)
        taxCollection_ = machine->PutToCard(*card, -1.0f);
}

void CollectDutyMovement::OnLeave(xEntity::eEntity* unit, xEntity::eEntity*)
{
    if (!taxCollection_) {
        xDebug::Warning(1, kPutFailedWhere, kPutFailed);
        return;
    }
    taxCollection_ = false;
    static const eTag head("head_fx_point");
    static const xEntity::xRaw::eId coin("loot_coin");
    Utility::SpawnAttachedEntity(unit, head, coin, false, false);
    static const eTag ask("collect_duty");
    Sound::AskManager::PlayAsk(unit, ask);
}

}  // namespace Game::AI
