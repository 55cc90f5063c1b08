#pragma once
// The slots of the units filed by place, found by their entity: an open
// table of (entity, slot) pairs probed in a row from the entity's hashed
// home, at most half full, so that a moved unit's slots cost a line or
// two and a unit joining or leaving moves no other pair. An entity may
// hold several slots (one a list it is in); the order in which they are
// given is the table's.
//
//     Game::SlotsByEntity slots;
//     slots.Add(unit, 3);
//     slots.ForEach(unit, [](uint32_t slot) { ... });
//     slots.Remove(unit, 3);
#include <cstddef>
#include <cstdint>
#include <vector>

namespace xEntity {
class eEntity;
}

namespace Game {

class SlotsByEntity {
public:
    // Every pair out, the room kept.
    void Clear();
    void Add(const xEntity::eEntity* entity, uint32_t slot);
    // Takes the pair out, if held.
    void Remove(const xEntity::eEntity* entity, uint32_t slot);
    size_t Size() const { return size_; }
    // Calls f with every slot held for the entity.
    template <class F>
    void ForEach(const xEntity::eEntity* entity, F&& f) const
    {
        if (cells_.empty())
            return;
        for (size_t at = Home(entity); cells_[at].entity; at = (at + 1) & mask_)
            if (cells_[at].entity == entity)
                f(cells_[at].slot);
    }

private:
    struct Cell {
        // Null in an empty cell.
        const xEntity::eEntity* entity = nullptr;
        uint32_t slot = 0;
    };

    size_t Home(const xEntity::eEntity* entity) const;
    // Twice the cells, every pair placed again.
    void Grow();

    std::vector<Cell> cells_;
    size_t size_ = 0;
    // The cells' count less one (a power of two's) and the hash's shift.
    size_t mask_ = 0;
    unsigned shift_ = 64;
};

}  // namespace Game
