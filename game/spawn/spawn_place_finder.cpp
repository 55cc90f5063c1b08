// The spawn place finder: the wanted point, then the rings around it.
#include "game/spawn/spawn_place_finder.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "base/console.h"
#include "base/debug.h"
#include "base/format.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/buildings/buildings_constructor.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/utility/utility_build_area.h"
#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "geometry/primitives.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"
#include "scene/land/land_queries.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"

namespace Game {
namespace {

// Looks for a free spot by trying the wanted point and then square rings of grid cells around it,
// and takes the first candidate that passes a test. FindPlace picks the test: a building is tried
// through a temporary build-area copy moved to each candidate, any other entity against the areas
// gathered once around the wanted point. Search and WalkRing know nothing of the kind and only
// call the test they are given. Candidates keep the wanted z; the land's height is put in at the
// very end.
constexpr xConsole::eMode kInfo = 0;
constexpr const char* kSource = "Spawn/SpawnPlaceFinder";
constexpr int kNoBuildAreaLine = 95;
constexpr xDebug::eWhere kWhere{"Spawn/SpawnPlaceFinder", 0};

using Test = std::function<bool(const Vec3&)>;

// The whole number nearest to a uniform draw spread over [-r, r].
int DrawCell(int r)
{
    const double u = double(xRnd::randomizer->Next()) / 16777216.0;
    // With r = 2, u = 0.1 gives 0.4 - 2 = -1.6 and so cell -2, and u = 0.5 gives cell 0. The end
    // cells -r and r each take half the share of an inner cell, as rounding reaches them from one
    // side.
    return int(std::round(u * 2.0 * r - r));
}

// The ring of half size r, walked once from a random start cell.
bool WalkRing(const Vec3& wanted, int r, const Test& test, Vec3& place)
{
    int i = DrawCell(r);
    int j;
    // The start must lie on the ring, or the walk would not come back to it and the loop would not
    // end. On a side column any j will do; between the columns only the rows -r and r belong to
    // the ring.
    if (std::abs(i) == r)
        j = DrawCell(r);
    else
        j = double(xRnd::randomizer->Next()) / 16777216.0 <= 0.5 ? -r : r;
    const int startI = i;
    const int startJ = j;
    do {
        const Vec3 candidate(wanted.x + SpawnPlaceFinder::kCell * float(i),
                             wanted.y + SpawnPlaceFinder::kCell * float(j), wanted.z);
        if (test(candidate)) {
            place = candidate;
            return true;
        }
        // Goes right along j = r, down i = r, left along j = -r and up i = -r, so each of the 8r
        // cells is tested once. For r = 1 from (-1, -1): (-1, 0), (-1, 1), (0, 1), (1, 1), (1, 0),
        // (1, -1), (0, -1), then the start again.
        if (j == r && i < r)
            ++i;
        else if (i == r && j > -r)
            --j;
        else if (j == -r && i > -r)
            --i;
        else
            ++j;
    } while (i != startI || j != startJ);
    return false;
}

bool Search(const Vec3& wanted, const Test& test, Vec3& place)
{
    if (test(wanted)) {
        place = wanted;
        return true;
    }
    // Smaller rings go first, so the place stays close to the wanted point. A search that fails
    // has tested 1 + 8 * (1 + 2 + 3 + 4 + 5) = 121 candidates.
    for (int r = 1; r <= SpawnPlaceFinder::kRings; ++r)
        if (WalkRing(wanted, r, test, place))
            return true;
    return false;
}

// A build-area copy that goes on every way out.
struct Copy {
    xEntity::eEntity* entity;
    ~Copy() { DeleteBuildArea(entity); }
};

bool TestBuilding(xEntity::eEntity* copy, const KingdomDescriptor& kingdom, const Vec3& candidate)
{
    // The conditions are checked for the copy where it stands, so it has to be moved before the
    // check.
    copy->SetPlacement(&candidate, nullptr);
    const BuildingConstructor* constructor = BuildingConstructor::Get();
    // Without a constructor every candidate is refused and the search ends with nothing found.
    return constructor && constructor->CheckConditions(copy, kingdom, BuildingCondition::kIgnoreFog);
}

// The entity's placed shape, or the loaded one before it is placed.
const xGeometry::eBoundingObject* Shape(const xEntity::eZone& zone)
{
    return zone.Placed() ? zone.Placed() : zone.Source();
}

bool InsideBuilding(const xEntity::eEntity& placed, const xEntity::eEntity& building, const Vec3& candidate)
{
    xGeometry::eObb2 box;
    if (!GetBuildAreaBox(&building, box)) {
        // A building without a build area is reported and does not block by its box; TestUnit
        // still compares its zones.
        ReportMissingBuildArea(&building, kSource, kNoBuildAreaLine, kNoBuildAreaLine);
        return false;
    }
    // Only the candidate point is tested, against nine tenths of the box. With a half extent of 10
    // the limit is 9, so a point 9.5 from the centre along that axis passes.
    box.extent *= 0.9f;
    if (!xGeometry::Intersecting(box, Vec2(candidate.x, candidate.y)))
        return false;
    xConsole::eWriter(kInfo) << "Can not spawn entity <" << xEntity::Name(&placed) << "> in building <"
                             << xEntity::Name(&building) << ">" << xConsole::endl;
    return true;
}

bool ZonesMeet(const xEntity::eZones& around, const xEntity::eZones& own, const Vec3& candidate)
{
    for (const xEntity::eZone* obstacle : around) {
        const xGeometry::eBoundingObject* blocking = obstacle ? Shape(*obstacle) : nullptr;
        // Other entities' zones count only when they are obstacles, whereas every zone of the
        // entity itself that has a shape is compared.
        if (!blocking || !obstacle->Obstacle())
            continue;
        for (const xEntity::eZone* zone : own) {
            const xGeometry::eBoundingObject* shape = zone ? zone->Source() : nullptr;
            if (!shape)
                continue;
            // The source shape is cloned because the move changes it; moving the source itself
            // would shift it further with each candidate.
            const std::unique_ptr<xGeometry::eBoundingObject> moved(shape->Clone());
            moved->Xform(candidate);
            if (xGeometry::Intersecting(*moved, *blocking))
                return true;
        }
    }
    return false;
}

bool TestUnit(const xEntity::eEntity& entity, const std::vector<const xSpatial::eArea*>& areas,
              const Vec3& candidate)
{
    const xEntity::eZones* own = xEntity::Zones(&entity);
    // An entity without zones fits anywhere. Search tries the wanted point first, so that point is
    // taken at once, with one warning.
    if (!own) {
        xDebug::Warning(0, kWhere,
                        string(format("Can't find spawn place for entity %1%. Entity zones not found") %
                               entity.RawId().Text()));
        return true;
    }
    for (const xSpatial::eArea* area : areas) {
        const xEntity::eEntity* other = area ? area->Owner() : nullptr;
        if (!other || Extender<BuildingPiece>(other))
            continue;
        const xEntity::eZones* zones = xEntity::Zones(other);
        if (!zones)
            continue;
        // A building blocks by its build area first; a candidate outside the box must still clear
        // the building's obstacle zones.
        if (Extender<Building>(other) && InsideBuilding(entity, *other, candidate))
            return false;
        if (ZonesMeet(*zones, *own, candidate))
            return false;
    }
    return true;
}

}  // namespace

Vec3 PositionOnLand(const Vec3& position)
{
    return Vec3(position.x, position.y, xScene::LandAltitude(Vec2(position.x, position.y)));
}

Vec3 SpawnPlaceFinder::FindPlace(const Vec3& wanted, const xEntity::eEntity* entity, bool& found)
{
    // Cleared first, so that a null entity or a copy that could not be made reports failure
    // without a search.
    found = false;
    Vec3 place = Vec3::_I;
    if (entity && Extender<Building>(entity)) {
        const Copy copy{Building::CreateBuildArea(entity->RawId())};
        if (copy.entity) {
            const KingdomDescriptor kingdom = EntityKingdomDescriptor(copy.entity);
            found = Search(wanted, [&](const Vec3& at) -> bool { return TestBuilding(copy.entity, kingdom, at); },
                           place);
        }
    } else if (entity) {
        // The outermost ring lies 5 * 6 = 30 units from the wanted point and the box reaches 36 to
        // each side, which leaves 6 to spare. Change kHalfBox along with kCell or kRings, since
        // the areas are gathered only once for all candidates.
        const xGeometry::eBoundingTemplate<xGeometry::eObb2> box(
            xGeometry::eObb2{Vec2(wanted.x, wanted.y), Vec2(1, 0), Vec2(kHalfBox, kHalfBox)});
        const std::vector<const xSpatial::eArea*> areas = xSpatial::_IntersectMain(&box, 1, nullptr);
        found = Search(wanted, [&](const Vec3& at) -> bool { return TestUnit(*entity, areas, at); }, place);
    }
    if (!found)
        place = Vec3::_I;
    // The z is taken from the land after a failure too, so found is the result to check.
    return PositionOnLand(place);
}

Vec3 SpawnPlaceFinder::FindPlaceForRawId(const Vec3& wanted, const xEntity::xRaw::eId& raw, bool& found)
{
    return FindPlace(wanted, raw.Entity(), found);
}

}  // namespace Game
