// The unit extender: its lock, its buildings, its cards and loot, and the
// events of its life.
#include "game/units/units_unit.h"

#include "base/console.h"
#include "game/ai/ai_mover.h"
#include "game/ai/ai_safety_emitter.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_audible_property.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_units_observer.h"
#include "game/utility/utility_entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_manager.h"

namespace Game {
namespace {

// Receivers get the entity and the value together as the event's data. The value is 0 except for
// the deletion, which passes 1. The event holds only the address of data, a local that ends with
// this call.
void SendUnit(uint32_t id, xEntity::eEntity* unit, int value = 0)
{
    const eEntityNumber data(unit, value);
    eEvent(id, &data).Send();
}

string Quoted(const xEntity::eEntity* entity) { return string("\"") + xEntity::Name(entity) + "\""; }

}  // namespace

Unit::Unit() = default;
Unit::~Unit() = default;

int Unit::FastId()
{
    // The id is drawn on the first call and kept, so every later call answers with the same
    // number.
    static const int id = xEntity::NextFastId();
    return id;
}

void Unit::Complain(const char* open, const char* what) const
{
    // The caller splits its text around the name and id: "Entity {" and "} try to lock interact
    // twice." give Entity {"name", id 12} try to lock interact twice. Without an owner the id is
    // written as 0.
    xConsole::eWriter(3) << open << Quoted(Owner()) << ", id " << std::to_string(unsigned(Owner() ? Owner()->Id() : 0))
                         << what << xConsole::endl;
}

void Unit::LockInteract()
{
    if (!canInteract) {
        Complain("Entity {", "} try to lock interact twice.");
        return;
    }
    // The flag changes before the observer is told, so an observer that reads canInteract during
    // the call sees the new state.
    canInteract = false;
    InteractChanged();
}

void Unit::UnlockInteract()
{
    if (canInteract)
        Complain("Entity {", "} try to unlock interact twice.");
    canInteract = true;
    InteractChanged();
}

void Unit::InteractChanged() const
{
    // Without an owner or an observer nobody is told, but the caller's change of the flag stands.
    if (const xEntity::eEntity* owner = Owner())
        if (UnitsObserver* observer = UnitsObserver::SE_Find())
            observer->UnitChanged(owner);
}

void Unit::EnterBuilding(xEntity::eEntity* building)
{
    // The flag decides here, not the link: the link turns null when the building is gone, while
    // inBuilding stays true until LeaveBuilding. Refusing before the lock leaves lock, link and
    // steering untouched.
    if (inBuilding) {
        Complain("Entity ", " try to enter building twice.");
        return;
    }
    // A unit that was locked already only causes a console line here and still goes in.
    LockInteract();
    Shelter(building, true);
}

void Unit::LeaveBuilding()
{
    if (!inBuilding) {
        Complain("Entity ", " try to leave building twice.");
        return;
    }
    // The observer hears of the unlock while inBuilding is still true; Shelter clears it
    // afterwards.
    UnlockInteract();
    Shelter(nullptr, false);
}

void Unit::Shelter(xEntity::eEntity* building, bool inside)
{
    // Link and flag are written first and the event is sent last, so whoever receives it finds the
    // unit's state, steering, safety and sound already switched.
    inBuildingLink_ = building;
    inBuilding = inside;
    xEntity::eEntity* unit = Owner();
    if (inside)
        AI::DisableMoverSteer(unit);
    else
        AI::EnableMoverSteer(unit);
    if (SafetyEmitter* emitter = Extender<SafetyEmitter>(unit))
        inside ? emitter->Deactivate() : emitter->Activate();
    // This works one way only: perks are dropped on entering, and nothing on the way out gives
    // them back.
    if (RPGModule* rpg = RPGModule::Get(unit); rpg && inside)
        rpg->DropBuildingTerminatedPerks();
    SetAudible(unit, !inside);
    SendUnit(inside ? kEnteredBuilding : kLeftBuilding, unit);
}

void Unit::OnNotify(xEntity::eNotify&)
{
    // The kinds are tested in turn and at most one branch runs; this one is caught here and needs
    // no work.
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Spawn>()) {
        // The links are resolved before the spawn event goes out, so a receiver asking for the
        // owner building can already get it.
        FindPendingBuildings();
        SendUnit(kSpawned, Owner());
    } else if (Notify<xEntity::NC_Delete>()) {
        SendUnit(kDeleted, Owner(), 1);
    } else if (Notify<xEntity::NC_Placement>()) {
        // The observer's look-ups by place file the unit anew.
        if (UnitsObserver* observer = UnitsObserver::SE_Find())
            observer->UnitMoved(Owner());
    } else if (Notify<NC_NationalityChanged>()) {
        // The owner building is told that one of its members changed sides; a unit without one
        // tells nobody.
        if (xEntity::eEntity* building = ownerBuilding_.Get())
            NC_MemberNationalityChanged(Owner()).Send(building);
    }
}

