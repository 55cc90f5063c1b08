// The flat grid of a list's units: the cell of a place, the entries' moves
// between cells and the growth of the cells' rooms.
#include "game/units/internal/units_units_grid.h"

#include <algorithm>

#include "scene/spatial/spatial_template.h"

namespace Game {
namespace {

using Cells = xSpatial::eTemplate<int, int>;

}  // namespace

void UnitsGrid::Reset(int32_t edge, const Vec2& min, const Vec2& max, size_t room)
{
    edge_ = std::max(edge, int32_t(1));
    origin_ = min;
    size_ = Vec2(max.x - min.x, max.y - min.y);
    room_ = std::max(room, size_t(1));
    const size_t cells = size_t(edge_) * size_t(edge_);
    entries_.resize(cells * room_);
    count_.assign(cells, 0);
    first_.resize(cells + 1);
    for (size_t cell = 0; cell <= cells; ++cell)
        first_[cell] = uint32_t(cell * room_);
}

void UnitsGrid::Clear() { std::fill(count_.begin(), count_.end(), 0u); }

int32_t UnitsGrid::CellOf(float v, float origin, float size) const
{
    // The pyramid's rule: truncated, clamped to the border cells, and a
    // rectangle of no width (or a place that is no number) gives cell 0.
    return Cells::Cell((v - origin) * float(edge_) / size, edge_);
}

size_t UnitsGrid::CellOf(const Vec2& p) const
{
    return size_t(CellOf(p.y, origin_.y, size_.y) * edge_ + CellOf(p.x, origin_.x, size_.x));
}

void UnitsGrid::Grow()
{
    // Every cell gets twice what it holds, and at least the room it was
    // made with: units crowding into a few cells make those cells large,
    // not every cell, so the array stays within twice the units and the
    // cells' first room.
    std::vector<uint32_t> first(first_.size());
    for (size_t cell = 0; cell < count_.size(); ++cell)
        first[cell + 1] = first[cell] + uint32_t(std::max(room_, 2 * size_t(count_[cell])));
    std::vector<Filed> grown(first.back());
    for (size_t cell = 0; cell < count_.size(); ++cell)
        std::copy_n(entries_.begin() + std::ptrdiff_t(first_[cell]), count_[cell],
                    grown.begin() + std::ptrdiff_t(first[cell]));
    entries_.swap(grown);
    first_.swap(first);
}

void UnitsGrid::Insert(const Entry& entry)
{
    if (edge_ == 0)
        return;
    const size_t cell = CellOf(entry.at);
    if (count_[cell] == first_[cell + 1] - first_[cell])
        Grow();
    entries_[first_[cell] + count_[cell]++] = Filed(entry);
}

UnitsGrid::Filed* UnitsGrid::Find(uint32_t slot, const Vec2& at)
{
    if (edge_ == 0)
        return nullptr;
    const size_t cell = CellOf(at);
    Filed* first = entries_.data() + first_[cell];
    Filed* last = first + count_[cell];
    Filed* found = std::find_if(first, last, [slot](const Filed& entry) { return entry.Slot() == slot; });
    return found == last ? nullptr : found;
}

void UnitsGrid::Remove(uint32_t slot, const Vec2& at)
{
    Filed* found = Find(slot, at);
    if (!found)
        return;
    // The cell's last entry takes its place: a look-up orders what it finds.
    const size_t cell = CellOf(at);
    *found = entries_[first_[cell] + --count_[cell]];
}

void UnitsGrid::Move(uint32_t slot, const Vec2& from, const Vec2& to, float height)
{
    Filed* found = Find(slot, from);
    if (!found)
        return;
    if (CellOf(from) == CellOf(to)) {
        found->Place(to, height);
        return;
    }
    Entry moved = found->Unpacked();
    moved.at = to;
    moved.height = height;
    Remove(slot, from);
    Insert(moved);
}

void UnitsGrid::Erased(uint32_t index)
{
    for (size_t cell = 0; cell < count_.size(); ++cell) {
        Filed* entry = entries_.data() + first_[cell];
        for (Filed* end = entry + count_[cell]; entry != end; ++entry)
            if (entry->Index() > index)
                entry->Renumber();
    }
}

}  // namespace Game
