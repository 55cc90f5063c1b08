// Enumerated options served by name.
#include "loombase/options_choice.h"

#include "base/debug.h"
#include "base/format.h"
#include "base/string.h"
#include "rix/serve_param.h"

namespace xOptions {

namespace {

constexpr xDebug::eWhere kUnknownChoice{"video_options", 41};

}  // namespace

// The data must point at a table closed by an item with a null name, which ends the loop.
void AllNames(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    for (const auto* item = static_cast<const xEnumWithNames::eItem*>(data); item->name != nullptr; ++item)
        items.items.push_back(item->name);
}

bool ServeChoice(const char* key, const xEnumWithNames::eItem* names, int& value, const xRix::eValueInfo& offered,
                 const int* unknown, bool* setRequest)
{
    // A value missing from the table is served as an empty text.
    const xEnumWithNames::eItem* current = xEnumWithNames::Find(names, value);
    const string before = current != nullptr ? current->name : "";
    string text = before;
    const bool set = (xRix::Param(key, text, &offered) & xRix::eServeChanged) != 0;
    if (setRequest != nullptr)
        *setRequest = set;
    // Without a set request or a new text the look-up is skipped, so a value outside the table
    // stays without a warning.
    if (!set && text == before)
        return false;
    const xEnumWithNames::eItem* chosen = xEnumWithNames::Find(names, text.c_str());
    if (chosen == nullptr && unknown != nullptr) {
        const bool changed = *unknown != value;
        value = *unknown;
        return changed;
    }
    if (chosen == nullptr) {
        xDebug::Warning(0, kUnknownChoice, format("%1%: unknown choice \"%2%\"") % key % text);
        return false;
    }
    // With "low" as 5 and "high" as 1, reading "HIGH" over 5 stores 1 and returns true; setting
    // "low" again returns false, though setRequest still learns of the set.
    const bool changed = chosen->value != value;
    value = chosen->value;
    return changed;
}

}  // namespace xOptions
