// The sorted names of an extender table's slots.
#include "scene/entity/internal/entity_name_index.h"

#include <algorithm>
#include <cstring>

#include "scene/entity/entity_extender.h"

namespace xEntity::xInternal {

// Sorts the names of the occupied slots once, so that SlotOf can search by halves instead of
// scanning. Empty slots and nameless extenders are left out, and later changes to the table do not
// show here. A slot is kept in eight bits, so it must stay below 256.
eNameIndex::eNameIndex(const std::vector<eExtender*>& attached)
{
    names_.reserve(attached.size());
    for (size_t slot = 0; slot < attached.size(); ++slot)
        if (attached[slot])
            if (const char* name = attached[slot]->Name())
                names_.push_back({name, static_cast<uint8_t>(slot)});
    // Stable: equal names keep their slot order.
    std::stable_sort(names_.begin(), names_.end(),
                     [](const eName& a, const eName& b) { return std::strcmp(a.name.c_str(), b.name.c_str()) < 0; });
}

int eNameIndex::SlotOf(const char* name) const
{
    // Lands on the first of equal names: with slots 2 and 5 named alike, 2 is returned.
    const auto found = std::lower_bound(names_.begin(), names_.end(), name, [](const eName& entry, const char* key) {
        return std::strcmp(entry.name.c_str(), key) < 0;
    });
    return found != names_.end() && std::strcmp(found->name.c_str(), name) == 0 ? found->slot : -1;
}

}  // namespace xEntity::xInternal
