#pragma once
// The power-of-two packer that puts a bitmap's frames, or a group's
// pictures, into one surface: it tries surface sizes smallest area first
// (squarer first among equal areas) and places the rectangles with the
// rectangle allocator.
//
//     std::vector<xRender::xBitmap::ePlacement> requests{{0, nullptr, {0, 0, 100, 60}}};
//     ePoint2Generic<int> size;
//     if (xRender::xBitmap::Pack(requests, &size)) ...   // 128 x 64; requests[0].rect placed
#include <vector>

#include "base/point2.h"
#include "loombase/rect_allocator.h"
#include "render/render_api.h"

namespace xRender::xBitmap {

class eImage;

// A rectangle to place: given as (0, 0, width, height), placed in place.
struct ePlacement {
    int index;       // the frame's, for a bitmap
    eImage* image;   // the picture's, for a group
    eRect rect;
};

// The largest surface side the packer tries.
constexpr int kMostPackSide = 4096;

// The power-of-two sizes (width, height) from 1 to kMostPackSide, by area,
// then by the difference of their sides.
RENDER_API const std::vector<ePoint2Generic<int>>& PackCandidates();
// The smallest candidate that takes every request, each request holding its
// place; false when none does (at once for a total area beyond the largest
// size, or a side beyond every candidate). More than one request are
// placed longest side first (the list is reordered).
RENDER_API bool Pack(std::vector<ePlacement>& requests, ePoint2Generic<int>* size);

}  // namespace xRender::xBitmap
