#pragma once
// The units of one list filed by place in a flat grid of square cells over
// a rectangle: every cell a range of one contiguous array of entries, each
// entry holding what a near look-up tests (the ground place, the height,
// whether the unit lives, its list index) beside its slot, so that a
// look-up reads the cells it meets and nothing else. An entry is filed in
// 20 bytes, the living flag in the index's top bit. A point outside the
// rectangle falls into a border cell; a cell that fills gives every cell
// twice what it holds (at least its first room).
//
//     Game::UnitsGrid grid;
//     grid.Reset(4, Vec2(0, 0), Vec2(100, 100), 16);   // 4 x 4 cells
//     grid.Insert({Vec2(30, 40), 0.0f, 7, 2, true});   // list index 7, slot 2
//     grid.Move(2, Vec2(30, 40), Vec2(31, 40), 0.5f);
//     grid.Near(Vec2(30, 40), 5.0f, [](const Game::UnitsGrid::Entry& e) { ... });
//     grid.Remove(2, Vec2(31, 40));
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/vec2.h"

namespace Game {

class UnitsGrid {
public:
    struct Entry {
        Vec2 at{0, 0};
        float height = 0.0f;
        // Its list index.
        uint32_t index = 0;
        uint32_t slot = 0;
        // It lives, may be touched and is no building.
        bool living = false;
    };
    // An entry as a cell holds it.
    class Filed {
    public:
        Filed() = default;
        explicit Filed(const Entry& entry)
            : at_(entry.at), height_(entry.height), index_(entry.index | (entry.living ? kLiving : 0u)),
              slot_(entry.slot)
        {
        }
        Entry Unpacked() const { return {at_, height_, Index(), slot_, Living()}; }
        const Vec2& At() const { return at_; }
        uint32_t Index() const { return index_ & ~kLiving; }
        uint32_t Slot() const { return slot_; }
        bool Living() const { return (index_ & kLiving) != 0; }
        void SetLiving(bool living) { index_ = Index() | (living ? kLiving : 0u); }
        void Place(const Vec2& at, float height)
        {
            at_ = at;
            height_ = height;
        }
        // The entry before it in its list took the index's place.
        void Renumber() { --index_; }

    private:
        static constexpr uint32_t kLiving = 0x80000000u;
        Vec2 at_{0, 0};
        float height_ = 0.0f;
        uint32_t index_ = 0;
        uint32_t slot_ = 0;
    };

    // edge x edge cells over the rectangle from min to max, each with room
    // for that many entries, all empty; the array's room is kept.
    void Reset(int32_t edge, const Vec2& min, const Vec2& max, size_t room);
    // Takes every entry out, keeping the shape and the room.
    void Clear();
    int32_t Edge() const { return edge_; }
    const Vec2& Origin() const { return origin_; }
    const Vec2& Size() const { return size_; }
    // The entries' array: every cell's room.
    size_t Capacity() const { return entries_.size(); }

    void Insert(const Entry& entry);
    // The entry of the slot in the cell of at; null if none.
    Filed* Find(uint32_t slot, const Vec2& at);
    // Takes the entry of the slot out of the cell of at, if there.
    void Remove(uint32_t slot, const Vec2& at);
    // The entry of the slot, found in the cell of from, placed at to with
    // that height (in to's cell); a slot not at from is left as it is.
    void Move(uint32_t slot, const Vec2& from, const Vec2& to, float height);
    // Every entry of a list index past index takes the one before it.
    void Erased(uint32_t index);

    // Calls f with every entry nearer to p on the ground than r (squares
    // compared), cell by cell in row order of the cells that the square
    // around p of half side r meets.
    template <class F>
    void Near(const Vec2& p, float r, F&& f) const
    {
        if (edge_ == 0)
            return;
        const int32_t x0 = CellOf(p.x - r, origin_.x, size_.x), x1 = CellOf(p.x + r, origin_.x, size_.x);
        const int32_t y0 = CellOf(p.y - r, origin_.y, size_.y), y1 = CellOf(p.y + r, origin_.y, size_.y);
        const float r2 = r * r;
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x) {
                const size_t cell = size_t(y * edge_ + x);
                const Filed* entry = entries_.data() + first_[cell];
                for (const Filed* end = entry + count_[cell]; entry != end; ++entry) {
                    const float dx = entry->At().x - p.x, dy = entry->At().y - p.y;
                    if (dx * dx + dy * dy < r2)
                        f(entry->Unpacked());
                }
            }
    }

private:
    int32_t CellOf(float v, float origin, float size) const;
    size_t CellOf(const Vec2& p) const;
    // Every cell's room made twice what it holds, at least room_, the
    // entries kept in their cells and their order.
    void Grow();

    int32_t edge_ = 0;
    Vec2 origin_{0, 0};
    Vec2 size_{0, 0};
    // The room each cell is made with.
    size_t room_ = 0;
    std::vector<Filed> entries_;
    static_assert(sizeof(Filed) == 20);
    std::vector<uint32_t> count_;
    // Where each cell's entries begin in entries_, and past the last cell
    // the array's end: a cell's room runs to the next cell's first.
    std::vector<uint32_t> first_;
};

}  // namespace Game
