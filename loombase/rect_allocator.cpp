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

int64_t Area(int width, int height) { return int64_t(width) * height; }

}  // namespace

void eRectAllocator::Init(const eRect& area) { free_.assign(1, area); }

void eRectAllocator::Remove(const eRect& r) { free_.push_back(r); }

bool eRectAllocator::Locate(eRect& r)
{
    const int width = r.Width() + spacing;
    const int height = r.Height() + spacing;
    size_t best = free_.size();
    int64_t bestLeft = 0;
    for (size_t i = 0; i < free_.size(); ++i) {
        const eRect& f = free_[i];
        if (f.Width() < width || f.Height() < height)
            continue;
        const int64_t left = Area(f.Width(), f.Height()) - Area(width, height);
        if (best == free_.size() || left < bestLeft) {
            best = i;
            bestLeft = left;
        }
    }
    if (best == free_.size())
        return false;

    const eRect f = free_[best];
    free_.erase(free_.begin() + std::ptrdiff_t(best));
    const eRect placed{f.left, f.top, f.left + width, f.top + height};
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

    r = {placed.left, placed.top, placed.right - spacing, placed.bottom - spacing};
    return true;
}

void eRectAllocator::Optimize(std::vector<eRect>& rects)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < rects.size() && !changed; ++i) {
            for (size_t j = 0; j < rects.size() && !changed; ++j) {
                if (i == j)
                    continue;
                if (Inside(rects[i], rects[j])) {
                    rects.erase(rects.begin() + std::ptrdiff_t(i));
                    changed = true;
                } else if (Inside(rects[j], rects[i])) {
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    changed = true;
                }
            }
        }
    }
}
