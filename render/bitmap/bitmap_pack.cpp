// The power-of-two packer.
#include "render/bitmap/bitmap_pack.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace xRender::xBitmap {

namespace {

int LongerSide(const eRect& r) { return std::max(r.Width(), r.Height()); }

// Lists the pairs of power-of-two sides in the order Pack tries them: small areas first and,
// within one area, the squarer first. For area 16 that is 4 by 4, 2 by 8, 8 by 2, 1 by 16, 16 by
// 1.
std::vector<ePoint2Generic<int>> MakeCandidates()
{
    std::vector<ePoint2Generic<int>> sizes;
    for (int w = 1; w <= kMostPackSide; w *= 2)
        for (int h = 1; h <= kMostPackSide; h *= 2)
            sizes.push_back({w, h});
    // Stable: equal areas and differences keep width-major order.
    std::stable_sort(sizes.begin(), sizes.end(), [](const ePoint2Generic<int>& a, const ePoint2Generic<int>& b) {
        const int64_t areaA = int64_t(a.x) * a.y, areaB = int64_t(b.x) * b.y;
        if (areaA != areaB)
            return areaA < areaB;
        return std::abs(a.x - a.y) < std::abs(b.x - b.y);
    });
    return sizes;
}

// Made once, with the library; never changed.
const std::vector<ePoint2Generic<int>> candidates = MakeCandidates();

}  // namespace

const std::vector<ePoint2Generic<int>>& PackCandidates() { return candidates; }

// Settles on the first candidate that takes all requests, longest sides placed first. The requests
// come back in that sorted order, not the caller's. On failure their rectangles are as given,
// though perhaps reordered, and size is not written.
bool Pack(std::vector<ePlacement>& requests, ePoint2Generic<int>* size)
{
    if (requests.empty())
        return false;
    if (requests.size() > 1)
        std::stable_sort(requests.begin(), requests.end(), [](const ePlacement& a, const ePlacement& b) {
            return LongerSide(a.rect) > LongerSide(b.rect);
        });
    int64_t area = 0;
    for (const ePlacement& r : requests)
        area += int64_t(std::max(0, r.rect.Width())) * std::max(0, r.rect.Height());
    const int longest = LongerSide(requests.front().rect);
    // No smaller area can hold the sum: three requests of 64 by 64 make 12288, so the search
    // starts at area 16384.
    const auto first = std::find_if(candidates.begin(), candidates.end(),
                                    [area](const ePoint2Generic<int>& c) { return int64_t(c.x) * c.y >= area; });
    eRectAllocator allocator;
    std::vector<eRect> placed(requests.size());
    for (auto c = first; c != candidates.end(); ++c) {
        // After the sort the front request has the longest side. If that is 200, 128 by 128 is
        // passed over without a try.
        if (c->x < longest && c->y < longest)
            continue;
        allocator.Init({0, 0, c->x, c->y});
        bool all = true;
        for (size_t i = 0; i < requests.size() && all; ++i) {
            placed[i] = {0, 0, requests[i].rect.Width(), requests[i].rect.Height()};
            all = allocator.Locate(placed[i]);
        }
        if (!all)
            continue;
        // Copied only now, so that a candidate that fails leaves the requests untouched for the
        // next one.
        for (size_t i = 0; i < requests.size(); ++i)
            requests[i].rect = placed[i];
        *size = *c;
        return true;
    }
    return false;
}

}  // namespace xRender::xBitmap
