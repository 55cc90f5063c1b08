// The library's search ids and its scope, made in this one file so that the
// registry lists them in this order.
#include "scene/helper/helper_search_ids.h"

#include <algorithm>
#include <cstdlib>

#include "base/text.h"
#include "loombase/text_local.h"
#include "rix/serve_param.h"

namespace xHelper {
namespace {

xRix::eValueInfo Browsed(const char* browser)
{
    xRix::eValueInfo info;
    if (!browser)
        return info;
    info.itemsKind = xRix::eValueInfo::eItemsBrowser;
    info.source = browser;
    info.SetFlag(xRix::eValueInfo::eBrowse, true);
    info.mask |= xRix::eValueInfo::eMaskSource;
    return info;
}

// A name served as its text; a written text becomes the new name.
template <class T>
void ServeName(const char* name, T& pattern, const char* browser)
{
    // The served text is compared with a copy taken beforehand, so a call that only reads leaves
    // the pattern untouched instead of rebuilding it from its text.
    const string before = pattern.c_str();
    string text = before;
    const xRix::eValueInfo info = Browsed(browser);
    xRix::Param(name, text, &info);
    if (text != before)
        pattern = T(text);
}

// Objects in one file are constructed top to bottom, so the order of these lines is the
// registration order; moving one reorders the registry.
const eSearchHelperId idTrigger("trigger", "trigger_browser");
const eSearchIdCommand idCommand;
const eSearchHelperId idWaypoint("waypoint", nullptr);
const eSearchHelperId idZone("zone", "zone_browser");
const eSearchIdEvent idEvent;
const eSearchIdTag idTag("tag");
const eSearchIdTag idSquad("squad");
const eSearchIdText idText;
const eSearchIdAids idAids;
const eSCPCommand scopeCommand;

}  // namespace

// The header's extern declarations give these const pointers external linkage. Searches compare
// ids by address, so tag and squad stay distinct kinds though both hold an eTag.
const eSearch::eId* const SID_TRIGGER = &idTrigger;
const eSearch::eId* const SID_COMMAND = &idCommand;
const eSearch::eId* const SID_WAYPOINT = &idWaypoint;
const eSearch::eId* const SID_ZONE = &idZone;
const eSearch::eId* const SID_EVENT = &idEvent;
const eSearch::eId* const SID_TAG = &idTag;
const eSearch::eId* const SID_SQUAD = &idSquad;
const eSearch::eId* const SID_TEXT = &idText;
const eSearch::eId* const SID_AIDS = &idAids;
const eSearch::eScope* const SCP_COMMAND = &scopeCommand;

bool eSearchIdCommand::MatchT(const string& value, const string& pattern) const { return MatchName(value, pattern); }

void eSearchIdCommand::ServeT(const char* name, string& pattern) const { xRix::Param(name, pattern); }

bool eSearchIdText::MatchT(const string& value, const string& pattern) const
{
    // The raw text is tried first, then its localised form; a null lookup result counts as no
    // match.
    if (MatchName(value, pattern))
        return true;
    const char* local = xText::LocalString(value.c_str());
    return local && MatchName(local, pattern);
}

void eSearchHelperId::ServeT(const char* name, eRemapableId& pattern) const { ServeName(name, pattern, browser_); }

void eSearchIdEvent::ServeT(const char* name, eEventId& pattern) const
{
    ServeName(name, pattern, "helper_event_browser");
}

void eSearchIdTag::ServeT(const char* name, eTag& pattern) const { ServeName(name, pattern, "tag_browser"); }

bool eSearchIdAids::MatchT(const eActorIds& value, const eActorIds& pattern) const
{
    // Order does not matter: the list {5, 7, 9} matches the pattern {9, 5} but not {5, 8}. An
    // empty pattern matches any list.
    return std::all_of(pattern.begin(), pattern.end(), [&value](xEntity::eActorId id) {
        return std::find(value.begin(), value.end(), id) != value.end();
    });
}

bool eSearchIdAids::CompatibleT(const eActorIds& replacement, const eActorIds& pattern) const
{
    // Ids are replaced by position, hence the equal sizes: the pattern {7, 9} accepts {1, 2}, or
    // an empty list meaning removal, but not {1}.
    return replacement.empty() || replacement.size() == pattern.size();
}

void eSearchIdAids::ReplaceT(eActorIds& value, const eActorIds& pattern, const eActorIds& replacement) const
{
    // With the value {5, 7, 9} and the pattern {7, 9}, the replacement {1, 2} gives {5, 1, 2} and
    // an empty one gives {5}. Pattern ids missing from the value are skipped.
    for (size_t i = 0; i < pattern.size(); ++i) {
        const auto at = std::find(value.begin(), value.end(), pattern[i]);
        if (at == value.end())
            continue;
        if (replacement.empty())
            value.erase(at);
        else if (i < replacement.size())
            *at = replacement[i];
    }
}

void eSearchIdAids::ServeT(const char* name, eActorIds& pattern) const
{
    const string before = ActorIdsText(pattern);
    string text = before;
    xRix::Param(name, text);
    if (text != before)
        pattern = ActorIdsFromText(text.c_str());
}

}  // namespace xHelper
