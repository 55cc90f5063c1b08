// The units observer's lists and the events that keep them.
#include "game/units/units_units_observer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/format.h"
#include "game/ai/internal/ai_seen_hub.h"
#include "game/ai/internal/ai_sensor_relations.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_unit_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/internal/units_units_near.h"
#include "game/units/units_unit.h"
#include "loombase/soft_link.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "rix/value_info.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

// Init and Destroy both walk this table through Follow, so a new branch in HandleEvent also needs
// its event's id here.
constexpr uint32_t kFollowed[] = {
    UnitsObserver::kUnitSpawned,  UnitsObserver::kUnitDeleted,    UnitsObserver::kDeathPhase,
    Kingdoms::kRemoved,           EVENT_NATIONALITY_CHANGED,      UnitsObserver::kBuildingDestroyed,
};

// The nationality of an entity that has a fatherland, else null.
EntityNationality* NationWithFatherLand(const xEntity::eEntity* entity)
{
    EntityNationality* nation = Extender<EntityNationality>(entity);
    return nation && nation->IsHaveFatherLand() ? nation : nullptr;
}

// The cast gives null for an event without data or with data of another type, so callers must
// expect a null entity.
xEntity::eEntity* EntityOf(const eEvent& event)
{
    const auto* data = dynamic_cast<const eEntityNumber*>(event.Data());
    return data ? data->entity : nullptr;
}

}  // namespace

UnitsObserver::UnitsObserver()
    : near_(std::make_unique<UnitsNear>()), sensorLists_(std::make_unique<AI::Vision::SeenHub>()),
      sensorRelations_(std::make_shared<AI::Vision::SensorRelations>())
{
}

// Defined here, where UnitsNear is a complete type, as deleting an object held by std::unique_ptr
// requires.
UnitsObserver::~UnitsObserver() = default;

void UnitsObserver::Init()
{
    units_.clear();
    // The place index keeps raw pointers to the lists and their units, so it has to hear that
    // clearing destroyed them before the next look-up.
    near_->ListsChanged();
    Follow(true);
}

void UnitsObserver::Destroy()
{
    units_.clear();
    near_->ListsChanged();
    Follow(false);
}

void UnitsObserver::Follow(bool on)
{
    for (uint32_t id : kFollowed)
        SetHandler(id, on);
}

// Null means that no list was ever made for the kingdom or that it was dropped. The pointer holds
// until the kingdom is removed or the lists are cleared.
Utility::EntitySmartVector* UnitsObserver::GetKingdomEntry(const KingdomDescriptor& kingdom) const
{
    const auto found = units_.find(kingdom);
    return found == units_.end() ? nullptr : found->second.get();
}

// Unlike GetKingdomEntry this makes the missing list. Each list is allocated on its own, so its
// address stays the same as the map grows; the place index recognises lists by that address.
Utility::EntitySmartVector& UnitsObserver::Entry(const KingdomDescriptor& kingdom)
{
    std::unique_ptr<Utility::EntitySmartVector>& list = units_[kingdom];
    if (!list) {
        list = std::make_unique<Utility::EntitySmartVector>();
        list->entities.reserve(kListRoom);
    }
    return *list;
}

void UnitsObserver::AddUnit(const KingdomDescriptor& kingdom, xEntity::eEntity* unit)
{
    Utility::EntitySmartVector& entry = Entry(kingdom);
    std::vector<xEntity::eEntity*>& list = entry.entities;
    // A unit is listed once at most, so a repeated spawn or a resurrection before the soul phase
    // adds nothing.
    if (std::find(list.begin(), list.end(), unit) != list.end())
        return;
    list.push_back(unit);
    // This must follow every single push_back: the index files the unit alone only if it last saw
    // the list one entry shorter. With 13 entries now it must have recorded 12, else it files all
    // lists again.
    near_->Appended(units_, entry);
}

void UnitsObserver::RemoveUnit(const KingdomDescriptor& kingdom, const xEntity::eEntity* unit)
{
    Utility::EntitySmartVector* list = GetKingdomEntry(kingdom);
    if (!list)
        return;
    const auto found = std::find(list->entities.begin(), list->entities.end(), unit);
    if (found == list->entities.end())
        return;
    // The index is taken before the erase, which invalidates the iterator. Erasing entry 1 of 5
    // turns entries 2 to 4 into 1 to 3, and the place index renumbers them the same way, expecting
    // to have recorded 5 where 4 remain.
    const size_t index = size_t(found - list->entities.begin());
    list->entities.erase(found);
    near_->Erased(units_, *list, index);
}

