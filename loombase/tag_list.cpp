/*
 * Treats vectors of tags as sets by linear search and turns them into text and back, leaving the
 * parsing of edits to eTagListEditor.
 */
#include "loombase/tag_list.h"

#include <algorithm>

#include "loombase/internal/tag_edit.h"

using xLoom::xInternal::HoldsTag;

namespace xTags {

const std::vector<eTag> ZERO;

bool Has(const std::vector<eTag>& a, const std::vector<eTag>& b)
{
    return std::all_of(b.begin(), b.end(), [&](const eTag& tag) { return HoldsTag(a, tag); });
}

bool HasAny(const std::vector<eTag>& a, const std::vector<eTag>& b)
{
    return std::any_of(b.begin(), b.end(), [&](const eTag& tag) { return HoldsTag(a, tag); });
}

void Set(std::vector<eTag>& a, const std::vector<eTag>& b)
{
    for (const eTag& tag : b)
        if (!HoldsTag(a, tag))
            a.push_back(tag);
}

void Reset(std::vector<eTag>& a, const std::vector<eTag>& b)
{
    // One occurrence goes for each tag of b: {x, y, x} without {x} leaves {y, x}.
    for (const eTag& tag : b)
        xLoom::xInternal::RemoveTag(a, tag);
}

}  // namespace xTags

string ToString(const std::vector<eTag>& list, char separator)
{
    string text;
    for (const eTag& tag : list) {
        if (!text.empty())
            text += separator;
        text += tag.str();
    }
    return text;
}

void FromString(std::vector<eTag>* list, const char* text, char separator)
{
    list->clear();
    // The editor is a temporary destroyed at the end of this statement, so its postponed removals
    // reach the list before the function returns.
    xLoom::xInternal::eTagListEditor(*list).ApplyAll(text ? text : "", separator);
}
