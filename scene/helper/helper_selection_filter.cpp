/*
 * Keeps the two term lists of a filter and the registry from which their terms are made by name.
 * Testing is handed to the shared Passes helper, while summary, search and reflection walk the
 * lists here, include before exclude. The lists hand out plain servers, so each walk casts back to
 * the term type; the cast relies on the lists holding filter terms alone, as Item_New makes them.
 */
#include "scene/helper/helper_selection_filter.h"

#include "base/intrusive_registrator_head.h"
#include "loombase/tag.h"
#include "rix/param.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_selection_engine.h"
#include "scene/helper/internal/helper_selection_filtering.h"
#include "scene/helper/internal/helper_selection_support.h"

INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xHelper::xSelection::eFilterTerm, const char*>,
                   xHelper::xSelection::eFilterTerm);

namespace xHelper::xSelection {

eFilterTerm::~eFilterTerm() = default;

const char* eFilterTerm::RIX_Name() const { return IR_Id(); }

bool eFilterTerm::Test(const xEntity::eEntity*) const { return false; }

void eFilterTerm::Search(eSearch&) {}

string eFilterTerm::Dump() const { return {}; }

// The address is taken once, which relies on Items() naming the same list for the object's whole
// life.
eFilterTerms::eFilterTerms() : terms_(&Items()) { xInternal::SetKindVectorInfo(*this); }

eFilterTerms::~eFilterTerms() = default;

void eFilterTerms::Item_GetName(string& name, const xRix::eServer* item) const
{
    const char* id = static_cast<const eFilterTerm*>(item)->IR_Id();
    // A null id becomes the empty name, as a string can't be assigned from a null pointer.
    name = id ? id : "";
}

xRix::eServer* eFilterTerms::Item_New(const string& name) { return eFilterTerm::IR_Create(name.c_str()); }

void eFilterTerms::Item_GetList(strings& names) const { xInternal::AppendKindNames<eFilterTerm>(names); }

eFilter::~eFilter() = default;

bool eFilter::Test(const xEntity::eEntity* entity) const { return xInternal::Passes(*this, entity); }

void eFilter::GetDump(eDumper& dumper) const
{
    // The sign is joined on before the call, so sign and summary form one token: tag terms boss
    // (include) and dead (exclude) give +"boss" -"dead".
    for (const xRix::eServer* term : include.Items())
        dumper.Token("+" + static_cast<const eFilterTerm*>(term)->Dump());
    for (const xRix::eServer* term : exclude.Items())
        dumper.Token("-" + static_cast<const eFilterTerm*>(term)->Dump());
}

void eFilter::Search(eSearch& search)
{
    for (xRix::eServer* term : include.Items())
        static_cast<eFilterTerm*>(term)->Search(search);
    for (xRix::eServer* term : exclude.Items())
        static_cast<eFilterTerm*>(term)->Search(search);
}

void eFilter::RIX_Handle()
{
    // Both lists may hold terms of the same kind, so each gets a level of its own.
    xInternal::ServeLevel("include", include);
    xInternal::ServeLevel("exclude", exclude);
}

void GetTags(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    items.items.emplace_back();
    std::vector<eTag> tags;
    xEntity::GetAllTags(tags);
    for (const eTag& tag : tags)
        items.items.push_back(tag.str());
}

}  // namespace xHelper::xSelection
