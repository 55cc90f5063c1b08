#pragma once
// The framework's property ids: every property name becomes a small dense
// id, so that a component keeps its values in an array indexed by id. Names
// are keyed by their hash: two names of one hash share an id, the first
// name kept. Start-up declares every component class's properties, then
// freezes the table; ids made later have no value slot in any component.
//
//     const int32_t visible = GUI::PropertyIdTable::Instance().GetId("visible");
//     GUI::PropertyIdTable::Instance().Freeze();
//     component.GetPropertyValue(visible);
#include <cstdint>
#include <array>
#include <map>

#include "base/string.h"
#include "game/game_api.h"

namespace GUI {

class GAME_API PropertyIdTable {
public:
    // The one table of the program.
    static PropertyIdTable& Instance();
    // A table of its own, empty (tests and tools; the framework uses Instance).
    PropertyIdTable() = default;

    // The id of the name, made on its first request: 0, 1, 2 ... in order.
    int32_t GetId(const string& name);
    // The name kept for the id; the empty text for an id never made.
    const string& GetName(int32_t id) const;
    // Fixes the number of static ids at the ids made so far; once.
    void Freeze();
    bool IsFrozen() const { return frozen_; }
    // The ids that components can hold values for.
    int32_t GetStaticIdCount() const { return staticIdCount_; }
    // The ids made so far.
    int32_t GetIdCount() const { return nextId_; }
    // Writes "property_ids.txt" into the profile folder, one "<id> <name>"
    // line per id; false when it cannot be written.
    bool DumpToFile() const;

    // Test seam: unfreezes, so that a test's names made late can be frozen
    // in with the next Freeze. Never called by the program.
    void ThawForTests() { frozen_ = false; }

private:
    // Names asked for lately, each in the slot of its length and end
    // characters: a name asked again skips the hash and the map.
    struct Recent {
        string name;
        int32_t id = -1;
    };
    static constexpr size_t kRecent = 64;

    std::array<Recent, kRecent> recent_;
    std::map<uint32_t, int32_t> idsByHash_;
    std::map<int32_t, string> namesById_;
    int32_t nextId_ = 0;
    int32_t staticIdCount_ = 0;
    bool frozen_ = false;
};

}  // namespace GUI
