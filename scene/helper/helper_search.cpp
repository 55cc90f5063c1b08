/*
 * Routes a search through a visited object and back: the object's own Search calls the reporters,
 * and each reporter passes its value's address to Test with an id. The base scope and test methods
 * do nothing, so derived searches supply the behaviour. Id and value type must agree, because the
 * address is untyped.
 */
#include "scene/helper/helper_search.h"

#include "scene/helper/helper_search_ids.h"
#include "scene/helper/helper_searchable.h"

namespace xHelper {

eSearch::~eSearch() = default;

void eSearch::Push(const eScope*) {}

void eSearch::Pop() {}

void eSearch::Search(eSearchable& searchable) { searchable.Search(*this); }

void eSearch::Test(const eId*, ePattern) {}

eSearch::eSource::~eSource() = default;

eSearch::eScope::~eScope() = default;

eSearch::eId::~eId() = default;

void SearchCommand(eSearch& search, const char* name)
{
    // The copy lives only for this call, so a Test override must not keep the address.
    string text = name ? name : "";
    search.Test(SID_COMMAND, &text);
}

void SearchTrigger(eSearch& search, eRemapableId& id) { search.Test(SID_TRIGGER, &id); }

void SearchWaypoint(eSearch& search, eRemapableId& id) { search.Test(SID_WAYPOINT, &id); }

void SearchZone(eSearch& search, eRemapableId& id) { search.Test(SID_ZONE, &id); }

void SearchTag(eSearch& search, eTag& tag) { search.Test(SID_TAG, &tag); }

void SearchSquad(eSearch& search, eTag& tag) { search.Test(SID_SQUAD, &tag); }

void SearchText(eSearch& search, const string& text)
{
    // Texts are found, never replaced: the copy is what is tested.
    string copy = text;
    search.Test(SID_TEXT, &copy);
}

}  // namespace xHelper
