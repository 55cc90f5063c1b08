// The bottle prototypes by name.
#include "game/inventoryitems/inventoryitems_bottles_collection.h"

namespace Game {

const Bottle* BottlesCollection::Find(const eTag& name) const
{
    const auto found = bottles_.find(name);
    return found == bottles_.end() ? nullptr : found->second.get();
}

void BottlesCollection::Add(const eTag& name, std::unique_ptr<Bottle> bottle) { bottles_[name] = std::move(bottle); }

}  // namespace Game
