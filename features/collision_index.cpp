// The resolver's grid of track rectangles.
#include "features/internal/collision_index.h"

#include <algorithm>
#include <cmath>

#include "features/collision_track.h"

namespace xPather::xCollision {

namespace {

// A rectangle over more cells than this is looked at by every query.
constexpr int kWideCells = 16;

// The rectangle test every query makes, written so that a side that is not
// a number meets everything.
bool Meets(const eCollisionIndex::eBox& box, Vec2 min, Vec2 max)
{
    return !(min.x > box.max.x || box.min.x > max.x || min.y > box.max.y || box.min.y > max.y);
}

// Finite and not upside down: such rectangles have a cell range, and two of
// them that meet share the cell of their overlap's low corner.
bool Regular(Vec2 min, Vec2 max)
{
    return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(max.x) && std::isfinite(max.y) &&
           min.x <= max.x && min.y <= max.y;
}

// The cell of a coordinate: monotone in it, clamped to the grid.
int Cell(float at, float origin, float scale, int cells)
{
    const float f = (at - origin) * scale;
    if (!(f > 0))
        return 0;
    return f >= float(cells) ? cells - 1 : std::min(int(f), cells - 1);
}

}  // namespace

int eCollisionIndex::Column(float x) const { return Cell(x, origin_.x, columnScale_, columns_); }

int eCollisionIndex::Row(float y) const { return Cell(y, origin_.y, rowScale_, rows_); }

bool eCollisionIndex::Fits(const eEntry& entry, const eBox& box) const
{
    if (!Regular(box.min, box.max))
        return entry.wide;
    const int c0 = Column(box.min.x), c1 = Column(box.max.x), r0 = Row(box.min.y), r1 = Row(box.max.y);
    if (entry.wide)
        return (c1 - c0 + 1) * (r1 - r0 + 1) > kWideCells;
    return c0 == entry.c0 && c1 == entry.c1 && r0 == entry.r0 && r1 == entry.r1;
}

eCollisionIndex::eEntry* eCollisionIndex::Entry(uint32_t key)
{
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), key,
                                     [](const eEntry& e, uint32_t k) { return e.box.key < k; });
    return at != entries_.end() && at->box.key == key ? &*at : nullptr;
}

const eCollisionIndex::eBox* eCollisionIndex::Find(uint32_t key) const
{
    const auto at =
        std::lower_bound(boxes_.begin(), boxes_.end(), key, [](const eBox& b, uint32_t k) { return b.key < k; });
    return at != boxes_.end() && at->key == key ? &*at : nullptr;
}

void eCollisionIndex::Set(uint32_t key, const eTrack& track)
{
    const eBox box{key, track.boundsMin, track.boundsMax, &track};
    const auto at =
        std::lower_bound(boxes_.begin(), boxes_.end(), key, [](const eBox& b, uint32_t k) { return b.key < k; });
    if (at != boxes_.end() && at->key == key)
        *at = box;
    else
        boxes_.insert(at, box);
    if (!built_)
        return;
    const auto kept = std::find_if(changed_.begin(), changed_.end(), [key](const eBox& b) { return b.key == key; });
    eEntry* entry = Entry(key);
    // A track moves a little between two of its rectangles: in the same
    // cells, or wide again, the snapshot takes the new one where it is.
    if (entry && Fits(*entry, box)) {
        entry->box = box;
        entry->stale = false;
        if (kept != changed_.end())
            changed_.erase(kept);
        return;
    }
    if (entry)
        entry->stale = true;
    if (kept != changed_.end())
        *kept = box;
    else
        changed_.push_back(box);
    // Past this many, a new snapshot costs less than looking at them all.
    if (changed_.size() > 16 + entries_.size() / 16) {
        built_ = false;
        changed_.clear();
    }
}

void eCollisionIndex::Erase(uint32_t key)
{
    const auto at =
        std::lower_bound(boxes_.begin(), boxes_.end(), key, [](const eBox& b, uint32_t k) { return b.key < k; });
    if (at == boxes_.end() || at->key != key)
        return;
    boxes_.erase(at);
    if (!built_)
        return;
    if (eEntry* entry = Entry(key))
        entry->stale = true;
    std::erase_if(changed_, [key](const eBox& b) { return b.key == key; });
}

