#pragma once
// Lists of tags: sets of flags kept in insertion order, their text form and
// their structured-data form.
//
//     std::vector<eTag> flags;
//     FromString(&flags, "fly,swim,,-fly", ',');     // {swim}
//     xTags::Has(flags, required);                    // every required tag held
//     Store(writer, flags, &defaults);                // the difference from defaults
//
// The edits of a list never add a tag twice. An edit is a name that is
// appended, or "-" and a name whose first occurrence is removed; an empty
// edit changes nothing.
#include <vector>

#include "base/string.h"
#include "loombase/loombase_api.h"
#include "loombase/tag.h"
#include "io/sdl_fwd.h"

namespace xTags {

// The empty list, as a constant.
LOOMBASE_API extern const std::vector<eTag> ZERO;

// Every tag of b is in a (true for an empty b).
LOOMBASE_API bool Has(const std::vector<eTag>& a, const std::vector<eTag>& b);
// Some tag of b is in a (false for an empty b).
LOOMBASE_API bool HasAny(const std::vector<eTag>& a, const std::vector<eTag>& b);
// Appends to a each tag of b that a does not hold yet, in b's order.
LOOMBASE_API void Set(std::vector<eTag>& a, const std::vector<eTag>& b);
// Removes from a the first occurrence of each tag of b.
LOOMBASE_API void Reset(std::vector<eTag>& a, const std::vector<eTag>& b);

}  // namespace xTags

// Maps a name read from structured data to the name applied.
using eTagNameConverter = string (*)(const string& name);

// The names joined, the separator before each one unless the text built so
// far is empty.
LOOMBASE_API string ToString(const std::vector<eTag>& list, char separator);
// Clears the list and applies each piece of the text, split at the
// separator, as an edit; null counts as empty.
LOOMBASE_API void FromString(std::vector<eTag>* list, const char* text, char separator);
inline void FromString(std::vector<eTag>& list, const char* text, char separator)
{
    FromString(&list, text, separator);
}

// Without defaults every name as a string; with defaults the tags the
// defaults lack, then "-" and each default tag the list lacks, so that
// loading onto a copy of the defaults gives the list back.
LOOMBASE_API void Store(xIo::xSdl::eWriter& writer, const std::vector<eTag>& list,
                        const std::vector<eTag>* defaults);
// Reads edits from the values that follow: optionally the identifier
// "clear", which empties the list; then one string of edits separated by
// blanks, or several strings of one edit each. The converter, when given,
// maps each string read before it is applied.
LOOMBASE_API void Load(xIo::xSdl::eReader& reader, std::vector<eTag>* list, eTagNameConverter converter);
inline void Load(xIo::xSdl::eReader& reader, std::vector<eTag>& list, eTagNameConverter converter)
{
    Load(reader, &list, converter);
}