void Unit::FindPendingBuildings()
{
    // The pairs hold addresses, so the loop changes the members themselves and not copies.
    for (auto [pending, link] : {std::pair{&pendingInBuilding_, &inBuildingLink_},
                                 std::pair{&pendingOwnerBuilding_, &ownerBuilding_}}) {
        if (*pending == kNoId)
            continue;
        // A link set in the meantime wins over the stored id. The id is cleared in either case, so
        // a search that finds nothing is not repeated at a later spawn.
        if (!link->Get())
            *link = xEntity::Find(xEntity::eActorId(*pending));
        *pending = kNoId;
    }
}

void Unit::HandleEvent(eEvent& event)
{
    // The cast gives null for missing data or data of another type, so such events leave the unit
    // as it is.
    const auto* data = dynamic_cast<const eEntityNumber*>(event.Data());
    if (!data || !data->entity)
        return;
    const xEntity::eEntity* owner = ownerBuilding_.Get();
    // A replacement takes two events. If the owner building has actor id 40, the first stores 40
    // in lastId; the second, carrying the new building and the value 40, moves the link and clears
    // lastId.
    if (event == kBuildingReplacing) {
        if (owner && owner->ActorId() == data->entity->ActorId())
            lastId = owner->ActorId();
    } else if (event == kBuildingReplaced) {
        // The test against kNoId keeps a value of 65535 from matching a unit that waits for no
        // replacement.
        if (lastId != kNoId && int(lastId) == data->value) {
            lastId = kNoId;
            ownerBuilding_ = data->entity;
        }
    }
}

void Unit::SetOwnerBuilding(xEntity::eEntity* unit, xEntity::eEntity* building)
{
    if (Unit* extender = Extender<Unit>(unit)) {
        if (extender->ownerBuilding_.Get() != building)
            extender->ownerBuilding_ = building;
    } else {
        xConsole::eWriter(3) << "Can't set owner building " << Quoted(building) << " for entity " << Quoted(unit)
                             << ". \"Unit\" extender not found." << xConsole::endl;
    }
    // A null building only clears the unit's link; no guild is told from here.
    if (!building)
        return;
    if (Building* guild = Extender<Building>(building))
        guild->AddGuildEntity(unit);
    else
        xConsole::eWriter(3) << "Can't add member entity " << Quoted(unit) << " for building " << Quoted(building)
                             << ". \"Building\" extender not found." << xConsole::endl;
}

xEntity::eEntity* Unit::GetOwnerBuilding(const xEntity::eEntity* entity)
{
    const Unit* unit = Extender<Unit>(entity);
    return unit ? unit->OwnerBuilding() : nullptr;
}

Utils::CashCard* Unit::GetTaxCashCard(const xEntity::eEntity* entity)
{
    Unit* unit = CheckedExtender<Unit>(entity);
    if (!unit)
        return nullptr;
    // The card member exists in every unit, so only this flag tells whether the unit really has
    // one.
    if (!unit->hasTaxCard_) {
        ReportFailedCheck(kNoTaxCardWhere, entity, kNoTaxCard, "card != NULL");
        return nullptr;
    }
    // The pointer leads into the extender itself and must not be kept beyond its life.
    return &unit->taxCard;
}

Utils::CashCard* Unit::GetPersonalCashCard(const xEntity::eEntity* entity)
{
    Unit* unit = CheckedExtender<Unit>(entity);
    if (!unit)
        return nullptr;
    if (!unit->hasPersonalCard_) {
        ReportFailedCheck(kNoPersonalCardWhere, entity, kNoPersonalCard, "card != NULL");
        return nullptr;
    }
    return &unit->personalCard;
}

float Unit::PersonalCardGold(const xEntity::eEntity* entity)
{
    // The getter reports a missing card or extender, so the 0 returned then is not silent.
    const Utils::CashCard* card = GetPersonalCashCard(entity);
    return card ? card->keeper.Get(0) : 0.0f;
}

void Unit::SetTaxCashCard(const Utils::CashCard& card)
{
    taxCard = card;
    hasTaxCard_ = true;
}

void Unit::SetPersonalCashCard(const Utils::CashCard& card)
{
    personalCard = card;
    hasPersonalCard_ = true;
}

bool Unit::OnLootGold(float amount)
{
    if (!hasTaxCard_ && !hasPersonalCard_)
        return false;
    // With both cards, 100 gold puts 50 on each; with a single card, all 100 goes there.
    const float share = hasTaxCard_ && hasPersonalCard_ ? amount * 0.5f : amount;
    if (hasTaxCard_)
        taxCard.keeper.Add(0, share);
    if (hasPersonalCard_)
        personalCard.keeper.Add(0, share);
    static const eTag bone("head_fx_point");
    static const xEntity::xRaw::eId coin("loot_coin");
    if (Owner())
        Utility::SpawnAttachedEntity(Owner(), bone, coin, false, false);
    // True means the gold was booked, even when there was no owner to show the coin on.
    return true;
}

}  // namespace Game
