// Stored lists of entity ids kept until their owner takes them.
#include "game/utility/utility_loaded_entities.h"

#include <algorithm>

#include "game/utility/utility_stored_entity.h"

namespace Utility {

void LoadedEntities::Link(const std::vector<int>& ids)
{
    // Sized once: a waiting link is listed where it lies.
    const size_t first = links_.size();
    links_.resize(first + ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        LinkStoredId(links_[first + i], ids[i]);
}

bool LoadedEntities::AnyWaiting() const
{
    return std::any_of(links_.begin(), links_.end(), [](const EntityLink& link) { return link.Waiting(); });
}

}  // namespace Utility
