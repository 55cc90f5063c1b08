// The raw entity descriptions under a folder.
#include "game/utility/utility_raw_entity_names.h"

#include <algorithm>

#include "io/repository.h"

namespace Utility {
namespace {

// The description an item under the folder belongs to; empty for other items.
string EntityOf(const string& folder, const string& item)
{
    if (item.size() <= folder.size() || item.compare(0, folder.size(), folder) != 0)
        return string();
    const string rest = item.substr(folder.size());
    const size_t slash = rest.find('/');
    if (slash != string::npos)
        return rest.substr(0, slash);
    return rest.substr(0, rest.rfind('.'));
}

}  // namespace

void GetRawEntityNames(const char* folder, strings& names)
{
    const size_t first = names.size();
    // Item names are lower case, as the repository keeps them.
    for (const auto& item : xIo::xRepository::Items()) {
        const string name = EntityOf(folder, item.first);
        if (!name.empty() && std::find(names.begin() + long(first), names.end(), name) == names.end())
            names.push_back(name);
    }
}

}  // namespace Utility
