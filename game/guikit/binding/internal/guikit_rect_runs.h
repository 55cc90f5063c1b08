#pragma once
// A batch's rectangles in the order they came, and the bounds of each run of
// eight in turn: a search asks a run's bounds first and looks at its
// rectangles only when the bounds are hit. Whatever a rectangle overlaps,
// its run's bounds overlap too, so the answer is the one rectangle by
// rectangle would give.
#include <algorithm>
#include <climits>
#include <cstddef>

#include "game/guikit/binding/internal/guikit_grow_list.h"

namespace Game::Internal {

// Integer bounds; the default is empty, so that any rectangle widens it.
struct Rect {
    int minX = INT_MAX;
    int minY = INT_MAX;
    int maxX = INT_MIN;
    int maxY = INT_MIN;

    void Widen(const Rect& r)
    {
        minX = std::min(minX, r.minX);
        minY = std::min(minY, r.minY);
        maxX = std::max(maxX, r.maxX);
        maxY = std::max(maxY, r.maxY);
    }
};

// The box minX..maxX x minY..maxY and the rectangle share an area: boxes
// that only touch along an edge do not overlap.
inline bool Overlap(float minX, float minY, float maxX, float maxY, const Rect& r)
{
    return !(minX >= float(r.maxX) || float(r.minX) >= maxX || minY >= float(r.maxY) || float(r.minY) >= maxY);
}

class RectRuns {
public:
    static constexpr size_t kRun = 8;

    void Reset()
    {
        rects_.Reset();
        runs_.Reset();
    }
    void Append(const Rect& r)
    {
        if (rects_.Size() % kRun == 0)
            runs_.Append() = Rect{};
        runs_[runs_.Size() - 1].Widen(r);
        rects_.Append() = r;
    }
    size_t Size() const { return rects_.Size(); }
    bool Empty() const { return rects_.Empty(); }
    const Rect& operator[](size_t i) const { return rects_[i]; }

    // Whether the box overlaps one of the rectangles.
    bool AnyOverlap(float minX, float minY, float maxX, float maxY) const
    {
        for (size_t run = 0; run < runs_.Size(); ++run) {
            if (!Overlap(minX, minY, maxX, maxY, runs_[run]))
                continue;
            const size_t end = std::min(rects_.Size(), (run + 1) * kRun);
            for (size_t k = run * kRun; k < end; ++k)
                if (Overlap(minX, minY, maxX, maxY, rects_[k]))
                    return true;
        }
        return false;
    }

private:
    GrowList<Rect> rects_;
    GrowList<Rect> runs_;
};

}  // namespace Game::Internal
