#include "base/flexible_flags.h"

#include "base/debug.h"
#include "base/format.h"

namespace xFlexibleFlags {
namespace {

constexpr char kFile[] = "flexibleflags";
constexpr xDebug::eWhere kMaxIds{kFile, 58};

}  // namespace

int eNames::Add(const char* name, int capacity, const std::type_info& set)
{
    const int known = Find(name);
    if (known >= 0)
        return known;
    // Refused before anything changes: a handler that throws leaves the
    // names as they were.
    if (names_.size() >= static_cast<size_t>(capacity))
        xDebug::Error(kMaxIds,
                      format("Max id count (%1%) was reached for %2%") % capacity % xDebug::TypeName(set));
    names_.push_back(name);
    return static_cast<int>(names_.size() - 1);
}

int eNames::Find(const char* name) const
{
    const char* wanted = name ? name : "";
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == wanted)
            return static_cast<int>(i);
    return -1;
}

}  // namespace xFlexibleFlags
