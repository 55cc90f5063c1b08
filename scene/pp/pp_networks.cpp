// The scene extender "networks": building and discarding the networks,
// and the obstacle calls that reach all of them.
#include "scene/pp/pp_networks.h"

#include <algorithm>
#include <set>

#include "base/debug.h"
#include "geometry/bounding_object.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_zone.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/internal/pp_network_geometry.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"
#include "scene/pp/internal/pp_land.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_profiles.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_io_progress.h"

namespace xPather::xNetwork {
namespace {

constexpr xDebug::eWhere kOrder{"pp_network", 3};
constexpr int kInitialRows = 512;
constexpr xDebug::eWhere kNoExtender{"pp_network_mapper", 4};
constexpr xDebug::eWhere kNoZone{"pp_network_mapper", 5};

}  // namespace

eNetworksExtender::eNetworksExtender()
{
    SetHandler(xScene::EVENT_INIT_PREPARED);
    SetHandler(xScene::EVENT_DESTROYED);
}

eNetworksExtender::~eNetworksExtender() = default;

const xScene::eExtender::eStaticInfo& eNetworksExtender::E_StaticInfo() const
{
    // Every record of the family is a scene-extender record.
    return static_cast<const eStaticInfo&>(*E_FindInfo("networks"));
}

// The answer is null when no record is registered as "networks", and also when SE_Get yields
// nothing or an extender of another type, so callers have to test it.
eNetworksExtender* eNetworksExtender::Get()
{
    const auto* info = E_FindInfo("networks");
    return info ? dynamic_cast<eNetworksExtender*>(SE_Get(static_cast<const eStaticInfo&>(*info))) : nullptr;
}

void eNetworksExtender::HandleEvent(eEvent& event)
{
    const uint32_t id = static_cast<uint32_t>(event);
    if (id == xScene::EVENT_INIT_PREPARED)
        BuildNetworks();
    else if (id == xScene::EVENT_DESTROYED)
        Discard();
}

void eNetworksExtender::BuildNetworks()
{
    if (!xPather::xInternal::Land())
        return;
    xScene::io_progress.Increment("loading/pathernetwork", 1.0f);
    // The set merges profiles that share a network and fixes the order: the names "b", "a", "b"
    // give two networks, "a" at index 0 and "b" at index 1.
    std::set<string> names;
    for (const std::unique_ptr<eProfile>& profile : eProfiles::Get().Profiles())
        if (profile->usesNetwork)
            names.insert(profile->networkName);
    // This stands before the test for no names, so networks from an earlier build go even when no
    // profile uses one now.
    Discard();
    // A map without networks has no columns to make.
    if (names.empty())
        return;
    // The map gets one column per network and one row per obstacle id; a cell holds the obstacle's
    // slot in that network.
    map_.Init(int(names.size()), kInitialRows);
    const Vec4& world = xScene::ClipperCommon().Rect(xScene::eClipper::BOUND_WORLD);
    const xGeometry::eBox2 bounds{Vec2(world.x, world.y), Vec2(world.z, world.w)};
    for (const string& name : names) {
        // The index is the count before the new network is added, so it equals the network's
        // position in the list and its column in the map.
        networks_.push_back(std::make_unique<eNetwork>(int(networks_.size()), name, bounds));
        eNetwork& network = *networks_.back();
        // The captured reference stays good while the list grows, because the list moves only the
        // owning pointers and not the networks. The callback is set before Build so that it is in
        // place during the build.
        network.zoneObstacles = [this, &network] { ZoneObstacles(network); };
        network.Build();
    }
    ReportOrder();
}

void eNetworksExtender::Discard()
{
    map_.Clear();
    networks_.clear();
}

// A released id still lies below the map's size, so the range test alone would accept it; the free
// list is searched as well. The search takes time linear in the number of free ids.
int* eNetworksExtender::UsedRow(int id)
{
    const std::vector<int>& free = map_.FreeIds();
    if (id < 0 || id >= map_.Size() || map_.Width() == 0 || std::find(free.begin(), free.end(), id) != free.end())
        return nullptr;
    return map_.Row(id);
}

// The flag is cleared in every network, also after a fault was found, so one error covers them all
// and the next call starts afresh.
void eNetworksExtender::ReportOrder()
{
    bool fault = false;
    for (const std::unique_ptr<eNetwork>& network : networks_) {
        fault = fault || network->orderFault;
        network->orderFault = false;
    }
    if (fault)
        xDebug::Error(kOrder, "need vertices in CCW order");
}

// Runs once per network through its zoneObstacles callback. The first network that meets a zone
// takes an id for it, and later ones find that row in use and fill in their own column.
void eNetworksExtender::ZoneObstacles(eNetwork& network)
{
    const xSpatial::eStorage* storage = xSpatial::PathStorage();
    if (!storage)
        return;
    for (xSpatial::eArea* area : storage->Areas().Slots()) {
        if (!area || !area->Bound())
            continue;
        const std::vector<Vec2> outline = xInternal::Outline(*area->Bound(), 0);
        if (outline.empty())
            continue;
        // The box starts at an outline point, since starting at the origin would stretch it to
        // there.
        xGeometry::eBox2 box{outline[0], outline[0]};
        for (const Vec2& p : outline)
            box.IncludeXY(p);
        // The comparisons are strict, so a zone that only touches the edge is kept: with bounds
        // from 0 to 100, a box ending at x = 0 stays and one ending at -1 is skipped.
        if (box.max.x < network.bounds.min.x || box.min.x > network.bounds.max.x ||
            box.max.y < network.bounds.min.y || box.min.y > network.bounds.max.y)
            continue;
        xEntity::eEntity* owner = area->Owner();
        auto* zones = owner ? dynamic_cast<xEntity::eZones*>(owner->ExtenderFind("zones")) : nullptr;
        if (!zones)
            xDebug::Error(kNoExtender, "creating zone-pnet bridge for entity: extender not found");
        xEntity::eZone* zone = nullptr;
        // The zone is recognised by the identity of its bound, not by an equal shape.
        for (xEntity::eZone* candidate : *zones)
            if (candidate->Placed() == area->Bound())
                zone = candidate;
        if (!zone)
            xDebug::Error(kNoZone, "creating zone-pnet bridge: no zone found");
        // The copy is made once and belongs to the zone, so every network is handed the same shape
        // pointer.
        if (!zone->networkShape)
            zone->networkShape.reset(area->Bound()->Clone());
        network.AddEntityObstacle(zone->networkShape.get(), owner, zones->ObstacleId());
        int* row = UsedRow(zone->networkId);
        if (!row) {
            zone->networkId = map_.Take();
            row = map_.Row(zone->networkId);
        }
        // lastObstacle is read straight after the insertion it belongs to, before another one can
        // replace it.
        if (network.index < map_.Width())
            row[network.index] = network.lastObstacle;
    }
}

// An id is taken even when there are no networks. With two networks that answer slots 7 and 4, the
// id's row becomes 7, 4, which is what removal and disabling read later.
int eNetworksExtender::InsertObstacle(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner,
                                      eObstacleId obstacleClass)
{
    const int id = map_.Take();
    int* row = map_.Width() > 0 ? map_.Row(id) : nullptr;
    for (size_t n = 0; n < networks_.size(); ++n) {
        eNetwork& network = *networks_[n];
        network.AddEntityObstacle(shape, owner, obstacleClass);
        if (row && int(n) < map_.Width())
            row[n] = network.lastObstacle;
    }
    ReportOrder();
    return id;
}

void eNetworksExtender::RemoveObstacle(int id)
{
    if (int* row = UsedRow(id))
        for (size_t n = 0; n < networks_.size() && int(n) < map_.Width(); ++n)
            networks_[n]->RemoveObstacle(row[n]);
    // The release comes last: once the id is free, UsedRow refuses it and the slots could no
    // longer be looked up.
    map_.Release(id);
}

// The id and its row stay taken, so the same id can switch the obstacle on again.
void eNetworksExtender::DisableObstacle(int id, bool disabled)
{
    if (int* row = UsedRow(id))
        for (size_t n = 0; n < networks_.size() && int(n) < map_.Width(); ++n)
            networks_[n]->DisableObstacle(row[n], disabled);
}

void eNetworksExtender::OnLandscapeChanged(const xGeometry::eBox2& box)
{
    for (const std::unique_ptr<eNetwork>& network : networks_)
        network->OnLandscapeChanged(box);
}

int eNetworksExtender::Slot(int id, size_t network) const
{
    // The cast is needed because UsedRow hands out a writable row; this method only reads it.
    int* row = const_cast<eNetworksExtender*>(this)->UsedRow(id);
    return row && int(network) < map_.Width() ? row[network] : -1;
}

// UsedRow refuses the -1 given outside a scene, so a caller may pass it to DisableObstacle without
// a test.
int InsertObstacle(const xGeometry::eBoundingObject* shape, xEntity::eEntity* owner, const eObstacleId& obstacleClass)
{
    eNetworksExtender* networks = eNetworksExtender::Get();
    return networks ? networks->InsertObstacle(shape, owner, obstacleClass) : -1;
}

void RemoveObstacle(const xGeometry::eBoundingObject*, int id)
{
    if (eNetworksExtender* networks = eNetworksExtender::Get())
        networks->RemoveObstacle(id);
}

void DisableObstacle(const xGeometry::eBoundingObject*, int id, bool disabled)
{
    if (eNetworksExtender* networks = eNetworksExtender::Get())
        networks->DisableObstacle(id, disabled);
}

void OnLandscapeChanged(const xGeometry::eBoxGeneric<Vec2>& box)
{
    if (eNetworksExtender* networks = eNetworksExtender::Get())
        networks->OnLandscapeChanged(box);
}

}  // namespace xPather::xNetwork
