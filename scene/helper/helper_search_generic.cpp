/*
 * Runs a find or replace by letting each registered source drive the visits, which come back
 * through Search, Push, Pop and Test. Push and Pop must pair up, since the scope stack decides
 * which values count. The result list is a member, so the next Process overwrites it.
 */
#include "scene/helper/helper_search_generic.h"

#include <algorithm>

#include "scene/helper/helper_searchable.h"

namespace xHelper {

void eSearchGeneric::Push(const eScope* scope) { scopes_.push_back(scope); }

void eSearchGeneric::Pop()
{
    if (!scopes_.empty())
        scopes_.pop_back();
}

const eSearchGeneric::eResults& eSearchGeneric::Process()
{
    results_.clear();
    for (eSource& source : eSource::Instances())
        source.Search(*this);
    return results_;
}

bool eSearchGeneric::Suitable(const eId* id, const void* value) const
{
    if (!id || id != id_)
        return false;
    // Only the innermost scope is compared with the filter, so a listed outer scope does not admit
    // values reported in an unlisted inner one.
    if (!scopes_.empty() && filter_ && std::find(filter_->begin(), filter_->end(), scopes_.back()) == filter_->end())
        return false;
    return !id->IsEmpty(value);
}

void eSearchFind::Search(eSearchable& searchable)
{
    // Nested objects list themselves; this one keeps what it found.
    const bool outer = found_;
    found_ = false;
    searchable.Search(*this);
    if (found_)
        results_.push_back(&searchable);
    // Without this, a nested object with no match would wipe out a match its holder reported
    // earlier.
    found_ = outer;
}

void eSearchFind::Test(const eId* id, ePattern value)
{
    if (Suitable(id, value) && id->Match(value, pattern_))
        found_ = true;
}

void eSearchReplace::Test(const eId* id, ePattern value)
{
    if (!Suitable(id, value) || !id->Match(value, Pattern()))
        return;
    // Marked before the Replaceable check, so a match of a kind that cannot be rewritten is still
    // listed.
    Found();
    if (id->Replaceable())
        id->Replace(value, Pattern(), replacement_);
}

}  // namespace xHelper
