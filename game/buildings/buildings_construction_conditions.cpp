// The construction conditions and their records, in the order they are
// asked.
#include "game/buildings/buildings_construction_conditions.h"

#include <cmath>

#include "base/console.h"
#include "base/set.h"
#include "game/buildings/buildings_build_area_shape.h"
#include "game/buildings/buildings_build_area_snapshot.h"
#include "game/buildings/buildings_constructor.h"
#include "game/buildings/buildings_observer.h"
#include "game/buildings/buildings_prohibited_zones.h"
#include "game/buildings/buildings_sewers.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_settings.h"
#include "game/utility/utility_describe.h"
#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "geometry/primitives.h"
#include "geometry/sphere.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_flags.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene_fog.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"

namespace Game {

// Answers, one condition at a time, whether a building may stand where it is placed. The checks
// against zones, units, buildings and sewers compare areas, and several of them use the current
// BuildAreaSnapshot when there is one instead of walking the live lists. The others look at
// payment, fog and special zones. A refusal goes through Failed or FailedBy, which write the
// reason to the console if the switch is on and return false. RegisterBuildingConditions puts the
// records into the shared list from which the conditions are created.
float BuildingConditionSettings::buildingsDistance = 1.5f;
bool BuildingConditionSettings::showFailReason = false;

namespace {

constexpr xConsole::eMode kError = 3;

using Box = xGeometry::eBoundingTemplate<xGeometry::eObb2>;

// Set during static initialization. An initializer in another source file that runs earlier would
// read zero through GetNeedSpecialZoneFlag, so ask for the flag only after start-up.
const int kNeedSpecialZone = xEntity::xFlags::Register("need_special_zone", xEntity::xFlags::eM_Storeable, nullptr);

// The result is false whether or not anything is written, so a check can report and refuse in a
// single return statement.
bool Failed(const char* name)
{
    if (BuildingConditionSettings::showFailReason)
        xConsole::eWriter(kError) << "Condition " << name << " failed" << xConsole::endl;
    return false;
}

bool FailedBy(const char* name, const xEntity::eEntity* blocker)
{
    if (BuildingConditionSettings::showFailReason)
        xConsole::eWriter(kError) << "Condition " << name << " failed. " << Utility::DescribeEntity(blocker)
                                  << xConsole::endl;
    return false;
}

// The placed building's area with both half extents widened.
xGeometry::eObb2 WidenedArea(const xEntity::eEntity* building)
{
    xGeometry::eObb2 area = GetBuildAreaShape(building);
    // The setting is a factor, not a length: at 1.5 a half extent of 4 becomes 6 and one of 10
    // becomes 15, so larger buildings keep a wider margin. Callers compare the result with the
    // other building's area as it is, so only one side is widened.
    area.extent *= BuildingConditionSettings::buildingsDistance;
    return area;
}

// The part of a zone's name after its last "@"; false without one.
bool ZoneTarget(const xHelper::eZone& zone, string& target)
{
    const string& name = zone.Id().Name();
    // Searching from the end lets the rest of the name hold "@" too: "a@b@farm" gives "farm". A
    // name that ends in "@" still counts as special, with an empty target.
    const size_t at = name.rfind('@');
    if (at == string::npos)
        return false;
    target = name.substr(at + 1);
    return true;
}

// The zone is meant for the building: its target is the building's raw
// name, or the building has no classes, or one of its classes is the
// target.
bool ZoneServes(const xEntity::eEntity& building, const string& target)
{
    if (xEntity::xRaw::eId(target) == building.RawId())
        return true;
    const EntityClasses* classes = Extender<EntityClasses>(&building);
    return !classes || classes->Classes().empty() || classes->Has(eTag(target.c_str()));
}

bool InsideSpecialZone(const xEntity::eEntity& building, const xHelper::eZones& zones)
{
    // Only the building's position has to lie in the zone, not its whole area, so a building may
    // overhang the edge of the zone that serves it.
    const Vec2 at(building.Position().x, building.Position().y);
    for (int i = 0; i < zones.Size(); ++i) {
        const xHelper::eZone* zone = zones.Zone(i);
        if (!zone || !SpecialZoneServes(building, *zone))
            continue;
        const xGeometry::eBoundingObject* area = zone->Area();
        if (area && xGeometry::Intersecting(*area, at))
            return true;
    }
    return false;
}

bool ClearOfSpecialZones(const xEntity::eEntity& building, const xHelper::eZones& zones)
{
    const Vec2 at(building.Position().x, building.Position().y);
    const Box area(GetBuildAreaShape(&building));
    for (int i = 0; i < zones.Size(); ++i) {
        const xHelper::eZone* zone = zones.Zone(i);
        string target;
        // The target only marks the zone as special here and its text is not compared. A building
        // without the flag must therefore keep clear even of a zone that names it.
        if (!zone || !ZoneTarget(*zone, target))
            continue;
        if (const auto* circle = dynamic_cast<const xHelper::eZoneCircle*>(zone)) {
            const Vec2 centre(circle->Position().x, circle->Position().y);
            // Circles are tested by distance, with only the zone's radius scaled. With a building
            // radius of 5, a zone radius of 10 and a widening of 1.2, the reach is 5 + 12 = 17,
            // and a distance of exactly 17 still refuses.
            const float reach =
                xEntity::Radius(&building) + circle->Radius() * UnitSettings::specialBuildingZoneWidening;
            if ((at - centre).Norm() <= reach)
                return false;
            // A circle is settled by the widened distance alone and never reaches the shape test
            // below.
            continue;
        }
        const xGeometry::eBoundingObject* shape = zone->Area();
        if (shape && xGeometry::Intersecting(*shape, static_cast<const xGeometry::eBoundingObject&>(area)))
            return false;
    }
    return true;
}

// Each instance serves as a record's creator. The caller owns the new object;
// CreateBuildingCondition and BuildingConstructor::Init both put it into a unique_ptr.
template <class T>
BuildingCondition* Make()
{
    return new T;
}

}  // namespace

int GetNeedSpecialZoneFlag() { return kNeedSpecialZone; }

bool SpecialZoneServes(const xEntity::eEntity& building, const xHelper::eZone& zone)
{
    string target;
    return ZoneTarget(zone, target) && ZoneServes(building, target);
}

bool BuildingCondition_AllowedZone::Check(const xEntity::eEntity* building, const KingdomDescriptor&, uint32_t) const
{
    // Without the prohibited zones in the scene, nothing is forbidden.
    const ProhibitedBuildingsZones* prohibited = ProhibitedBuildingsZones::SE_Find();
    if (!prohibited)
        return true;
    const Box area(GetBuildAreaShape(building));
    const xGeometry::eBoundingObject& shape = area;
    // A snapshot passes over the zones whose bounds lie apart from the
    // area's before their exact test.
    if (const BuildAreaSnapshot* snapshot = BuildAreaSnapshot::Current();
        snapshot && snapshot->Zones() == prohibited->zones.Size())
        return snapshot->MeetsZone(area, shape) ? Failed(Name()) : true;
    // Reached when there is no snapshot or its zone count differs from the live list, so a
    // snapshot taken before a zone was added or removed is not used.
    for (int i = 0; i < prohibited->zones.Size(); ++i) {
        const xHelper::eZone* zone = prohibited->zones.Zone(i);
        const xGeometry::eBoundingObject* zoneArea = zone ? zone->Area() : nullptr;
        if (zoneArea && xGeometry::Intersecting(*zoneArea, shape))
            return Failed(Name());
    }
    return true;
}

bool BuildingCondition_FreeFromUnits::Check(const xEntity::eEntity* building, const KingdomDescriptor& kingdom,
                                            uint32_t) const
{
    const Box area(GetBuildAreaShape(building));
    std::vector<const xSpatial::eArea*> inside;
    if (const BuildAreaSnapshot* snapshot = BuildAreaSnapshot::Current())
        snapshot->NearQueries().IntersectMain(&area, ~0u, building, inside);
    else
        inside = xSpatial::_IntersectMain(&area, ~0u, building);
    for (const xSpatial::eArea* found : inside) {
        const xEntity::eEntity* entity = found ? found->Owner() : nullptr;
        // Areas without an owner, the building itself and whatever is not a unit do not block.
        if (!entity || entity == building || !EntityClasses::IsUnit(entity))
            continue;
        // Units of the builder's own kingdom are no obstacle. The first unit with another tag ends
        // the search, so the blocker named in the console is the first one found, not the nearest.
        if (EntityKingdomDescriptor(entity).tag != kingdom.tag)
            return FailedBy(Name(), entity);
    }
    return true;
}

bool BuildingCondition_FreeFromOtherBuilding::Check(const xEntity::eEntity* building, const KingdomDescriptor&,
                                                    uint32_t) const
{
    BuildingObserver* observer = BuildingObserver::SE_Find();
    // Tested before the snapshot, so without an observer the condition is met whatever the
    // snapshot holds.
    if (!observer)
        return true;
    const xGeometry::eObb2 area = WidenedArea(building);
    if (const BuildAreaSnapshot* snapshot = BuildAreaSnapshot::Current()) {
        const xEntity::eEntity* other = snapshot->FirstMeeting(BuildAreaSnapshot::eL_Buildings, area, building);
        return other ? FailedBy("FreeFromOtherBuildings", other) : true;
    }
    // The building must be left out by hand: if it is in the observer's list, its widened area
    // would meet its own area and it would refuse itself.
    for (const xEntity::eEntity* other : observer->Buildings())
        if (other && other != building && xGeometry::Intersecting(area, GetBuildAreaShape(other)))
            return FailedBy("FreeFromOtherBuildings", other);
    return true;
}

bool BuildingCondition_FreeFromSewers::Check(const xEntity::eEntity* building, const KingdomDescriptor&,
                                             uint32_t) const
{
    // The same widened test as for buildings, but it needs no observer: the sewers come from the
    // snapshot or from Sewers::All().
    const xGeometry::eObb2 area = WidenedArea(building);
    if (const BuildAreaSnapshot* snapshot = BuildAreaSnapshot::Current()) {
        const xEntity::eEntity* sewer = snapshot->FirstMeeting(BuildAreaSnapshot::eL_Sewers, area, building);
        return sewer ? FailedBy(Name(), sewer) : true;
    }
    for (const xEntity::eEntity* sewer : Sewers::All())
        if (sewer && sewer != building && xGeometry::Intersecting(area, GetBuildAreaShape(sewer)))
            return FailedBy(Name(), sewer);
    return true;
}

bool BuildingCondition_FreeFromBigObjects::Check(const xEntity::eEntity*, const KingdomDescriptor&, uint32_t) const
{
    return true;
}

bool BuildingCondition_EnoughtMoney::Check(const xEntity::eEntity*, const KingdomDescriptor& kingdom,
                                           uint32_t flags) const
{
    if (flags & kIgnoreFog)
        return true;
    const Kingdoms* kingdoms = Kingdoms::SE_Find();
    const Kingdom* payer = kingdoms ? kingdoms->FindKingdom(kingdom.tag) : nullptr;
    const BuildingConstructor* constructor = BuildingConstructor::SE_Find();
    // An unknown kingdom refuses. The price is that of the constructor's current pattern, not one
    // derived from the building passed in; without a constructor a default TreasureKeeper stands
    // for the cost.
    if (!payer || !payer->CanPay(constructor ? constructor->Cost() : TreasureKeeper()))
        return Failed(Name());
    return true;
}

bool BuildingCondition_FogOfWar::Check(const xEntity::eEntity* building, const KingdomDescriptor&,
                                       uint32_t flags) const
{
    if ((flags & kIgnoreFog) || !building)
        return true;
    const xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    // Only the building's position is looked up, so fog over the rest of its area does not refuse.
    // A scene without fog meets the condition.
    if (fog && fog->PositionFogged(building->Position()))
        return Failed(Name());
    return true;
}

bool BuildingCondition_CheckSpecialZone::Check(const xEntity::eEntity* building, const KingdomDescriptor&,
                                               uint32_t) const
{
    if (!building)
        return true;
    const xHelper::eMissionZones* zones = xHelper::eMissionZones::SE_Find();
    // Missing mission zones count in opposite ways: a flagged building is refused because it has
    // no zone to stand in, while an unflagged one passes because there is nothing to keep away
    // from.
    if (building->Flag(kNeedSpecialZone)) {
        if (!zones || !InsideSpecialZone(*building, *zones))
            return Failed(Name());
        return true;
    }
    if (zones && !ClearOfSpecialZones(*building, *zones))
        return Failed(Name());
    return true;
}

void RegisterBuildingConditions()
{
    // Array elements are constructed first to last, which sets the list order and so the order in
    // which BuildingConstructor::CheckConditions asks. It stops at the first refusal, so moving a
    // record changes which reason is reported. The list keeps pointers to these elements, hence
    // the static storage.
    static const BuildingConditionRecord records[] = {
        {"AllowedZone", &Make<BuildingCondition_AllowedZone>},
        {"FreeFromUnits", &Make<BuildingCondition_FreeFromUnits>},
        {"FreeFromOtherBuilding", &Make<BuildingCondition_FreeFromOtherBuilding>},
        {"FreeFromSewers", &Make<BuildingCondition_FreeFromSewers>},
        {"FreeFromBigObjects", &Make<BuildingCondition_FreeFromBigObjects>},
        {"EnoughtMoney", &Make<BuildingCondition_EnoughtMoney>},
        {"FogOfWar", &Make<BuildingCondition_FogOfWar>},
        {"CheckSpecialZone", &Make<BuildingCondition_CheckSpecialZone>},
    };
    // Static like the records, so the setting objects are made once and stay alive after the call.
    static const xSet::eSet<float> settings[] = {
        {"vhBuildingsDistance", xSet::eOver(), BuildingConditionSettings::buildingsDistance},
    };
    static const xSet::eSet<bool> switches[] = {
        {"vhShowBuildingConditionFailReason", xSet::eOver(), BuildingConditionSettings::showFailReason},
    };
    (void)records;
    (void)settings;
    (void)switches;
}

}  // namespace Game
