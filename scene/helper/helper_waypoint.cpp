// The waypoint, its transitions, the filter registry and the direction names.
#include "scene/helper/helper_waypoint.h"

#include <cstring>
#include <memory>

#include "base/debug.h"
#include "base/intrusive_registrator_head.h"
#include "base/set.h"
#include "scene/helper/internal/helper_waypoint_settings.h"

INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xHelper::xWaypoint::eFilter, const char*>, xHelper::xWaypoint::eFilter);

namespace {

// The null name ends the table. The route iterator writes and reads its direction by these names,
// so changing one affects saved games.
const xEnumWithNames::eItem directionNames[] = {
    {"forward", xHelper::xWaypoint::forward},
    {"backward", xHelper::xWaypoint::backward},
    {nullptr, 0},
};

}  // namespace

template <>
const xEnumWithNames::eItem* xEnumWithNames::eDef<xHelper::xWaypoint::eDirection>::Get()
{
    return directionNames;
}

namespace xHelper::xWaypoint {
namespace {

constexpr xDebug::eWhere kStillNamed{"helper_waypoint", 40};

}  // namespace

namespace xInternal {

xSet::eSet<float> waypointRadius("g_waypointRadius", 10.0f);

}  // namespace xInternal

eFilter::~eFilter() = default;

// The pointers are the registry's own keys, not copies, so the caller does not free them.
std::vector<const char*> FilterNames()
{
    std::vector<const char*> names;
    for (const auto& info : eFilter::IR_Infos())
        names.push_back(info.key);
    return names;
}

eFilter* CreateFilterByName(const char* name) { return name ? eFilter::IR_Create(name) : nullptr; }

const char* const eTransition::rix_format = "[%1%] ---> [%2%]";

const char* eTransition::FilterName() const
{
    // "no filter" stands for two cases: no filter at all, and a filter whose registered name is
    // null.
    const char* name = filter_ ? filter_->IR_Id() : nullptr;
    return name ? name : kNoFilter;
}

// Called explicitly by the owning waypoint, since a transition has no destructor that does it: the
// vector copies transitions as it grows, and copies share the filter. Clearing the pointer makes a
// second call harmless.
void eTransition::Free()
{
    delete filter_;
    filter_ = nullptr;
}

bool eTransition::CreateFilter(const char* name)
{
    // The old filter goes before the name is looked at, so null, "no filter" and an unregistered
    // name all leave none and return false.
    Free();
    if (name && std::strcmp(name, kNoFilter) != 0)
        filter_ = CreateFilterByName(name);
    return filter_ != nullptr;
}

// The setting is read once, here. Changing it later does not alter waypoints that already exist.
eWaypoint::eWaypoint() : radius_(xInternal::waypointRadius.Value()) { Visible(true); }

eWaypoint::~eWaypoint()
{
    // Before the id check, so the filters are freed whether or not the error below is reported.
    for (eTransition& transition : transitions_)
        transition.Free();
    if (id_.empty())
        return;
    // Reported, and the destruction goes on: a throwing handler may not
    // leave a destructor.
    try {
        xDebug::Error(kStillNamed, "Waypoint id should be deallocated before delete");
    } catch (...) {
    }
}

const char* eWaypoint::RIX_Name() const { return "waypoint"; }

void eWaypoint::RIX_Export(string* text, const xRix::eValueInfo&) { *text = id_.Name(); }

// Only the height changes: with z at 5 and an offset of 2 the result has z at 7.
Vec3 eWaypoint::ExtractPosition() const
{
    const Vec3& p = Position();
    return Vec3(p.x, p.y, p.z + offsetZ_);
}

int eWaypoint::TransitionFind(const eRemapableId& id) const
{
    for (size_t i = 0; i < transitions_.size(); ++i)
        if (transitions_[i].To() == id)
            return int(i);
    return -1;
}

}  // namespace xHelper::xWaypoint
