// The elixir table.
#include "game/inventoryitems/inventoryitems_elixir_table.h"

namespace Game {

// Keeps one entry for a name: adding a known name overwrites its entry in place, so order and size
// stay the same.
void ElixirTable::Add(const Entry& entry)
{
    for (Entry& known : entries_)
        if (known.name == entry.name) {
            known = entry;
            return;
        }
    entries_.push_back(entry);
}

// The pointer holds until the table grows or is cleared.
const ElixirTable::Entry* ElixirTable::Find(const eTag& name) const
{
    for (const Entry& entry : entries_)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

}  // namespace Game