void eCollisionIndex::Build()
{
    const size_t count = boxes_.size();
    entries_.clear();
    wide_.clear();
    changed_.clear();
    // Room for the most the grid can take at this count, once.
    const size_t maxCells = 4 * count + 64;
    entries_.reserve(count);
    wide_.reserve(count);
    changed_.reserve(17 + count / 16);
    cellStart_.reserve(maxCells + 1);
    cellEntries_.reserve(count * kWideCells);

    // The cell is twice the mean rectangle's larger side, over the extent of
    // them all: a track set again a little on mostly stays in its cells.
    Vec2 lo(0, 0), hi(0, 0);
    double side = 0;
    size_t regular = 0;
    for (const eBox& box : boxes_) {
        if (!Regular(box.min, box.max))
            continue;
        lo = regular ? Vec2(std::min(lo.x, box.min.x), std::min(lo.y, box.min.y)) : box.min;
        hi = regular ? Vec2(std::max(hi.x, box.max.x), std::max(hi.y, box.max.y)) : box.max;
        side += std::max(double(box.max.x) - box.min.x, double(box.max.y) - box.min.y);
        ++regular;
    }
    origin_ = lo;
    columns_ = rows_ = 1;
    columnScale_ = rowScale_ = 0;
    const double width = double(hi.x) - lo.x, height = double(hi.y) - lo.y;
    if (regular && side > 0) {
        const double cell = 2 * side / double(regular);
        double columns = std::clamp(std::ceil(width / cell), 1.0, double(maxCells));
        double rows = std::clamp(std::ceil(height / cell), 1.0, double(maxCells));
        if (columns * rows > double(maxCells)) {
            const double shrink = std::sqrt(columns * rows / double(maxCells));
            columns = std::max(1.0, std::floor(columns / shrink));
            rows = std::max(1.0, std::floor(rows / shrink));
        }
        columns_ = int(columns);
        rows_ = int(rows);
        columnScale_ = width > 0 ? float(columns / width) : 0.0f;
        rowScale_ = height > 0 ? float(rows / height) : 0.0f;
    }

    // Counted, then placed: cellStart_[c + 1] first counts cell c.
    const size_t cells = size_t(columns_) * size_t(rows_);
    cellStart_.assign(cells + 1, 0);
    for (const eBox& box : boxes_) {
        eEntry entry{box, 0, 0, 0, 0, !Regular(box.min, box.max), false};
        if (!entry.wide) {
            entry.c0 = Column(box.min.x), entry.c1 = Column(box.max.x);
            entry.r0 = Row(box.min.y), entry.r1 = Row(box.max.y);
            entry.wide = (entry.c1 - entry.c0 + 1) * (entry.r1 - entry.r0 + 1) > kWideCells;
        }
        if (entry.wide)
            wide_.push_back(uint32_t(entries_.size()));
        else
            for (int r = entry.r0; r <= entry.r1; ++r)
                for (int c = entry.c0; c <= entry.c1; ++c)
                    ++cellStart_[size_t(r) * size_t(columns_) + size_t(c) + 1];
        entries_.push_back(entry);
    }
    for (size_t c = 0; c < cells; ++c)
        cellStart_[c + 1] += cellStart_[c];
    cellEntries_.resize(cellStart_[cells]);
    for (size_t i = 0; i < entries_.size(); ++i) {
        const eEntry& entry = entries_[i];
        if (entry.wide)
            continue;
        for (int r = entry.r0; r <= entry.r1; ++r)
            for (int c = entry.c0; c <= entry.c1; ++c)
                cellEntries_[cellStart_[size_t(r) * size_t(columns_) + size_t(c)]++] = uint32_t(i);
    }
    // Placing moved each start to the next cell's; moved back.
    for (size_t c = cells; c-- > 1;)
        cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
    built_ = true;
}

const std::vector<const eCollisionIndex::eBox*>& eCollisionIndex::Near(Vec2 min, Vec2 max)
{
    near_.clear();
    if (!Regular(min, max)) {
        for (const eBox& box : boxes_)
            if (Meets(box, min, max))
                near_.push_back(&box);
        return near_;
    }
    if (!built_)
        Build();
    const int c0 = Column(min.x), c1 = Column(max.x), r0 = Row(min.y), r1 = Row(max.y);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            const size_t cell = size_t(r) * size_t(columns_) + size_t(c);
            for (uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
                const eEntry& entry = entries_[cellEntries_[i]];
                if (entry.stale || !Meets(entry.box, min, max))
                    continue;
                // Once only: in the cell of the overlap's low corner.
                if (Column(std::max(min.x, entry.box.min.x)) == c && Row(std::max(min.y, entry.box.min.y)) == r)
                    near_.push_back(&entry.box);
            }
        }
    for (uint32_t i : wide_)
        if (!entries_[i].stale && Meets(entries_[i].box, min, max))
            near_.push_back(&entries_[i].box);
    for (const eBox& box : changed_)
        if (Meets(box, min, max))
            near_.push_back(&box);
    return near_;
}

}  // namespace xPather::xCollision
