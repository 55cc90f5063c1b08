#pragma once
// The place of the last record of each id among a list of records with an
// `id` text, as the graph's look-ups answer ("the last match"), found in an
// open-addressed table built once: at most half full, so that a search
// meets an empty slot within a few steps.
//
//     const XMLUtils::IdIndex nodes(graph.nodes);
//     const long place = nodes.Find("n7");   // -1 when no node has that id
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace XMLUtils {

class IdIndex {
public:
    template <typename Records>
    explicit IdIndex(const Records& records)
    {
        size_t capacity = 2;
        while (capacity < records.size() * 2)
            capacity *= 2;
        slots_.resize(capacity);
        // A later record of an id takes its slot over.
        for (size_t i = 0; i < records.size(); ++i) {
            const std::string_view id(records[i].id);
            Slot& slot = slots_[SlotOf(id)];
            slot.id = id;
            slot.place = long(i);
        }
    }

    // The place of the last record of the id, or -1. The records must stay
    // as they were while the index is used.
    long Find(std::string_view id) const { return slots_[SlotOf(id)].place; }

private:
    struct Slot {
        std::string_view id;
        long place = -1;   // -1 while empty
    };

    // The slot holding the id, or the empty one where it would go.
    size_t SlotOf(std::string_view id) const
    {
        uint64_t hash = 14695981039346656037ull;
        for (const char c : id)
            hash = (hash ^ uint8_t(c)) * 1099511628211ull;
        const size_t mask = slots_.size() - 1;
        size_t at = size_t(hash ^ (hash >> 29)) & mask;
        while (slots_[at].place >= 0 && slots_[at].id != id)
            at = (at + 1) & mask;
        return at;
    }

    std::vector<Slot> slots_;
};

}  // namespace XMLUtils
