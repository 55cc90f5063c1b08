// The scene library's selection engine, gatherers and filter terms,
// registered in this one file so that each registry lists them in this
// order, ahead of the kinds of libraries loaded later.
#include "scene/helper/helper_selection_advanced.h"
#include "scene/helper/helper_selection_gatherer.h"
#include "scene/helper/helper_selection_terms.h"
#include "scene/helper/helper_selection_zones.h"

namespace xHelper::xSelection {
namespace {

template <class Base, class T>
Base* Make()
{
    return new T;
}

}  // namespace

// The engine "advanced", which becomes the default engine unless one is
// set already, and one of the standard engines.
const eEngine::eInfo eASE_Generic::ir_info("advanced", &Make<eEngine, eASE_Generic>);
namespace {
const bool advancedStandard = [] {
    if (eSelector::DefaultEngine().empty())
        eSelector::DefaultEngine() = "advanced";
    eSelector::StdEngines().insert("advanced");
    return true;
}();
}  // namespace

// Gatherers.
const eGatherer::eInfo eSG_Zone::ir_info("zone", &Make<eGatherer, eSG_Zone>);
const eGatherer::eInfo eSG_ZoneEx::ir_info("zone_ex", &Make<eGatherer, eSG_ZoneEx>);
const eGatherer::eInfo eGatherer::ir_info("all", &Make<eGatherer, eGatherer>);
const eGatherer::eInfo eSG_Mids::ir_info("aids", &Make<eGatherer, eSG_Mids>);
const eGatherer::eInfo eSG_Tag::ir_info("tag", &Make<eGatherer, eSG_Tag>);
const eGatherer::eInfo eSG_Id::ir_info("id", &Make<eGatherer, eSG_Id>);

// Filter terms.
const eFilterTerm::eInfo eSF_Zone::ir_info("zone", &Make<eFilterTerm, eSF_Zone>);
const eFilterTerm::eInfo eSF_Mids::ir_info("aids", &Make<eFilterTerm, eSF_Mids>);
const eFilterTerm::eInfo eSF_Tag::ir_info("tag", &Make<eFilterTerm, eSF_Tag>);
const eFilterTerm::eInfo eSF_Player::ir_info("player", &Make<eFilterTerm, eSF_Player>);
const eFilterTerm::eInfo eSF_Relation::ir_info("relation", &Make<eFilterTerm, eSF_Relation>);

// The waypoint-transition filter.
const eIntrusiveRegInfo<xWaypoint::eFilter, const char*> eWaypointTransitionFilter::ir_info(
    "HSE_filter", &Make<xWaypoint::eFilter, eWaypointTransitionFilter>);

}  // namespace xHelper::xSelection
