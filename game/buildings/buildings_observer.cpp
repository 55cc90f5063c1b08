// The building observer's list, its events and the end of a kingdom whose
// castle goes.
#include "game/buildings/buildings_observer.h"

#include <algorithm>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_upgrades.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/utility/utility_entity.h"
#include "scene/scene/scene.h"

namespace Game {
namespace {

// Keeps the scene's list of building entities in step with three events and answers counts, sums
// and listings from it. HandleEvent adds a building on spawning, raises the statue flag on
// completion and removes the building on destruction, where a lost castle can take its kingdom's
// other buildings along. Changes to the list move listChanges_, which BuildingExtenders compares
// to know whether its cache still holds; UseRecords relies on extendersFound_ in the same way.
// Buildings drops entries nulled by deletions, while the const queries leave them in place and
// have to pass over them.
constexpr uint32_t kFollowed[] = {EVENT_BUILDING_SPAWNING, EVENT_JAILER_FIRST, EVENT_BUILDING_DESTROYED};
// The health-exhausted notice a living castle gets before its kingdom ends.
constexpr float kCastleEndAmount = 10.0f;

// Gives null both for a missing extender and for a missing fatherland, so callers test one
// pointer.
const EntityNationality* FatherLandOf(const xEntity::eEntity* entity)
{
    const EntityNationality* nationality = Extender<EntityNationality>(entity);
    return nationality && nationality->IsHaveFatherLand() ? nationality : nullptr;
}

// Unlike FatherLandOf, this compares the descriptor without asking IsHaveFatherLand.
bool OfKingdom(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom)
{
    const EntityNationality* nationality = Extender<EntityNationality>(entity);
    return nationality && nationality->FatherLand() == kingdom;
}

void SetStatueFlag(const xEntity::eEntity* statue, bool on)
{
    const EntityNationality* nationality = FatherLandOf(statue);
    // The kingdom table is looked up only for a statue that has a fatherland; for anything else no
    // flag is touched.
    Kingdoms* kingdoms = nationality && EntityClasses::IsStatue(statue) ? Kingdoms::SE_Find() : nullptr;
    if (Kingdom* kingdom = kingdoms ? kingdoms->FindKingdom(nationality->FatherLand().tag) : nullptr)
        kingdom->existStatue = on;
}

}  // namespace

BuildingObserver::BuildingObserver() { buildings_.entities.reserve(kRoom); }

BuildingObserver::~BuildingObserver() = default;

void BuildingObserver::Init()
{
    buildings_.entities.clear();
    // Emptying the list counts as a change, or the cached extenders of the old list would still
    // pass as current.
    ++listChanges_;
    Follow(true);
}

void BuildingObserver::Destroy() { Follow(false); }

void BuildingObserver::Follow(bool on)
{
    for (uint32_t id : kFollowed)
        SetHandler(id, on);
}

void BuildingObserver::Add(xEntity::eEntity* building)
{
    if (building && Utility::AddUnique(buildings_.entities, building))
        ++listChanges_;
}

const std::vector<xEntity::eEntity*>& BuildingObserver::Buildings()
{
    // Only a deletion nulls an entry here.
    const size_t listed = buildings_.entities.size();
    buildings_.RemoveNewNulls();
    // RemoveNewNulls shifts later entries forward, so without this count the extender cache would
    // no longer match the list place by place.
    if (buildings_.entities.size() != listed)
        ++listChanges_;
    return buildings_.entities;
}

const std::vector<Building*>& BuildingObserver::BuildingExtenders()
{
    const std::vector<xEntity::eEntity*>& buildings = Buildings();
    // The stamp moves when a table changes or goes, so an entity deleted and
    // another made at its address is found again too.
    const uint64_t stamp = xEntity::eExtenders::ChangeStamp();
    // The stamp covers the extender tables and listChanges_ covers the list; either one alone
    // would miss changes of the other. extendersFor_ starts at the largest value and listChanges_
    // at 0, so the first call fills the cache.
    if (stamp != extendersStamp_ || listChanges_ != extendersFor_) {
        extendersFor_ = listChanges_;
        extenders_.clear();
        // A null is stored too, which keeps each index equal to the one in Buildings().
        for (const xEntity::eEntity* building : buildings)
            extenders_.push_back(Extender<Building>(building));
        extendersStamp_ = stamp;
        ++extendersFound_;
    }
    return extenders_;
}

const std::vector<BuildingUseRecord>& BuildingObserver::UseRecords()
{
    const std::vector<Building*>& found = BuildingExtenders();
    // extendersFound_ is at least 1 after the call above while recordsFound_ starts at 0, so the
    // first call builds everything. When whole is already true the stale places are not visited,
    // since they may belong to an older list.
    bool whole = recordsFound_ != extendersFound_ || records_.size() != found.size();
    // A record gathered again may tell of more.
    for (size_t n = 0; n < staleAt_.size() && !whole; ++n)
        whole = !Copy(staleAt_[n], *records_[staleAt_[n]].building);
    staleAt_.clear();
    if (!whole)
        return records_;
    recordsFound_ = extendersFound_;
    records_.assign(found.size(), BuildingUseRecord());
    slices_.assign(found.size(), Slice());
    // Every building's offers in one block that stays where it is until the
    // records are all copied anew (a building that offers more then).
    size_t offers = 0;
    // The first pass hands out slices: buildings with 3, 0 and 2 offers get places 0, 3 and 3, and
    // the block needs room for 5. A null extender keeps an empty slice and an empty record.
    for (size_t i = 0; i < found.size(); ++i)
        if (const Building* building = found[i]) {
            // This is the index that Stale expects for the building.
            building->listedAt_ = uint32_t(i);
            const BuildingUseRecord& use = building->Use();
            slices_[i] = {uint32_t(offers), uint32_t(use.first.back())};
            offers += slices_[i].room;
        }
    wares_.clear();
    // The block gets its full size before any Copy, because growing it later could move it and
    // leave the wares pointers of earlier records dangling.
    wares_.resize(offers, BuildingWare{0.0f, eTag()});
    for (size_t i = 0; i < found.size(); ++i)
        if (found[i])
            Copy(i, *found[i]);
    return records_;
}

bool BuildingObserver::Copy(size_t at, const Building& building)
{
    const BuildingUseRecord& use = building.Use();
    const Slice slice = slices_[at];
    const size_t count = use.first.back();
    // Nothing is written before this test. A slice with room for 3 takes 2 offers and leaves a
    // spare ware at its end; 4 offers make UseRecords lay out the whole block again.
    if (count > slice.room)
        return false;
    BuildingWare* into = wares_.data() + slice.at;
    std::copy_n(use.wares, count, into);
    // The assignment also brings the building's own wares pointer, so it has to come before the
    // line that points the record into the shared block. It overwrites the stale mark set by Stale
    // as well.
    records_[at] = use;
    records_[at].wares = into;
    return true;
}

void BuildingObserver::Stale(uint32_t at, const BuildingLogic* building)
{
    // The place may date from an earlier, longer list.
    if (at >= records_.size())
        return;
    BuildingUseRecord& record = records_[at];
    // The building must still be the one recorded at this place, and the mark keeps a place from
    // being queued twice. Only places with a building get queued, which the dereference in
    // UseRecords depends on.
    if (!record.stale && record.building && static_cast<const BuildingLogic*>(record.building) == building) {
        record.stale = true;
        staleAt_.push_back(at);
    }
}

void BuildingObserver::HandleEvent(eEvent& event)
{
    // An event that carries no BuildingEvent, or one without a building, is ignored.
    const auto* data = dynamic_cast<const BuildingEvent*>(event.Data());
    Building* building = data ? data->building : nullptr;
    if (!building)
        return;
    if (event == EVENT_BUILDING_SPAWNING)
        Add(building->Owner());
    else if (event == EVENT_JAILER_FIRST)
        OnCompleted(*building);
    else if (event == EVENT_BUILDING_DESTROYED)
        OnGone(*building);
}

void BuildingObserver::OnCompleted(const Building& building) const { SetStatueFlag(building.Owner(), true); }

void BuildingObserver::OnGone(Building& building)
{
    xEntity::eEntity* entity = building.Owner();
    SetStatueFlag(entity, false);
    // While EndKingdomOf walks the list by index, erasing an entry would shift the next one into
    // its place and the walk would miss it.
    if (busy_)
        Utility::AddUnique(pendingRemovals_.entities, entity);
    else if (Utility::RemoveValue(buildings_.entities, entity))
        ++listChanges_;
    const bool game = xScene::eScene::the && xScene::eScene::the->GameMode();
    // The castle has already left the list here, so the walk sends it no NC_Remove. The busy_ test
    // also keeps a second castle lost during the walk from starting a walk of its own.
    if (game && !busy_ && EntityClasses::IsCastle(entity) && FatherLandOf(entity))
        EndKingdomOf(entity);
}

void BuildingObserver::EndKingdomOf(xEntity::eEntity* castle)
{
    // Set before the first notice goes out, because any of the notices below may lead back into
    // OnGone.
    busy_ = true;
    if (IsAlive(castle))
        NC_HealthZero(nullptr, kCastleEndAmount).Send(castle);
    // OnGone has checked that the castle has a fatherland. The descriptor is copied, so the walk
    // does not read it from the castle again.
    const KingdomDescriptor kingdom = Extender<EntityNationality>(castle)->FatherLand();
    // The walk is by index: removals wait in the pending list meanwhile, and
    // an entry nulled by a deletion is passed over.
    for (size_t i = 0; i < buildings_.entities.size(); ++i) {
        xEntity::eEntity* building = buildings_.entities[i];
        if (building && OfKingdom(building, kingdom))
            NC_Remove().Send(building);
    }
    busy_ = false;
    // Removals put off during the walk are made now, each counted as a change of the list.
    for (xEntity::eEntity* gone : pendingRemovals_.entities)
        if (gone && Utility::RemoveValue(buildings_.entities, gone))
            ++listChanges_;
    pendingRemovals_.entities.clear();
}

unsigned BuildingObserver::CountBuildings(const xEntity::xRaw::eId& raw, const KingdomDescriptor& kingdom,
                                          bool finishedOnly) const
{
    unsigned count = 0;
    for (const xEntity::eEntity* entity : buildings_.entities) {
        const Building* building = Extender<Building>(entity);
        // The entity is dereferenced only once its extender has been found.
        if (building && entity->RawId() == raw && OfKingdom(entity, kingdom) && !(finishedOnly && building->IsBuilding()))
            ++count;
    }
    return count;
}

unsigned BuildingObserver::CountBuildingsAtLevel(const xEntity::xRaw::eId& raw, const KingdomDescriptor& kingdom,
                                                 int level, bool finishedOnly) const
{
    unsigned count = 0;
    for (const xEntity::eEntity* entity : buildings_.entities) {
        const Building* building = Extender<Building>(entity);
        if (!building || !(entity->RawId() == raw) || !OfKingdom(entity, kingdom))
            continue;
        // With level 2 and finishedOnly, a completed building at level 2 counts, one under
        // construction at level 2 does not, and one under construction at level 3 does. Without
        // finishedOnly all three count.
        const int current = UpgradeLevelOf(entity);
        if (current < level)
            continue;
        // Under construction it counts only as an upgrade past the level.
        if (finishedOnly && building->in_build && !(current > 0 && current > level))
            continue;
        ++count;
    }
    return count;
}

float BuildingObserver::GetCityValue(const KingdomDescriptor& kingdom) const
{
    float value = 0.0f;
    for (const xEntity::eEntity* entity : buildings_.entities) {
        const Building* building = Extender<Building>(entity);
        const EntityNationality* nationality = FatherLandOf(entity);
        // Buildings under construction add their value too, since nothing here asks about their
        // state.
        if (building && nationality && nationality->FatherLand() == kingdom)
            value += building->GetBuildingValue();
    }
    return value;
}

void BuildingObserver::ListBuildings(std::vector<string>& choices, const ListFilter* filter) const
{
    for (xEntity::eEntity* entity : buildings_.entities) {
        if (!entity)
            continue;
        // A fresh text for each entity keeps one filter answer from leaking into the next. Results
        // are appended, and what choices already held stays.
        string text;
        if (!filter)
            choices.push_back(std::to_string(int(entity->Id())));
        else if ((*filter)(entity, text))
            choices.push_back(text);
    }
}

}  // namespace Game
