// "Arrival": its observers' properties and calls, and its keywords.
#include "game/triggerssystem/terms/terms_arrival.h"

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_player_manager.h"
#include "game/spawn/spawn_tags_collection.h"
#include "game/triggerssystem/internal/triggerssystem_spawner_params.h"
#include "game/triggerssystem/internal/triggerssystem_tagged_walk.h"
#include "game/triggerssystem/triggerssystem_named_choice.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/units/units_units_observer.h"
#include "game/utility/utility_browse.h"
#include "game/utility/utility_text.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_compiler.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene_current.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"

namespace Game::TriggerSystem {
namespace {

// Whatever has an area meeting the zone's: the entities of mask 1.
std::vector<const xSpatial::eArea*> Touching(const xHelper::eZone& zone)
{
    return xSpatial::_IntersectMain(zone.Area(), 1, nullptr);
}

}  // namespace

// The zone must be set before this runs, since StoreParams reads it. SC_Arrival::OnStore does so
// just before the call.
void EntityArrivalObserver::StoreCall(xHelper::eCompiler& compiler) const
{
    compiler << keyword_;
    StoreParams(compiler);
    compiler << "}";
}

void EntityArrivalObserver::StoreParams(xHelper::eCompiler& compiler) const
{
    // Without a zone an empty string is still written, so the parameters that subclasses append
    // keep their positions.
    compiler.Quoted(zone ? zone->Id().Name() : string());
}

EntityNameArrivalObserver::EntityNameArrivalObserver() : EntityArrivalObserver("{SC_NamedEntityObserver ")
{
    selector_.AddChecker(&behaviours_);
}

void EntityNameArrivalObserver::RIX_Handle()
{
    if (xRix::SublevelBegin("Entity type")) {
        SpawnerCommandParam("Entity", entity, &Utility::GetRawUnits);
        xRix::SublevelEnd();
    }
}

// The base writes the zone first, and the subclass adds its own after it. The keywords' functions
// take the zone as their first argument, so the base call has to stay in front.
void EntityNameArrivalObserver::StoreParams(xHelper::eCompiler& compiler) const
{
    EntityArrivalObserver::StoreParams(compiler);
    compiler.Quoted(entity);
}

// The selector is given the addresses of its sibling members, which live exactly as long as it
// does. The observer cannot be copied, so these pointers cannot end up aimed at another object's
// checkers.
EntityNameExtenderArrivalObserver::EntityNameExtenderArrivalObserver()
    : EntityArrivalObserver("{SC_ConcreteEntityObserver ")
{
    selector_.AddChecker(&named_);
    selector_.AddChecker(&names_);
    selector_.SetNameModifier(&modifier_);
}

void EntityNameExtenderArrivalObserver::RIX_Handle()
{
    if (xRix::SublevelBegin("Named entity")) {
        SpawnerCommandParam("Entity", entity, &Utility::GetSceneEntities, &selector_);
        xRix::SublevelEnd();
    }
    // Runs on each pass, even with the sub-level closed, so the id follows the entity that now
    // bears the name. When none is found the id becomes 0 and the name is kept.
    Utility::SelectedEntity found;
    modifier_.Find(found, entity);
    actorId = found.Get() ? found.Get()->ActorId().Get() : uint16_t(0);
}

void EntityNameExtenderArrivalObserver::StoreParams(xHelper::eCompiler& compiler) const
{
    EntityArrivalObserver::StoreParams(compiler);
    compiler.Quoted(entity);
    // The id goes out as a bare number after the quoted name, as in {SC_ConcreteEntityObserver
    // "gate" "hero" 17}. NamedInside compares this number, not the name.
    compiler << " " << std::to_string(actorId);
}

void EntityTagArrivalObserver::RIX_Handle()
{
    SpawnerCommandParam("Tag", tag, &BrowseTagsWithEmpty);
    xRix::Param("Count", count);
}

// The count follows the tag unquoted. A count of -1 is written as it is and only turned into a
// number of entities by TaggedIdInside at each check.
void EntityTagArrivalObserver::StoreParams(xHelper::eCompiler& compiler) const
{
    EntityArrivalObserver::StoreParams(compiler);
    compiler.Quoted(tag.c_str());
    compiler << " " << std::to_string(count);
}

void PlayerUnitArrivalObserver::RIX_Handle() { SpawnerCommandParam("kingdom", kingdom, &GetKingdomsWithSpace); }

void PlayerUnitArrivalObserver::StoreParams(xHelper::eCompiler& compiler) const
{
    EntityArrivalObserver::StoreParams(compiler);
    compiler.Quoted(kingdom);
}

// Each number is an index into observers_, so the rows and the constructor's list must change
// together. The null name ends the table.
const xEnumWithNames::eItem SC_Arrival::kObserveTypes[] = {
    {"Entity model", 0}, {"Named entity", 1}, {"Tagged entity", 2}, {"Player unit", 3}, {nullptr, 0}};

SC_Arrival::SC_Arrival()
    : Term(&info),
      observers_{std::make_unique<EntityNameArrivalObserver>(), std::make_unique<EntityNameExtenderArrivalObserver>(),
                 std::make_unique<EntityTagArrivalObserver>(), std::make_unique<PlayerUnitArrivalObserver>()}
{
}

SC_Arrival::~SC_Arrival() = default;

// Null for an observeType outside 0 to 3. The callers test for it and then serve, sum up or
// compile nothing for the observer.
EntityArrivalObserver* SC_Arrival::Observer() const
{
    return observeType >= 0 && observeType < kObservers ? observers_[size_t(observeType)].get() : nullptr;
}

void SC_Arrival::HandleProperties()
{
    xRix::Param("inverse", inverse);
    // The id is edited through a text copy and rebuilt only when that text has changed, so a pass
    // without an edit leaves the stored id untouched.
    string text = zone.Name();
    SpawnerCommandParam("zone", text, &Utility::GetZones);
    if (text != zone.Name())
        zone = xHelper::eRemapableId(text);
    ServeNamedChoice("Observe type", observeType, kObserveTypes, info.key, -1, UnknownName::eNone);
    // Looked up after the observe type is served, so a newly chosen type shows its own properties
    // in the same pass.
    if (EntityArrivalObserver* observer = Observer())
        observer->RIX_Handle();
}

void SC_Arrival::Summary(string& text, const xRix::eValueInfo&) const
{
    const EntityArrivalObserver* observer = Observer();
    text = observer ? observer->Summary() : string();
}

void SC_Arrival::Store(xHelper::eCompiler& compiler) const
{
    if (inverse)
        compiler << "{! ";
    OnStore(compiler);
    if (inverse)
        compiler << "}";
}

// Const for the term, yet it writes to the observer, which is held by pointer. The zone is looked
// up again at every compile, so a pointer left from an earlier one is replaced, by null when the
// id is empty or the mission has no zones.
void SC_Arrival::OnStore(xHelper::eCompiler& compiler) const
{
    EntityArrivalObserver* observer = Observer();
    if (!observer)
        return;
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::SE_Find();
    observer->zone = zones && !zone.empty() ? zones->Find(zone) : nullptr;
    observer->StoreCall(compiler);
}

bool SC_Arrival::ModelInside(const string& zoneName, const string& entity)
{
    const xHelper::eZone* zone = FindZone(zoneName);
    if (!zone)
        return true;
    const std::vector<const xSpatial::eArea*> areas = Touching(*zone);
    // With no model named, any area that meets the zone is enough: neither the Inside test nor the
    // behaviour test below is applied.
    if (entity.empty())
        return !areas.empty();
    for (const xSpatial::eArea* area : areas) {
        const xEntity::eEntity* owner = area->Owner();
        // Meeting the zone's area is only the first sieve. The owner must also pass Inside, have
        // an AI::Behaviour extender and bear the prototype's name. An area may have no owner, so
        // that is tested first.
        if (owner && zone->Inside(owner) && Extender<AI::Behaviour>(owner) && xEntity::Name(owner) == entity)
            return true;
    }
    return false;
}

bool SC_Arrival::NamedInside(const string& zoneName, const string& entity, const int& actorId)
{
    const xHelper::eZone* zone = FindZone(zoneName);
    if (!zone)
        return false;
    const std::vector<const xSpatial::eArea*> areas = Touching(*zone);
    if (entity.empty())
        return !areas.empty();
    // The name only decides whether someone is named at all; the match is by actor id, narrowed to
    // the 16 bits in which it is compiled. Meeting the zone's area is enough here, without the
    // Inside test.
    for (const xSpatial::eArea* area : areas)
        if (const xEntity::eEntity* owner = area->Owner(); owner && owner->ActorId().Get() == uint16_t(actorId))
            return true;
    return false;
}

// Turns the keyword's texts into an id and a tag and leaves the decision to TaggedIdInside, so
// both ways in give the same answer.
bool SC_Arrival::TaggedInside(const string& zoneName, const string& tagText, const int& count)
{
    return TaggedIdInside(xHelper::eRemapableId(zoneName), eTag(tagText), count);
}

// Counts down from the number wanted, one for each tagged entity inside, and holds once nothing is
// left. For a count of 2 with three tagged and two inside, left goes from 2 to 0: true.
bool SC_Arrival::TaggedIdInside(const xHelper::eRemapableId& zoneId, const eTag& tag, const int& count)
{
    const xHelper::eZone* zone = FindZoneOf(zoneId);
    if (!zone)
        return false;
    int32_t left = count;
    // For -1 the first walk counts the tag's entities and the second takes off those inside. Three
    // tagged and two inside leave 1: false until the third arrives. With no entity at all the
    // answer is false, not "all of none".
    if (left == -1) {
        left = 0;
        ForTagged(tag, [&](const xEntity::eEntity*) { ++left; });
        if (left == 0)
            return false;
    }
    // Needed because the final test would hold for 0 at once: a count of 0 is never met.
    if (left == 0)
        return false;
    ForTagged(tag, [&](const xEntity::eEntity* entity) { left -= zone->Inside(entity) ? 1 : 0; });
    return left < 1;
}

bool SC_Arrival::PlayerUnitInside(const string& zoneName, const string& kingdom)
{
    // The current player's kingdom stands unless another is named. An unknown name ends in a
    // console line and false and does not fall back to the player's.
    KingdomDescriptor descriptor = CurrentPlayerFatherland();
    if (!NoKingdom(kingdom)) {
        if (!FindKingdom(kingdom)) {
            ConsoleLine("Trigger Arrival::PlayerUnit can not find kingdom {" + kingdom + "} ");
            return false;
        }
        descriptor = DescriptorOf(kingdom);
    }
    const xHelper::eZone* zone = FindZone(zoneName);
    const UnitsObserver* units = xScene::CurrentExtenders() ? UnitsObserver::Get() : nullptr;
    // One null for every reason not to go on: no observer, no zone, a kingdom without a tag, or no
    // entry for it. A list that is not null therefore also proves that the zone is there for the
    // loop below.
    const Utility::EntitySmartVector* list =
        units && zone && !descriptor.tag.empty() ? units->GetKingdomEntry(descriptor) : nullptr;
    if (!list)
        return false;
    for (const xEntity::eEntity* unit : list->entities)
        if (zone->Inside(unit))
            return true;
    return false;
}

}  // namespace Game::TriggerSystem
