#include "loombase/internal/tag_edit.h"

#include <algorithm>

#include "base/text.h"

namespace xLoom::xInternal {

bool HoldsTag(const std::vector<eTag>& list, const eTag& tag)
{
    return std::find(list.begin(), list.end(), tag) != list.end();
}

void RemoveTag(std::vector<eTag>& list, const eTag& tag)
{
    if (auto found = std::find(list.begin(), list.end(), tag); found != list.end())
        list.erase(found);
}

void EditTags(std::vector<eTag>& list, const string& piece)
{
    if (piece.empty())
        return;
    if (piece.front() == '-') {
        RemoveTag(list, eTag(piece.substr(1)));
        return;
    }
    const eTag tag(piece);
    if (!HoldsTag(list, tag))
        list.push_back(tag);
}

void EditTags(std::vector<eTag>& list, const string& text, char separator)
{
    string rest(text), piece, after;
    while (SplitBy(rest, piece, after, separator)) {
        EditTags(list, piece);
        rest.swap(after);
    }
    EditTags(list, rest);
}

}  // namespace xLoom::xInternal
