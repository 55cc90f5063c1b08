// The buildings a unit may use.
#include "game/ai/tasks/internal/tasks_usable_building.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/ai/tasks/tasks_building_use_of.h"

#include "game/ai/ai_paths_finder.h"
#include "game/ai/ai_settings.h"

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_door_point.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_trade_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api.h"

namespace Game::AI {

// Answers whether a unit may use a building: whether it counts as the unit's own, takes its card,
// sells rest it can afford and has a door it can reach. OwnBuildings and RestingPlaces read the
// unit's side once in their constructors and are then asked building by building. They suit a
// single pass over many buildings and should not be kept, since a later change of the unit's
// kingdom or gold would go unnoticed.
OwnBuildings::OwnBuildings(const xEntity::eEntity* unit)
    : nation_(Extender<EntityNationality>(unit)), diplomacy_(Diplomacy::Get()), known_(false)
{
    const Kingdoms* kingdoms = Kingdoms::Get();
    // A unit whose kingdom is not registered owns nothing, not even a building with the same
    // kingdom tag: Same returns known_ for equal tags.
    known_ = nation_ && kingdoms && kingdoms->FindKingdom(nation_->FatherLand().tag);
    able_ = nation_ && diplomacy_;
    if (nation_)
        kingdom_ = nation_->FatherLand().tag;
}

bool OwnBuildings::Same(const xEntity::eEntity* building) const
{
    const EntityNationality* theirs = Extender<EntityNationality>(building);
    if (!theirs || !able_)
        return false;
    // Equal tags are settled without asking diplomacy; a different kingdom can still count as the
    // same through its relation.
    return theirs->FatherLand().tag == kingdom_ ? known_ : SameAsOther(theirs->FatherLand().tag, *theirs);
}

// Remembers the answer for each foreign kingdom, so many buildings of one kingdom cost one
// diplomacy query. Once kKept answers are held, further kingdoms are asked anew each time, which
// is slower but gives the same result.
bool OwnBuildings::SameAsOther(const eTag& kingdom, const EntityNationality& theirs) const
{
    // Diplomacy::EntitiesHaveRelation(unit, building, same), with the
    // unit's side read once.
    for (size_t i = 0; i < kept_; ++i)
        if (others_[i].kingdom == kingdom)
            return others_[i].same;
    bool same = false;
    try {
        // An unregistered kingdom throws; the catch leaves same at false, and that answer is
        // remembered like any other, so the search over the buildings goes on.
        same = diplomacy_->GetRelation(nation_->FatherLand(), theirs.FatherLand()) == Diplomacy::same;
    } catch (const Diplomacy::EKingdomNotFound&) {
    }
    if (kept_ < kKept)
        others_[kept_++] = {kingdom, same};
    return same;
}

// Null means either that the entity is no building or that its use is refused at the moment;
// callers cannot tell the two apart.
Building* OwnBuildings::Find(const xEntity::eEntity* building) const
{
    const Building* own = Extender<Building>(building);
    return own && Usable(own->Use()) ? own->Use().building : nullptr;
}

// Dereferences use.building without a check, so the record must name a building.
bool OwnBuildings::UsableBuilding(const BuildingUseRecord& use)
{
    return Building::UsableIn(use.building->GetState());
}

// A building without a cash machine takes no card.
bool TakesCard(const Building& building, const Utils::CashCard& card)
{
    return building.cashMachine && building.cashMachine->Accepts(card);
}

// The gold is the card's amount in slot 0, read once here; AffordsRest compares it with slot 0 of
// each cost. The lord rule applies only when the caller asks for it and the unit has a lord id.
RestingPlaces::RestingPlaces(const xEntity::eEntity* unit, const Utils::CashCard& card, bool lordsRule)
    : unit_(unit), card_(card), own_(unit), nation_(Extender<EntityNationality>(unit)), lord_(false),
      gold_(card.keeper.Get(0))
{
    const Unit* own = Extender<Unit>(unit);
    lord_ = lordsRule && own && own->HasLordId();
}

bool RestingPlaces::Has(xEntity::eEntity* building) const
{
    const Building* own = Extender<Building>(building);
    return own && Has(own->Use());
}

// One affordable rest is enough, and a price equal to the gold passes: with 50 gold and rests at
// 80 and 50, the second gives true. The cost is worked out for this unit and its kingdom, so
// nation_ must be set before the call.
bool RestingPlaces::AffordsRest(Trading::EntitySeller& seller) const
{
    for (const Trading::Commodity* rest : seller.GetOrders(Trading::kRest, true))
        if (rest && rest->GetCost(nation_->FatherLand(), unit_).Get(0) <= gold_)
            return true;
    return false;
}

bool DoorOf(const xDebug::eWhere& where, const xEntity::eEntity* building)
{
    if (GetDoorPoint(building))
        return true;
    // Every think asks again: each place tells of a building's missing
    // door once.
    if (const Building* own = Extender<Building>(building)) {
        std::vector<xDebug::eWhere>& told = own->missingDoorReports;
        // The file is compared by its text, not its pointer, because equal literals need not share
        // one address.
        const auto same = [&where](const xDebug::eWhere& other) {
            return other.line == where.line && std::string_view(other.file) == where.file;
        };
        if (std::any_of(told.begin(), told.end(), same))
            return false;
        // Remembered on the building itself, so another place that misses the same door still
        // makes its own report. An entity without a Building part has no such list and is reported
        // on every call.
        told.push_back(where);
    }
    ReportError(where, "Door point \"door_p\" for building [" + xEntity::Name(building) + "] not found!");
    return false;
}

bool DoorReachable(PathsFinder& finder, const xEntity::eEntity* building)
{
    // With the exact check switched off every door counts as reachable, which spares a path query
    // per building.
    if (!Settings::checkExactPath)
        return true;
    const xBone::eBone* door = GetDoorPoint(building);
    // A missing door is not judged here and gives true; DoorOf is the check that refuses and
    // reports it.
    if (!door)
        return true;
    return finder.CheckPath(PathInfo(door->Position(), -1, 0.0f));
}

// Clears the answered bit, so that a notification compares equal to its id whether or not it has
// been answered.
uint32_t NotifyCode(const xEntity::eNotify& notification)
{
    return uint32_t(notification) & ~xEntity::NOTIFY_ANSWERED;
}

bool AnswerRestQuery(xEntity::eNotify& notification)
{
    if (NotifyCode(notification) != uint32_t(NC_RestQuery::Id()))
        return false;
    // The cast is valid only because the code has just been matched; keep the check ahead of it.
    auto& query = static_cast<NC_RestQuery&>(notification);
    query.first = 1;
    query.second = 0;
    return true;
}

// A unit without a Health part counts as whole, so it never looks wounded to a caller. Otherwise
// 45 of 60 gives 75.
float HealthPercent(const xEntity::eEntity* unit)
{
    const Health* health = Extender<Health>(unit);
    // A maximum of 0 would divide by zero: such a unit counts as whole.
    if (!health || !(health->Max() > 0.0f))
        return 100.0f;
    return health->Current() / health->Max() * 100.0f;
}

}  // namespace Game::AI
