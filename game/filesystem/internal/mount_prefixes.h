#pragma once
// A set of resource-name prefixes asked whether one of them begins a name,
// ignoring ASCII case: the prefixes lie lower-cased and sorted, so a name
// costs a binary search whatever the number of prefixes.
#include <string_view>
#include <vector>

#include "base/string.h"

namespace FileSystem::internal {

class MountPrefixes {
public:
    // Adds a prefix; the set is sorted again.
    void Add(const char* prefix);
    // Whether a prefix of the set begins the name, ignoring case.
    bool Begins(std::string_view name) const;

private:
    std::vector<string> prefixes_; // lower-cased, in order
    // For each prefix, the longest other prefix of the set that begins it
    // (-1 for none): a name that the nearest prefix below it does not begin
    // can only begin with one of these.
    std::vector<int> shorter_;
    size_t longest_ = 0;
};

} // namespace FileSystem::internal
