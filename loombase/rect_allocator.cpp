#include "loombase/rect_allocator.h"

#include <cstddef>
#include <cstdint>

namespace {

bool Overlap(const eRect& a, const eRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const eRect& inner, const eRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

void AddIfNotEmpty(std::vector<eRect>& list, const eRect& r)
{
    if (!r.Empty())
        list.push_back(r);
}

// Sizes in 64 bits: a side of an int rectangle, plus the spacing, may not
// fit an int.
int64_t Width(const eRect& r) { return int64_t(r.right) - r.left; }
int64_t Height(const eRect& r) { return int64_t(r.bottom) - r.top; }

}  // namespace

void eRectAllocator::Init(const eRect& area) { free_.assign(1, area); }

void eRectAllocator::Remove(const eRect& r) { free_.push_back(r); }

bool eRectAllocator::Locate(eRect& r)
{
    const int64_t width = Width(r) + spacing;
    const int64_t height = Height(r) + spacing;
    // A negative size is no rectangle to place.
    if (Width(r) < 0 || Height(r) < 0 || width < 0 || height < 0)
        return false;
    size_t best = free_.size();
    uint64_t bestLeft = 0;
    for (size_t i = 0; i < free_.size(); ++i) {
        const eRect& f = free_[i];
        if (Width(f) < width || Height(f) < height)
            continue;
        // Sides below 2^32 give areas below 2^64; the needed one is the
        // smaller.
        const uint64_t left = uint64_t(Width(f)) * uint64_t(Height(f)) - uint64_t(width) * uint64_t(height);
        if (best == free_.size() || left < bestLeft) {
            best = i;
            bestLeft = left;
        }
    }
    if (best == free_.size())
        return false;

    const eRect f = free_[best];
    free_.erase(free_.begin() + std::ptrdiff_t(best));
    // Inside f, so its sides fit an int.
    const eRect placed{f.left, f.top, int(f.left + width), int(f.top + height)};
    AddIfNotEmpty(free_, {f.left, placed.bottom, f.right, f.bottom});
    AddIfNotEmpty(free_, {placed.right, f.top, f.right, f.bottom});

    // Every free rectangle that the placed one cuts leaves its four sides.
    scratch_.clear();
    for (const eRect& g : free_) {
        if (!Overlap(g, placed)) {
            scratch_.push_back(g);
            continue;
        }
        AddIfNotEmpty(scratch_, {g.left, g.top, placed.left, g.bottom});
        AddIfNotEmpty(scratch_, {g.left, g.top, g.right, placed.top});
        AddIfNotEmpty(scratch_, {placed.right, g.top, g.right, g.bottom});
        AddIfNotEmpty(scratch_, {g.left, placed.bottom, g.right, g.bottom});
    }
    free_.swap(scratch_);
    Optimize();

    r = {placed.left, placed.top, int(placed.right - int64_t(spacing)), int(placed.bottom - int64_t(spacing))};
    return true;
}

void eRectAllocator::Optimize(std::vector<eRect>& rects)
{
    // Each rectangle against every later one: the one inside the other goes
    // (of two equal ones the earlier). A drop makes no other pair contained,
    // so the walk goes on where it stood; it drops what a rescan from the
    // start after each drop would.
    for (size_t i = 0; i < rects.size(); ++i) {
        for (size_t j = i + 1; j < rects.size();) {
            if (Inside(rects[i], rects[j])) {
                rects.erase(rects.begin() + std::ptrdiff_t(i));
                // The next rectangle has taken place i.
                j = i + 1;
            } else if (Inside(rects[j], rects[i])) {
                rects.erase(rects.begin() + std::ptrdiff_t(j));
            } else {
                ++j;
            }
        }
    }
}
