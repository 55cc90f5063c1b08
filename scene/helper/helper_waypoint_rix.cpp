// A waypoint as the mission file and the editor see it.
#include <cmath>

#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/request.h"
#include "rix/serve_param.h"
#include "rix/service.h"
#include "scene/helper/helper_remapable_id_param.h"
#include "scene/helper/helper_waypoint.h"
#include "scene/helper/internal/helper_rix_request.h"
#include "scene/helper/internal/helper_waypoint_settings.h"

namespace xHelper::xWaypoint {
namespace {

// Differences below this count as the default, and the value is then not stored.
constexpr float kDefaultEpsilon = 1e-5f;

// "no filter", then every registered kind.
void OfferFilters(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // Offered first; picking it makes CreateFilter leave the transition without a filter.
    items.items.push_back(eTransition::kNoFilter);
    for (const char* name : FilterNames())
        items.items.push_back(name);
}

}  // namespace

void eWaypoint::RIX_Handle()
{
    ParamId("id", id_);
    // With the setting at 10, a radius of 12.5 is stored and one of 10 is not. A waypoint loaded
    // without the item keeps the radius its constructor took from the setting, so it follows a
    // changed setting.
    const xRix::eValueInfo radiusInfo(xRix::eValueInfo::eStored,
                                      std::fabs(radius_ - xInternal::waypointRadius.Value()) >= kDefaultEpsilon);
    xRix::Param("radius", radius_, &radiusInfo);
    const xRix::eValueInfo offsetInfo(xRix::eValueInfo::eStored, std::fabs(offsetZ_) >= kDefaultEpsilon);
    xRix::Param("offsetz", offsetZ_, &offsetInfo);
    HandleTransitions();
    ePointed::RIX_Handle();
}

void eWaypoint::HandleTransitions()
{
    // Only the low byte of a request kind is compared. Whatever is neither a load of one item nor
    // a store of all goes to the editing branch.
    switch (xHelper::xInternal::RequestOperation()) {
    case xRix::xRequest::eKindLoadOne & 0xFF:
        LoadTransition();
        break;
    case xRix::xRequest::eKindStoreAll & 0xFF:
        StoreTransitions();
        break;
    default:
        EditTransitions();
        break;
    }
}

// One "transition" item: the target, an optional filter kind and the
// filter's parameters.
bool eWaypoint::LoadTransition()
{
    // Takes at most one transition per call, and false means that the current item was not one.
    if (xRix::IOHandle("transition", false) != xRix::eActionLoad)
        return false;
    xIo::xSdl::eReader& reader = *xRix::eContext::current->Reader();
    eTransition transition;
    eRemapableId to;
    Load(reader, &to);
    transition.To(to);
    // Appended before anything else is read, so that the filter is owned
    // whatever its parameters bring.
    transitions_.push_back(transition);
    // The filter must be made on the vector's element: the local was copied before it had any, and
    // a filter made there would not reach the waypoint.
    eTransition& added = transitions_.back();
    if (reader.Test(xIo::xSdl::lexString)) {
        const string name = reader.GetString();
        added.CreateFilter(name.c_str());
    }
    // When no kind is named, or the named kind is not registered, a parameter block that follows
    // is skipped so that reading goes on behind it. The transition itself stays, without a filter.
    if (added.Filter())
        xRix::xService::Load(added.Filter(), reader);
    else if (reader.Start())
        reader.SkipBlock(true);
    return true;
}

void eWaypoint::StoreTransitions()
{
    for (const eTransition& transition : transitions_) {
        if (xRix::IOHandle("transition", true) != xRix::eActionStore)
            return;
        xIo::xSdl::eWriter& writer = *xRix::eContext::current->Writer();
        // Target, kind name, parameters: the order in which LoadTransition reads them. Without a
        // filter the target stands alone.
        writer << transition.To();
        if (transition.Filter()) {
            writer << string(transition.FilterName());
            xRix::xService::Store(transition.Filter(), writer);
        }
    }
}

void eWaypoint::EditTransitions()
{
    if (!xRix::SublevelBegin("transitions"))
        return;
    const xRix::eValueInfo choice = xRix::MakeSelectInfo(&OfferFilters, nullptr);
    for (eTransition& transition : transitions_) {
        const string level = format(eTransition::rix_format) % id_.Name() % transition.To().Name();
        // A level that did not open is not closed either, so the jump passes over its SublevelEnd.
        if (!xRix::SublevelBegin(level.c_str()))
            continue;
        // A copy to compare with after the edit. CreateFilter runs only on a real change, since it
        // destroys the old filter together with its weight and parameters.
        const string before = transition.FilterName();
        string name = before;
        xRix::Param("", name, &choice);
        if (name != before)
            transition.CreateFilter(name.c_str());
        // Asked after the possible change, so the parameters shown belong to the new filter, or
        // are absent once "no filter" is chosen.
        if (transition.Filter()) {
            xRix::eServer* server = transition.Filter();
            xRix::Param("filter", server);
        }
        xRix::SublevelEnd();
    }
    xRix::SublevelEnd();
}

void eFilter::RIX_Handle()
{
    // A weight of 1 is left out, and a new filter starts with 1, so loading gives the same value.
    const xRix::eValueInfo info(xRix::eValueInfo::eStored, weight_ != 1);
    xRix::Param("weight", weight_, &info);
}

}  // namespace xHelper::xWaypoint
