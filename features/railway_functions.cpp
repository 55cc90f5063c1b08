// The rail vehicles' entity functions.
#include "features/railway_functions.h"

#include <cmath>

#include "loombase/tag_value.h"
#include "rix/serve_param.h"

namespace xEntity {

namespace {

// Lets an entity function drive a rail vehicle: RIX_Params offers its fields for editing, and
// RIX_Call applies them to a chassis or does nothing without one. The names here must stay in the
// order of eMode, whose values they stand for.
void ModeNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    items.items.push_back("none");
    items.items.push_back("accelerate");
    items.items.push_back("decelerate");
}

}  // namespace

void eFunctionGear::RIX_Params(eChassisRailway*)
{
    const xRix::eValueInfo choice = xRix::MakeSelectInfoEx(&ModeNames, nullptr);
    xRix::Param("mode", mode, &choice);
    xRix::Param("speed", speed);
}

void eFunctionGear::RIX_Call(eChassisRailway* chassis)
{
    if (!chassis)
        return;
    if (mode == GM_Accelerate)
        chassis->Gear(1);
    else if (mode == GM_Decelerate)
        chassis->Gear(-1);
    // A speed of 0 leaves the chassis's speed as it is rather than stopping it; 72 km/h becomes 20
    // m/s.
    if (std::fabs(speed) >= 0.00001f)
        chassis->SetMovementSpeed(speed * 0.2777778f);
}

void eFunctionLinkState::RIX_Params(eChassisRailway*)
{
    xRix::Param("linkName", linkName);
    xRix::Param("brake", brake);
}

void eFunctionLinkState::RIX_Call(eChassisRailway* chassis)
{
    if (!chassis)
        return;
    if (brake)
        chassis->BrakeLink(linkName);
    else
        chassis->RestoreLink(linkName);
}

}  // namespace xEntity
