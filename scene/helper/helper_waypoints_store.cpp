// The waypoint set in the mission file, and the scene events it follows.
#include <algorithm>
#include <memory>
#include <vector>

#include "base/event_value.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/service.h"
#include "scene/helper/helper_triggers.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_io_progress.h"

namespace xHelper::xWaypoint {
namespace {

constexpr float kStoreStep = 0.5f;

// Writes the id as the block's key, then the waypoint's own parameters; LoadIt reads the two back
// in that order.
void StoreOne(xIo::xSdl::eWriter& writer, const eWaypoint& waypoint)
{
    writer << xIo::xSdl::begb << waypoint.Id();
    xRix::xService::Store(&waypoint, writer);
    writer << xIo::xSdl::endbl;
    xScene::io_progress.Increment("storing/waypoints", kStoreStep);
}

}  // namespace

void eWaypoints::Load(xIo::xSdl::eReader& reader)
{
    group_ = eTag::ZERO;
    // Resets the group however loading ends, by an exception too. Otherwise Insert would put a
    // waypoint added later into the last group read.
    struct eGroupReset {
        ~eGroupReset() { set.group_ = eTag::ZERO; }
        eWaypoints& set;
    } reset{*this};
    eExtender::Load(reader);
}

// A "group" item sets the group for the waypoints after it: in the order a, group "north", b, only
// b joins "north".
void eWaypoints::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    xIo::xSdl::eReader& reader = item.Reader();
    if (item.IsKey("group")) {
        string name;
        reader >> name;
        group_ = eTag(name);
        // Store walks groups_, so a group is listed once, or its waypoints would be written twice.
        // The empty group stays out because Store writes its waypoints separately.
        if (!group_.empty() && std::find(groups_.begin(), groups_.end(), group_) == groups_.end())
            groups_.push_back(group_);
        return;
    }
    item.MarkHandled();
    // The item's key again, as the waypoint's id.
    reader.Back();
    eRemapableId id;
    xHelper::Load(reader, &id);
    auto waypoint = std::make_unique<eWaypoint>();
    waypoint->Id(id);
    // Declared after waypoint, so it runs before the waypoint is destroyed if Load throws. Once
    // release() has handed the waypoint over, held is null and nothing is left to do.
    struct eUnnamed {
        // A waypoint that does not reach the set goes without its id.
        ~eUnnamed()
        {
            if (held)
                held->Id(eRemapableId());
        }
        std::unique_ptr<eWaypoint>& held;
    } unnamed{waypoint};
    xRix::xService::Load(waypoint.get(), reader);
    Insert(waypoint.release());
}

void eWaypoints::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    // Waypoints without a group come first, as a "group" item would claim whatever follows it.
    for (const auto& entry : map_)
        if (entry.second->Group().empty())
            StoreOne(writer, *entry.second);
    for (const eTag& group : groups_) {
        writer << xIo::xSdl::begb << xIo::xSdl::ident("group") << group.str() << xIo::xSdl::endbl;
        for (const auto& entry : map_)
            if (entry.second->Group() == group)
                StoreOne(writer, *entry.second);
    }
}

void eWaypoints::HandleEvent(eEvent& event)
{
    switch (static_cast<uint32_t>(event)) {
    case eTriggers::EVENT_REMOVE_PREFIXED:
        if (const auto* data = static_cast<const eEventValue<const string>*>(event.Data()); data && data->value)
            RemovePrefixed(*data->value);
        break;
    case xScene::EVENT_READY:
        for (auto& entry : map_)
            entry.second->UpdatePosition();
        break;
    default:
        break;
    }
}

// An empty prefix stands for every name and forgets the groups too; any other prefix leaves
// groups_ as it is.
void eWaypoints::RemovePrefixed(const string& prefix)
{
    if (prefix.empty()) {
        Clear();
        return;
    }
    // Collected first, because FreeId erases from map_ and would invalidate the loop's iterator.
    // The prefix "north/" takes "north/gate" but neither "northern" nor the shorter "north".
    std::vector<eWaypoint*> going;
    for (const auto& [id, waypoint] : map_)
        if (id.Name().compare(0, prefix.size(), prefix) == 0)
            going.push_back(waypoint);
    for (eWaypoint* waypoint : going) {
        FreeId(waypoint);
        delete waypoint;
    }
}

}  // namespace xHelper::xWaypoint
