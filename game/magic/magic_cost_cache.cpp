// The cost cache: its ranges, its dependee buildings and its factors.
#include "game/magic/magic_cost_cache.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "game/units/units_entity_classes.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"
#include "scene/entity/entity.h"

namespace Game::Magic {
namespace {

// Keeps the distance ranges with their cost factors and the list of buildings a spell's cost
// depends on, and answers the factor for a point. Setup stores the classes and the kingdom,
// collects the matching buildings and switches the two building events on; each event then
// rebuilds the list until Reset. GetMultiplier finds the nearest building, moves it to the front
// and remembers the point, and GetRangeIndex reads both back, so it belongs after a GetMultiplier
// call. Distances are compared squared throughout, on the ground plane.
constexpr xDebug::eWhere kWhere{"Magic/CostCache", 0};

// The height z is left out, so a point on a hill costs the same as one below it. No root is taken:
// (0, 0) to (3, 4) gives 25, to be compared with minSq and maxSq.
float GroundSquared(const Vec3& a, const Vec3& b)
{
    const float x = a.x - b.x;
    const float y = a.y - b.y;
    return x * x + y * y;
}

// A building whose construction has not started to stand is not ready.
bool Ready(const Building& building)
{
    // Both conditions must hold to exclude it: a building in construction that already has an
    // upgrade level above 0 still counts.
    return !(building.in_build && building.CurrentUpgrade() <= 0);
}

// One shared class is enough. The kingdom is matched by its tag, and an entity lacking any of the
// three extenders asked for here is passed over.
bool IsDependee(xEntity::eEntity* entity, const StackArray<eTag, Spell::kClasses>& classes,
                const KingdomDescriptor& kingdom)
{
    if (entity->Deleting())
        return false;
    const EntityNationality* nation = Extender<EntityNationality>(entity);
    if (!nation || !nation->hasFatherLand || nation->FatherLand().tag != kingdom.tag)
        return false;
    const EntityClasses* own = Extender<EntityClasses>(entity);
    const Building* building = Extender<Building>(entity);
    if (!own || !building || !Ready(*building))
        return false;
    for (const eTag& name : classes)
        if (own->Has(name))
            return true;
    return false;
}

}  // namespace

CostCache& CostCache::Instance()
{
    // Created on the first call and never deleted, so references to it stay valid until the
    // program ends.
    static CostCache* cache = new CostCache;
    return *cache;
}

void CostCache::Load(const char* path)
{
    // Cleared before the attempt, so a failed load does not leave the former file's ranges in use.
    ranges.clear();
    DXML::Document document;
    if (!DXML::LoadResourceDocument(document, path, kWhere, string("can not load \"") + path + "\""))
        return;
    try {
        // A mistyped value stops the reading there; the ranges pushed before it remain.
        ReadRanges(document.GetRoot());
    } catch (const std::exception& error) {
        ReportError(kWhere, error.what());
    }
}

void CostCache::ReadRanges(const DXML::Node& root)
{
    ranges.clear();
    const DXML::Node* list = root.FindNode("ranges");
    // Limited to the array's capacity, so the pushes below cannot overflow; further children are
    // ignored.
    const int count = list ? std::min(list->GetNodeCount(), int(kRanges)) : 0;
    for (int i = 0; i < count; ++i) {
        const DXML::Node& node = list->GetNode(i);
        const float min = node.GetFloat("min", 0.0f);
        const float max = node.GetFloat("max", 10000.0f);
        Range range;
        // Squared once here to match GroundSquared: min 10 and max 50 become 100 and 2500.
        range.minSq = min * min;
        range.maxSq = max * max;
        range.multi = node.GetFloat("multi", 1.0f);
        range.color = node.HasValue("color") ? node.GetColor(node.FindValueIndex("color")) : DXML::Color(0xFFFFFFFFu);
        ranges.TryPushBack(range, kWhere);
    }
}

void CostCache::Setup(const StackArray<eTag, Spell::kClasses>& classes, const KingdomDescriptor& of)
{
    dependees = classes;
    kingdom = of;
    // Refresh reads dependees and kingdom, so both must be set before it.
    Refresh();
    // Without dependees this switches the handler off, which also undoes an earlier Setup.
    SetHandler(kBuildingAppeared, !dependees.empty());
    SetHandler(kBuildingDestroyed, !dependees.empty());
}

void CostCache::Refresh()
{
    // The list holds bare entity pointers, so it is rebuilt from the observer as a whole and left
    // empty when there is nothing to look for.
    buildings.clear();
    BuildingObserver* observer = BuildingObserver::SE_Find();
    if (dependees.empty() || !observer)
        return;
    for (xEntity::eEntity* entity : observer->Buildings())
        if (!buildings.full() && entity && IsDependee(entity, dependees, kingdom))
            buildings.TryPushBack(entity);
}

void CostCache::Reset()
{
    // The ranges and lastPoint survive; with no buildings left, GetMultiplier answers 1 until the
    // next Setup.
    RemoveHandlers();
    dependees.clear();
    buildings.clear();
    kingdom = KingdomDescriptor();
}

int CostCache::RangeOf(float squared) const
{
    // Where ranges overlap or touch, the earlier one wins: with 0 to 50 and 50 to 100, a distance
    // of 50 (2500 squared) gives index 0. A gap gives -1.
    for (size_t i = 0; i < ranges.size(); ++i)
        if (ranges[i].minSq <= squared && ranges[i].maxSq >= squared)
            return int(i);
    return -1;
}

float CostCache::GetMultiplier(const Vec3& point)
{
    // Stored before the early return, since GetRangeIndex hands the point out even without
    // buildings.
    lastPoint = point;
    if (buildings.empty())
        return 1.0f;
    size_t nearest = 0;
    float best = GroundSquared(buildings[0]->Position(), point);
    for (size_t i = 1; i < buildings.size(); ++i) {
        const float squared = GroundSquared(buildings[i]->Position(), point);
        if (squared < best) {
            best = squared;
            nearest = i;
        }
    }
    // The front place is how GetRangeIndex knows the nearest building without searching; Refresh
    // restores the observer's order.
    std::swap(buildings[0], buildings[nearest]);
    const int range = RangeOf(best);
    return range < 0 ? 1.0f : ranges[size_t(range)].multi;
}

int CostCache::GetRangeIndex(Vec3& building, Vec3& point) const
{
    point = lastPoint;
    if (buildings.empty())
        return -1;
    building = buildings[0]->Position();
    return RangeOf(GroundSquared(building, lastPoint));
}

void CostCache::HandleEvent(eEvent& event)
{
    const uint32_t id = event;
    if (id == kBuildingAppeared || id == kBuildingDestroyed)
        Refresh();
}

}  // namespace Game::Magic
