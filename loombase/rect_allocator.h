#pragma once
// Places rectangles of given sizes inside an area (sub-images packed into a
// texture), keeping the free space as a list of maximal free rectangles.
//
//     eRectAllocator atlas;
//     atlas.spacing = 1;
//     atlas.Init({0, 0, 256, 256});
//     eRect glyph{0, 0, 12, 16};
//     if (atlas.Locate(glyph)) ...   // glyph now holds its place
//     atlas.Remove(glyph);           // its space is free again
#include <vector>

#include "loombase/loombase_api.h"

// Right and bottom are exclusive; left >= right or top >= bottom is empty.
struct eRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return left >= right || top >= bottom; }
    bool operator==(const eRect&) const = default;
};

class LOOMBASE_API eRectAllocator {
public:
    // The free space becomes the one area.
    void Init(const eRect& area);
    // Places a rectangle of r's size in the free rectangle that it leaves the
    // least of (the first of equals) and moves r there; false, and nothing
    // changed, when none holds it.
    bool Locate(eRect& r);
    // Gives a placed rectangle back as it is (no merging).
    void Remove(const eRect& r);
    // Drops every free rectangle that lies wholly inside another.
    void Optimize() { Optimize(free_); }
    // The same over any list, keeping the order of the rest.
    static void Optimize(std::vector<eRect>& rects);

    const std::vector<eRect>& FreeRects() const { return free_; }

    // Added to the width and the height of every placed rectangle and left
    // unused right of and below it.
    int spacing = 0;

private:
    std::vector<eRect> free_;
    std::vector<eRect> scratch_;
};
