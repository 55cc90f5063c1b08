#pragma once
// The edits of a tag list, shared by the text and the structured-data forms.
#include <vector>

#include "base/string.h"
#include "loombase/loombase_api.h"
#include "loombase/tag.h"

namespace xLoom::xInternal {

LOOMBASE_LOCAL bool HoldsTag(const std::vector<eTag>& list, const eTag& tag);
// Removes the first occurrence of the tag, if any.
LOOMBASE_LOCAL void RemoveTag(std::vector<eTag>& list, const eTag& tag);
// Empty: nothing. "-name": the first occurrence of the tag is removed.
// Otherwise the tag is appended unless the list holds it.
LOOMBASE_LOCAL void EditTags(std::vector<eTag>& list, const string& piece);
// Each piece of the text, split at the separator, as one edit.
LOOMBASE_LOCAL void EditTags(std::vector<eTag>& list, const string& text, char separator);

}  // namespace xLoom::xInternal
