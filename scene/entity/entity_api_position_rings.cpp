// The square rings that the free-position search walks around its start.
#include "scene/entity/internal/entity_free_rings.h"

namespace xEntity::xInternal {

// Walks outward ring by ring and stops at the first point that passes, so found holds that point
// or, on failure, the last one tested. The start itself is left to the caller.
bool SearchRings(const Vec2& start, float step, const std::function<bool(const Vec2&)>& free, Vec2& found)
{
    const auto test = [&](float x, float y) {
        found = Vec2(x, y);
        return free(found);
    };
    float left = start.x;
    float bottom = start.y;
    for (int ring = 0, k = 1; ring < kFreeRings; ++ring, k += 2) {
        left -= step;
        // k + 1 is the ring's width in steps: in the second ring k is 3, so a start x of 10 and a
        // step of 2 give left 6 and right 14.
        const float right = left + static_cast<float>(k + 1) * step;
        for (int j = 0; j < k; ++j) {
            const float y = start.y + static_cast<float>(j) * step;
            if (test(left, y) || test(right, y))
                return true;
        }
        bottom -= step;
        const float top = bottom + static_cast<float>(k + 1) * step;
        for (int i = 0; i <= k + 1; ++i) {
            const float x = left + static_cast<float>(i) * step;
            if (test(x, bottom) || test(x, top))
                return true;
        }
    }
    return false;
}

}  // namespace xEntity::xInternal
