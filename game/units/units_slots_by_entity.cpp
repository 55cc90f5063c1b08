// The table of slots by entity: homes, growth and the removal that leaves
// no gap in a row of probes.
#include "game/units/internal/units_slots_by_entity.h"

#include "base/linear_probing.h"

namespace Game {
namespace {

constexpr size_t kFirstCells = 64;

}  // namespace

size_t SlotsByEntity::Home(const xEntity::eEntity* entity) const
{
    // Fibonacci hashing of the address: its top bits pick the cell.
    const uint64_t hash = uint64_t(reinterpret_cast<uintptr_t>(entity)) * 0x9E3779B97F4A7C15ull;
    return size_t(hash >> shift_) & mask_;
}

void SlotsByEntity::Clear()
{
    for (Cell& cell : cells_)
        cell = Cell{};
    size_ = 0;
}

void SlotsByEntity::Grow()
{
    std::vector<Cell> old;
    old.swap(cells_);
    const size_t cells = old.empty() ? kFirstCells : 2 * old.size();
    cells_.assign(cells, Cell{});
    mask_ = cells - 1;
    shift_ = 64;
    for (size_t n = cells; n > 1; n >>= 1)
        --shift_;
    size_ = 0;
    for (const Cell& cell : old)
        if (cell.entity)
            Add(cell.entity, cell.slot);
}

void SlotsByEntity::Add(const xEntity::eEntity* entity, uint32_t slot)
{
    if (2 * (size_ + 1) > cells_.size())
        Grow();
    const auto isFree = [](const Cell& cell) { return cell.entity == nullptr; };
    cells_[ProbingFree(cells_, Home(entity), isFree)] = {entity, slot};
    ++size_;
}

void SlotsByEntity::Remove(const xEntity::eEntity* entity, uint32_t slot)
{
    if (cells_.empty())
        return;
    size_t gap = Home(entity);
    for (; cells_[gap].entity; gap = (gap + 1) & mask_)
        if (cells_[gap].entity == entity && cells_[gap].slot == slot)
            break;
    if (!cells_[gap].entity)
        return;
    --size_;
    ProbingErase(cells_, gap, [this](const Cell& cell) { return Home(cell.entity); },
                 [](const Cell& cell) { return cell.entity == nullptr; });
}

}  // namespace Game
