#pragma once
// The edits of a tag list, shared by the text and the structured-data forms.
#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/string.h"
#include "loombase/loombase_api.h"
#include "loombase/tag.h"

namespace xLoom::xInternal {

LOOMBASE_LOCAL bool HoldsTag(const std::vector<eTag>& list, const eTag& tag);
// Removes the first occurrence of the tag, if any.
LOOMBASE_LOCAL void RemoveTag(std::vector<eTag>& list, const eTag& tag);

// Applies edits to a list in time that grows with the edits and the list,
// not with their product: past a few tags, the first occurrence of a tag is
// found through an index, and removed tags are only marked until the editor
// ends, when the list closes up in its order.
//
//     eTagListEditor edit(list);
//     edit.ApplyAll("fly,-swim,,run", ',');
//     edit.Apply("-fly");
class LOOMBASE_LOCAL eTagListEditor {
public:
    explicit eTagListEditor(std::vector<eTag>& list);
    // Leaves the list without the tags removed, even when an edit failed.
    ~eTagListEditor();
    eTagListEditor(const eTagListEditor&) = delete;
    eTagListEditor& operator=(const eTagListEditor&) = delete;

    // Empty: nothing. "-name": the first occurrence of the tag is removed.
    // Otherwise the tag is appended unless the list holds it.
    void Apply(std::string_view piece);
    // Each piece of the text, split at the separator, as one edit.
    void ApplyAll(std::string_view text, char separator);

private:
    static constexpr size_t none = ~size_t(0);

    // The list index of the tag's first occurrence that is not removed.
    size_t Find(const eTag& tag) const;
    void BuildIndex();

    std::vector<eTag>& list_;
    // Indexed: by the entry's name (each entry has its own), the first
    // occurrence kept, and from each occurrence the next one of its tag.
    bool indexed_ = false;
    std::unordered_map<const char*, size_t> first_;
    std::vector<size_t> next_;
    std::vector<bool> removed_;
    size_t removedCount_ = 0;
};

}  // namespace xLoom::xInternal
