// What the visors see: units of the observer's kingdom lists and the
// buildings of the building observer, by relation and distance.
#include "game/ai/ai_visor.h"

#include <algorithm>
#include <vector>

#include "game/ai/ai_sensor.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_units_observer.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"

namespace Game::AI::Vision {
namespace {

// Fills the sensor's lists with what its owner can see. The visors for allies, enemies and
// neutrals share one Look, which gathers units through the sensor's kingdom relations and then
// tests the observed buildings one by one. The fellow visor takes the units of the owner's own
// kingdom and needs no diplomacy. Both measure from the owner's position, as far as ViewDistance
// says, and append to a list that belongs to the sensor.
constexpr size_t kRoom = 32;

// The listed units of the kingdom nearer than the distance, appended in
// the list's order.
void AppendUnits(const UnitsObserver* observer, const KingdomDescriptor& kingdom, const Vec3& from, float distance,
                 std::vector<xEntity::eEntity*>& seen)
{
    if (observer)
        observer->FindWithin(kingdom, from, distance, seen);
}

// The relation from one kingdom to the other; a kingdom the diplomacy
// does not know matches no relation.
bool InRelation(const Diplomacy& diplomacy, const KingdomDescriptor& from, const KingdomDescriptor& to,
                Diplomacy::WarRelation relation)
{
    try {
        return diplomacy.GetRelation(from, to) == relation;
    } catch (const Diplomacy::EKingdomNotFound&) {
        // Caught here so that one building of an unknown kingdom is passed over and does not end
        // the whole look.
        return false;
    }
}

}  // namespace

void Visor::Load(xIo::xSdl::eReader& reader)
{
    // An empty block keeps the distance at its present value, 0 on a new visor, which means the
    // sensor's radius.
    if (!reader.End())
        viewDistance = reader.GetFloat();
}

void Visor::Store(xIo::xSdl::eWriter&) const {}

float Visor::ViewDistance(const Sensor& sensor) const
{
    // A negative distance counts as unset, just as 0 does.
    return viewDistance > 0.0f ? viewDistance : sensor.viewRadius;
}

void EntityVisor::Look(Sensor& sensor) const
{
    std::vector<xEntity::eEntity*>& seen = sensor.Seen(list_);
    seen.reserve(kRoom);
    const xEntity::eEntity* owner = sensor.Owner();
    const EntityNationality* nation = Extender<EntityNationality>(owner);
    Kingdoms* kingdoms = Kingdoms::Get();
    Diplomacy* diplomacy = Diplomacy::Get();
    // Without a nationality, the kingdoms or the diplomacy there is no relation to judge by, so
    // the list gets nothing, not even buildings.
    if (!nation || !kingdoms || !diplomacy)
        return;
    const KingdomDescriptor& own = nation->FatherLand();
    const Vec3 from = owner->Position();
    const float distance = ViewDistance(sensor);
    const UnitsObserver* observer = UnitsObserver::Get();
    // The relations come with the kingdoms here, so no diplomacy query is needed for the units;
    // the buildings below have to ask for theirs.
    for (const Sensor::KingdomRelation& other : sensor.RelationsOf(own))
        if (other.relation == relation_)
            AppendUnits(observer, *other.kingdom, from, distance, seen);
    BuildingObserver* buildings = BuildingObserver::Get();
    if (!buildings)
        return;
    for (xEntity::eEntity* building : buildings->Buildings()) {
        const EntityNationality* side = Extender<EntityNationality>(building);
        // Within takes the squared distance, while FindWithin above takes the plain one: a view
        // distance of 20 is passed here as 400. A building without a nationality is left out.
        if (side && InRelation(*diplomacy, own, side->FatherLand(), relation_) &&
            UnitsObserver::Within(building->Position(), from, distance * distance))
            seen.push_back(building);
    }
}

// Each constructor must pair the relation with its matching sensor list. The name is also the key
// under which the factory registers the class, so changing it changes what Create has to be asked
// for.
AllyVisor::AllyVisor() : EntityVisor(Diplomacy::ally, "AllyVisor", Sensor::kAllies) {}
EnemyVisor::EnemyVisor() : EntityVisor(Diplomacy::enemy, "EnemyVisor", Sensor::kEnemies) {}
NeutralVisor::NeutralVisor() : EntityVisor(Diplomacy::neutral, "NeutralVisor", Sensor::kNeutrals) {}

void FellowVisor::Look(Sensor& sensor) const
{
    std::vector<xEntity::eEntity*>& seen = sensor.Seen(Sensor::kFellows);
    // Room is added on top of what the list already holds, since the look appends.
    seen.reserve(seen.size() + kRoom);
    const xEntity::eEntity* owner = sensor.Owner();
    if (const EntityNationality* nation = Extender<EntityNationality>(owner))
        AppendUnits(UnitsObserver::Get(), nation->FatherLand(), owner->Position(), ViewDistance(sensor), seen);
}

}  // namespace Game::AI::Vision
