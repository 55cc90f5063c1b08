// The grave manager: the kingdoms' dead heroes, their listing on the soul
// phase, the price of bringing one back and the resurrection itself.
#include "game/units/units_grave_manager.h"

#include "game/buildings/buildings_observer.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/entitytrading/entitytrading_seller_queries.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/units/internal/units_grave_kingdom.h"
#include "game/units/units_entity_classes.h"

namespace Game {

// Keeps dead heroes in per-kingdom records, fed by death-phase events. HandleEvent lists a hero at
// the soul phase, deletes a unit that is not a hero, and takes a hero off its record at the
// resurrection phase. GetResurrectionCost scales a base price cached by prototype, and Resurrect
// checks that price, the record and the hero's UnitDeath before it raises the hero and charges the
// payer. Init has to run first: it empties the records and the cache and turns the event handler
// on.
float GraveManager::costCoefficient1 = 0.5f;
float GraveManager::costCoefficient2 = 0.5f;

// Null means the entity has no nationality extender. AddDeadUnit copies the descriptor into its
// record instead of keeping this pointer.
const KingdomDescriptor* GraveKingdomOf(const xEntity::eEntity* hero)
{
    const EntityNationality* nationality = CheckedExtender<EntityNationality>(hero);
    if (!nationality)
        return nullptr;
    if (!nationality->IsHaveFatherLand())
        ReportFailedCheck(EntityNationality::kNoFatherLandWhere, hero, EntityNationality::kNoFatherLand,
                          "extender->IsHaveFatherLand()");
    return &nationality->FatherLand();
}

// Entities are compared by identity. A link whose entity is gone reads null and would match a null
// argument, so pass a live unit.
bool GraveManager::KingdomDeadUnits::Contains(const xEntity::eEntity* unit) const
{
    for (const auto& link : units)
        if (link.Get() == unit)
            return true;
    return false;
}

bool GraveManager::KingdomDeadUnits::Remove(const xEntity::eEntity* unit)
{
    size_t at = 0;
    while (at < units.size() && units[at].Get() != unit)
        ++at;
    if (at == units.size())
        return false;
    // Rebuilding the array keeps the order of death: taking index 1 out of A, B, C leaves A, C.
    // One removal is enough, because adding and loading both refuse a unit that is already listed.
    Units kept;
    for (size_t i = 0; i < units.size(); ++i)
        if (i != at)
            kept.TryPushBack(units[i]);
    units = kept;
    return true;
}

GraveManager::GraveManager() = default;

GraveManager::~GraveManager() = default;

void GraveManager::Init()
{
    records_.clear();
    basePrices_.clear();
    SetHandler(EVENT_DEATH_PHASE, true);
}

void GraveManager::Destroy() { SetHandler(EVENT_DEATH_PHASE, false); }

void GraveManager::HandleEvent(eEvent& event)
{
    if (event != EVENT_DEATH_PHASE)
        return;
    // The cast gives null for missing data or data of another type, and such an event is ignored.
    const auto* data = dynamic_cast<const eEntityNumber*>(event.Data());
    if (!data || !data->entity)
        return;
    if (data->value == DP_Soul) {
        if (EntityClasses::IsHero(data->entity))
            AddDeadUnit(data->entity);
        else
            xEntity::Delete(data->entity, xEntity::DM_PLAIN);
    } else if (data->value == DP_UnitResurrection && EntityClasses::IsHero(data->entity)) {
        // Resurrect relies on this step to unlist the hero. The result is ignored, so a hero that
        // was not listed passes through without effect.
        RemoveDeadUnit(data->entity);
    }
}

GraveManager::KingdomDeadUnits* GraveManager::Find(const KingdomDescriptor& kingdom)
{
    for (KingdomDeadUnits& record : records_)
        if (record.kingdom == kingdom)
            return &record;
    return nullptr;
}

const GraveManager::KingdomDeadUnits& GraveManager::GetKingdomDeadUnits(const KingdomDescriptor& kingdom) const
{
    // One empty record serves every kingdom without its own, so callers get a valid reference and
    // a count of 0.
    static const KingdomDeadUnits none;
    for (const KingdomDeadUnits& record : records_)
        if (record.kingdom == kingdom)
            return record;
    return none;
}

// Counts entries, including those whose entity has since been destroyed.
int GraveManager::GetDeadUnitsCount(const KingdomDescriptor& kingdom) const
{
    return int(GetKingdomDeadUnits(kingdom).Count());
}

const TreasureKeeper& GraveManager::BasePrice(const xEntity::eEntity* hero, const KingdomDescriptor& kingdom)
{
    // The key is the prototype's raw id alone: the kingdom matters when the price is first
    // fetched, and later calls get the stored figure until Init clears the map.
    const auto found = basePrices_.find(hero->RawId());
    if (found != basePrices_.end())
        return found->second;
    return basePrices_.emplace(hero->RawId(), Trading::GetPriceByRaw(hero->RawId(), kingdom)).first->second;
}

void GraveManager::AddDeadUnit(xEntity::eEntity* hero)
{
    if (!EntityClasses::IsHero(hero))
        return;
    const KingdomDescriptor* kingdom = GraveKingdomOf(hero);
    if (!kingdom)
        return;
    KingdomDeadUnits* record = Find(*kingdom);
    // A record is made on a kingdom's first dead hero; with all records taken the pointer stays
    // null and the next check handles it.
    if (!record && !records_.full()) {
        KingdomDeadUnits added;
        added.kingdom = *kingdom;
        records_.TryPushBack(added);
        record = &records_[records_.size() - 1];
    }
    // No room: a full record, or a ninth kingdom while the eight records
    // stay as they are. The hero goes as a full record's would.
    if (!record || record->units.full()) {
        xEntity::Delete(hero, xEntity::DM_PLAIN);
        return;
    }
    if (!record->Contains(hero))
        record->units.TryPushBack(eSoftLink<xEntity::eEntity>(hero));
    // Called for its side effect: the price is in the cache from the time of death.
    BasePrice(hero, *kingdom);
}

bool GraveManager::RemoveDeadUnit(xEntity::eEntity* hero)
{
    const KingdomDescriptor* kingdom = GraveKingdomOf(hero);
    if (!kingdom)
        return false;
    KingdomDeadUnits* record = Find(*kingdom);
    return record && record->Remove(hero);
}

TreasureKeeper GraveManager::GetResurrectionCost(xEntity::eEntity* hero)
{
    if (!EntityClasses::IsHero(hero))
        return TreasureKeeper::Infinite();
    const KingdomDescriptor* kingdom = GraveKingdomOf(hero);
    // Without a kingdom no shop's price applies: nobody can pay it.
    if (!kingdom)
        return TreasureKeeper::Infinite();
    // A copy, so that the scaling below leaves the cached base price as it was.
    TreasureKeeper cost = BasePrice(hero, *kingdom);
    const Level* level = Level::FromEntity(hero);
    const float levels = level ? float(level->CurrentLevel()) : 1.0f;
    // With both coefficients at 0.5, level 1 gives 0.5 x 1 = 0.5 and level 5 gives 0.5 x (4 x 0.5
    // + 1) = 1.5, so a base of 200 costs 100 or 300. A hero without a Level extender counts as
    // level 1.
    const float factor = costCoefficient1 * ((levels - 1.0f) * costCoefficient2 + 1.0f);
    for (int kind = 0; kind < TreasureKeeper::kKinds; ++kind)
        if (cost.IsUsed(kind))
            cost.Set(kind, cost.Get(kind) * factor);
    return cost;
}

bool GraveManager::Resurrect(xEntity::eEntity* hero, TreasureKeeper& payer)
{
    if (!EntityClasses::IsHero(hero))
        return false;
    // Computed once, before the hero rises, so the sum tested here is the sum paid at the end.
    const TreasureKeeper cost = GetResurrectionCost(hero);
    if (!payer.CanPay(cost))
        return false;
    const KingdomDescriptor* kingdom = GraveKingdomOf(hero);
    KingdomDeadUnits* record = kingdom ? Find(*kingdom) : nullptr;
    if (!record || !record->Contains(hero))
        return false;
    // The last condition that can fail; up to here nothing has been changed, so a false result
    // costs the payer nothing.
    UnitDeath* death = Extender<UnitDeath>(hero);
    if (!death)
        return false;
    // Phase 3 takes the hero off its record through the death-phase event.
    death->Resurrect(false);
    payer.Pay(cost);
    return true;
}

xEntity::eEntity* GraveManager::FindResurrectionSeller(bool forCurrentPlayer, const xEntity::eEntity* hero)
{
    if (!hero)
        return nullptr;
    BuildingObserver* observer = BuildingObserver::Get();
    if (!observer)
        return nullptr;
    const KingdomDescriptor& kingdom = EntityKingdomDescriptor(hero);
    for (xEntity::eEntity* building : observer->Buildings()) {
        const EntityNationality* nationality = Extender<EntityNationality>(building);
        // Kingdoms are matched by tag here, while the records compare whole descriptors.
        if (!nationality || !nationality->IsHaveFatherLand() || nationality->FatherLand().tag != kingdom.tag)
            continue;
        if (Trading::SellerOffersUnit(forCurrentPlayer, building, hero->RawId()))
            return building;
    }
    return nullptr;
}

}  // namespace Game
