/*
 * Keeps the mission's waypoints under their names and hands out numbers to those that come without
 * one. Insert settles the id, claims its number and only then adds the waypoint to the map; FreeId
 * and Clear take the entry out and give the number back, so that map_ and ids_ change together. An
 * id that reads as a number below kIds takes a slot in ids_, while any other name lives in the map
 * alone.
 */
#include "scene/helper/helper_waypoints.h"

#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "base/registry.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_raw_id.h"

namespace xHelper::xWaypoint {
namespace {

constexpr xDebug::eWhere kUsedNumber{"helper_waypoints", 60};
constexpr xDebug::eWhere kNotUnique{"helper_waypoints", 63};
constexpr xDebug::eWhere kNoNumber{"helper_waypoints", 71};

}  // namespace

eWaypoints::eWaypoints()
{
    SetHandler(13036);
    SetHandler(13062);
    const eRegistry key("editor/view/waypoint");
    if (key.Exist())
        view_ = xEntity::RootBoneOf(xEntity::xRaw::eId(key.Value()));
}

eWaypoints::~eWaypoints() { Clear(); }

xScene::eExtenderStorePlace eWaypoints::StorePlace() const { return xScene::ESP_Mission; }

int eWaypoints::RixFlags() const { return xScene::ERF_Scene; }

void eWaypoints::Destroy() { Clear(); }

int32_t eWaypoints::Number(const string& name)
{
    // At most 9 digits keep the sum below within int32_t, as 999999999 still fits. Leading zeros
    // pass, so "007" and "7" are two names for the number 7.
    if (name.empty() || name.size() > 9)
        return -1;
    int32_t number = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number < kIds ? number : -1;
}

eWaypoint* eWaypoints::Find(const eRemapableId& id) const
{
    const auto found = map_.find(id);
    return found == map_.end() ? nullptr : found->second;
}

void eWaypoints::Insert(eWaypoint* waypoint)
{
    // Owns the waypoint until the map takes it, so that leaving early by an exception destroys it.
    std::unique_ptr<eWaypoint> held(waypoint);
    bool numberTaken = false;
    if (!waypoint->Id().empty()) {
        if (map_.count(waypoint->Id())) {
            // The first waypoint of the id stays; this one goes, the number
            // being the first one's.
            const bool numeric = Number(waypoint->Id().Name()) >= 0;
            waypoint->Id(eRemapableId());
            xDebug::Error(numeric ? kUsedNumber : kNotUnique,
                          numeric ? "Can't use waypoint id, it already used" : "waypoint ID must be unique");
        }
        const int32_t number = Number(waypoint->Id().Name());
        // Different names can share a number: with "7" in the set, "007" passes the map test
        // above, yet Use(7) fails.
        numberTaken = number >= 0 && !ids_.Use(uint32_t(number));
    } else {
        unsigned long number = 0;
        if (!ids_.Alloc(number))
            xDebug::Error(kNoNumber, format("No waypoint id left: all %1% numbers are in use") % kIds);
        waypoint->Id(eRemapableId(std::to_string(number)));
    }
    waypoint->Group(group_);
    if (view_)
        waypoint->ViewSkeleton(static_cast<xBone::eBone*>(view_->GetInstance(1)));
    map_.emplace(waypoint->Id(), held.release());
    if (numberTaken)
        xDebug::Error(kUsedNumber, "Can't use waypoint id, it already used");
}

void eWaypoints::FreeId(eWaypoint* waypoint)
{
    // The entry goes only if it is this waypoint's own. The id is emptied after the look-up and
    // the number, since both are read from it.
    const auto found = map_.find(waypoint->Id());
    if (found != map_.end() && found->second == waypoint)
        map_.erase(found);
    const int32_t number = Number(waypoint->Id().Name());
    if (number >= 0)
        ids_.Free(uint32_t(number), 0);
    waypoint->Id(eRemapableId());
    waypoint->Group(eTag::ZERO);
}

void eWaypoints::Remove(eWaypoint* waypoint)
{
    if (waypoint)
        FreeId(waypoint);
}

void eWaypoints::Clear()
{
    // The map is emptied before anything is destroyed, so that a look-up made meanwhile finds no
    // waypoint that is going. The number comes from the map's key, which emptying the waypoint's
    // id leaves alone.
    eMap going;
    going.swap(map_);
    for (auto& [id, waypoint] : going) {
        const int32_t number = Number(id.Name());
        if (number >= 0)
            ids_.Free(uint32_t(number), 0);
        waypoint->Id(eRemapableId());
        waypoint->Group(eTag::ZERO);
        delete waypoint;
    }
    groups_.clear();
}

void eWaypoints::Search(eSearch& search)
{
    for (auto& entry : map_)
        search.Search(*entry.second);
}

eWaypoint* Find(const eRemapableId& id)
{
    if (id.empty())
        return nullptr;
    eWaypoints* set = eWaypoints::Get();
    return set ? set->Find(id) : nullptr;
}

}  // namespace xHelper::xWaypoint
