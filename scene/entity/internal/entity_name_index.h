#pragma once
// The names of an extender table's slots, sorted, for a look-up by name
// without asking each extender. A prototype makes one when it is first
// cloned, and every instance whose slots are the prototype's shares it
// until its own table changes.
//
//     xEntity::xInternal::eNameIndex index(table.Attached());
//     const int slot = index.SlotOf("mover");   // -1: none of that name
#include <cstdint>
#include <string>
#include <vector>

#include "scene/scene_api.h"

namespace xEntity {

class eExtender;

namespace xInternal {

class SCENE_LOCAL eNameIndex {
public:
    // The names of the attached extenders as they are now; empty slots and
    // extenders without a name are left out.
    explicit eNameIndex(const std::vector<eExtender*>& attached);

    // The first slot whose extender is named exactly name, or -1.
    int SlotOf(const char* name) const;

private:
    struct eName {
        std::string name;
        uint8_t slot;
    };
    // By name, then by slot: the first of equal names is the lowest slot.
    std::vector<eName> names_;
};

}  // namespace xInternal
}  // namespace xEntity
