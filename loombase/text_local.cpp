/*
 * Keeps the table of user-visible texts by lower-cased key and answers lookups from it. The
 * registrator gives the module system static_id and a function that makes the table; Get and
 * GM_Find reach it through that id. _LT looks up through LocalString and falls back to the key.
 */
#include "loombase/text_local.h"

#include "loombase/internal/text_key.h"

using xText::xInternal::LowerKey;

namespace xText::xLocal {

const xIo::eName<xIo::eResourceNameTag> path("/interface/text/");

int eItems::static_id = -1;

namespace {

const eGlobalModule::eRegistrator registration(
    "mod", &eItems::static_id, []() -> eGlobalModule* { return new eItems; }, {0, 0});

}  // namespace

eItems& eItems::Get() { return *static_cast<eItems*>(GM_Get(static_id)); }

eItems* eItems::GM_Find() { return static_cast<eItems*>(eGlobalModule::GM_Find(static_id)); }

const char* eItems::Find(const char* key) const
{
    const auto found = items_.find(LowerKey(key));
    // The pointer leads into the table, so it is good only until this item is changed or erased.
    return found == items_.end() ? nullptr : found->second.c_str();
}

void eItems::Insert(const char* key, const char* text) { items_[LowerKey(key)] = text ? text : ""; }

void eItems::Erase(const char* key) { items_.erase(LowerKey(key)); }

void eItems::Rename(const char* from, const char* to)
{
    const auto found = items_.find(LowerKey(from));
    if (found == items_.end())
        return;
    // The text is moved out before the erase, so a rename that differs only in case keeps it; an
    // item already under the new key is overwritten.
    string text = std::move(found->second);
    items_.erase(found);
    items_[LowerKey(to)] = std::move(text);
}

}  // namespace xText::xLocal

const char* xText::LocalString(const char* key)
{
    return key ? xLocal::eItems::Get().Find(key) : nullptr;
}

const char* _LT(const char* key)
{
    if (!key)
        return "";
    const char* text = xText::LocalString(key);
    // An item with an empty text still counts as found; the fallback is the caller's own pointer.
    return text ? text : key;
}
