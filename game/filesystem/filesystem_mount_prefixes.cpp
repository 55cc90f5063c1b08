#include <algorithm>

#include "base/text.h"
#include "game/filesystem/internal/mount_prefixes.h"

namespace FileSystem::internal {

void MountPrefixes::Add(const char* prefix)
{
    string lowered(prefix);
    AsciiLower(&lowered);
    longest_ = std::max(longest_, lowered.size());
    prefixes_.insert(std::upper_bound(prefixes_.begin(), prefixes_.end(), lowered), std::move(lowered));
    shorter_.assign(prefixes_.size(), -1);
    for (size_t i = 0; i < prefixes_.size(); ++i)
        for (size_t j = i; j-- > 0;)
            if (std::string_view(prefixes_[i]).starts_with(prefixes_[j]) && prefixes_[j].size() < prefixes_[i].size()) {
                shorter_[i] = static_cast<int>(j);
                break;
            }
}

bool MountPrefixes::Begins(std::string_view name) const
{
    if (prefixes_.empty())
        return false;
    // Only the first longest_ characters can meet a prefix.
    char buffer[256];
    string spill;
    const size_t length = std::min(name.size(), longest_);
    char* lowered = buffer;
    if (length > sizeof(buffer)) {
        spill.resize(length);
        lowered = spill.data();
    }
    for (size_t i = 0; i < length; ++i)
        lowered[i] = AsciiLower(name[i]);
    const std::string_view key(lowered, length);
    // The greatest prefix not above the key; any prefix that begins the key
    // is it or one of those that begin it.
    auto above = std::upper_bound(prefixes_.begin(), prefixes_.end(), key,
                                  [](std::string_view k, const string& prefix) { return k < std::string_view(prefix); });
    for (int at = static_cast<int>(above - prefixes_.begin()) - 1; at >= 0; at = shorter_[static_cast<size_t>(at)])
        if (key.starts_with(prefixes_[static_cast<size_t>(at)]))
            return true;
    return false;
}

} // namespace FileSystem::internal