// Appends to out without clearing it, and only preselects: a list of up to 48 entries is returned
// whole wherever its units stand, a longer one through a slightly widened disc. The caller still
// has to test the distance exactly.
void UnitsObserver::FindNear(const KingdomDescriptor& kingdom, const Vec2& centre, float radius,
                             std::vector<xEntity::eEntity*>& out) const
{
    if (const Utility::EntitySmartVector* list = GetKingdomEntry(kingdom))
        near_->Find(units_, *list, centre, radius, out);
}

// Keeps units that are alive, are no buildings and may be interacted with, and that pass the
// optional place test. The radius alone is no exact filter here either, since short lists are
// walked whole.
void UnitsObserver::FindLiving(const KingdomDescriptor& kingdom, const Vec2& centre, float radius,
                               std::vector<xEntity::eEntity*>& out, const PlaceTest* keep) const
{
    if (const Utility::EntitySmartVector* list = GetKingdomEntry(kingdom))
        near_->FindLiving(units_, *list, centre, radius, out, keep);
}

// Here the distance is tested for each unit against the full position, on the short walk and in
// the grid alike, so the caller gets no mere preselection.
void UnitsObserver::FindWithin(const KingdomDescriptor& kingdom, const Vec3& from, float distance,
                               std::vector<xEntity::eEntity*>& out) const
{
    if (const Utility::EntitySmartVector* list = GetKingdomEntry(kingdom))
        near_->FindWithin(units_, *list, from, distance, out);
}

// The final true widens the disc by the largest unit radius noted for the list: with radius 10 and
// a largest unit of 3, centres up to about 13 away are looked up. It finds units whose body
// reaches in while their centre lies outside.
void UnitsObserver::FindReaching(const KingdomDescriptor& kingdom, const Vec2& centre, float radius,
                                 std::vector<xEntity::eEntity*>& out) const
{
    if (const Utility::EntitySmartVector* list = GetKingdomEntry(kingdom))
        near_->Find(units_, *list, centre, radius, out, true);
}

// The move is only queued and applied at the next look-up that uses the grid. A unit moved without
// this call would still be sought at its old place.
void UnitsObserver::UnitMoved(const xEntity::eEntity* unit) { near_->Moved(unit); }

// Needed when a unit's life, its canInteract or its fatherland changes, as look-ups read the noted
// facts and not the unit.
void UnitsObserver::UnitChanged(const xEntity::eEntity* entity) { near_->UnitChanged(entity); }

// False does not prove that a foreign unit is listed: a missing list and whole-list walking give
// it too. Only true lets a caller skip checking each unit's kingdom.
bool UnitsObserver::AllOfLand(const KingdomDescriptor& kingdom) const
{
    const Utility::EntitySmartVector* list = GetKingdomEntry(kingdom);
    return list && near_->AllOfLand(units_, *list);
}

void xInternal::WalkWholeLists(UnitsObserver& observer, bool on) { observer.near_->WalkWholeLists(on); }

// Nulls left by deletions are skipped, while a dying unit still counts until its soul phase takes
// it off the list.
int UnitsObserver::CountUnitsOfType(const KingdomDescriptor& kingdom, const xEntity::xRaw::eId& rawId) const
{
    const Utility::EntitySmartVector* list = GetKingdomEntry(kingdom);
    if (!list)
        return 0;
    return int(std::count_if(list->entities.begin(), list->entities.end(), [&](const xEntity::eEntity* unit) {
        return unit && unit->RawId().Text() == rawId.Text();
    }));
}

int UnitsObserver::CountUnitsInZone(const KingdomDescriptor& kingdom, const string& zone) const
{
    const Utility::EntitySmartVector* list = GetKingdomEntry(kingdom);
    xHelper::eMissionZones* zones = xHelper::eMissionZones::Get();
    // The zone is sought only when the list exists, so the one check of found below also guards
    // the use of list.
    const xHelper::eZone* found = list && zones ? zones->Find(xHelper::eRemapableId(zone)) : nullptr;
    if (!found)
        return 0;
    return int(std::count_if(list->entities.begin(), list->entities.end(),
                             [&](const xEntity::eEntity* unit) { return unit && found->Inside(unit); }));
}

void UnitsObserver::RIX_Handle()
{
    if (!xRix::SublevelBegin("Map units"))
        return;
    for (const auto& [kingdom, list] : units_) {
        if (!xRix::SublevelBegin(kingdom.Name().c_str()))
            continue;
        // The list index in the name tells units of one kind apart; nulls are skipped, so the
        // numbers can have gaps.
        for (size_t i = 0; i < list->entities.size(); ++i)
            if (const xEntity::eEntity* unit = list->entities[i]) {
                const int id = int(unit->Id());
                const string name = (format("%1% (%2%)") % unit->RawId().Text() % i).str();
                xRix::Param(name.c_str(), std::as_const(id));
            }
        xRix::SublevelEnd();
    }
    xRix::SublevelEnd();
}

void UnitsObserver::HandleEvent(eEvent& event)
{
    if (event == kUnitSpawned) {
        xEntity::eEntity* unit = EntityOf(event);
        // Souls are kept out here just as the soul phase below removes them.
        if (const EntityNationality* nation = NationWithFatherLand(unit); nation && !UnitDeath::IsSoul(unit))
            AddUnit(nation->FatherLand(), unit);
    } else if (event == kUnitDeleted) {
        // A deleted unit that had left its list already changes nothing;
        // one that a list held leaves a null there, which goes now.
        if (const EntityNationality* nation = NationWithFatherLand(EntityOf(event)))
            if (Utility::EntitySmartVector* list = GetKingdomEntry(nation->FatherLand())) {
                const size_t before = list->entities.size();
                list->RemoveNulls();
                // RemoveNulls may drop several entries at once, which the one-entry Erased cannot
                // describe, so the whole index is marked changed, but only if the size shrank.
                if (list->entities.size() != before)
                    near_->ListsChanged();
            }
    } else if (event == kDeathPhase) {
        const auto* data = dynamic_cast<const eEntityNumber*>(event.Data());
        if (!data || !EntityNationality::CheckedFatherLand(data->entity))
            return;
        const KingdomDescriptor& kingdom = Extender<EntityNationality>(data->entity)->FatherLand();
        // Other phases leave the lists alone, so a unit stays listed from its death until it
        // becomes a soul.
        if (data->value == DP_UnitResurrection)
            AddUnit(kingdom, data->entity);
        else if (data->value == DP_Soul)
            RemoveUnit(kingdom, data->entity);
    } else if (event == Kingdoms::kRemoved) {
        if (const auto* data = dynamic_cast<const KingdomEvent*>(event.Data()))
            units_.erase(data->descriptor);
        // Erasing freed the list that a bucket of the index still points to.
        near_->ListsChanged();
    } else if (event == EVENT_NATIONALITY_CHANGED) {
        const auto* data = dynamic_cast<const NationalityChanged*>(event.Data());
        // Entities without the Unit extender change nationality without touching the lists.
        if (!data || !Extender<Unit>(data->entity))
            return;
        AddUnit(data->to, data->entity);
        RemoveUnit(data->from, data->entity);
    } else if (event == kBuildingDestroyed) {
        if (const auto* data = dynamic_cast<const BuildingDestroyed*>(event.Data()))
            OnCastleDestroyed(data->building);
    }
}

// Acts only in game mode and only for a castle with a fatherland: every unit listed for that
// kingdom is then sent NC_Remove.
void UnitsObserver::OnCastleDestroyed(const Building* building) const
{
    const xEntity::eEntity* castle = building ? building->Owner() : nullptr;
    if (!xScene::eScene::the || !xScene::eScene::the->GameMode() || !EntityClasses::IsCastle(castle))
        return;
    const EntityNationality* nation = NationWithFatherLand(castle);
    const Utility::EntitySmartVector* list = nation ? GetKingdomEntry(nation->FatherLand()) : nullptr;
    if (!list)
        return;
    // A unit told to die leaves the list (its soul phase) while the others
    // still wait, and deleted ones may go meanwhile: the walk runs over
    // links of its own, so that each unit hears it once.
    std::vector<eSoftLink<xEntity::eEntity>> units;
    units.reserve(list->entities.size());
    for (xEntity::eEntity* unit : list->entities)
        if (unit)
            units.emplace_back(unit);
    for (const eSoftLink<xEntity::eEntity>& link : units)
        if (xEntity::eEntity* unit = link.Get(); unit && !unit->Deleting())
            NC_Remove().Send(unit);
}

}  // namespace Game
