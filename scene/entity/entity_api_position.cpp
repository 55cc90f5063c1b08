// The free position near a point.
#include "scene/entity/entity_api_position.h"

#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/internal/entity_free_rings.h"
#include "scene/spatial/spatial_extender.h"

namespace xEntity {
namespace {

using eCircle = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;

constexpr float kNoKeepAway = 1e-5f;
// The kinds of areas that take a place.
constexpr uint32_t kOccupying = 1;

eCircle Circle(const Vec2& center, float radius)
{
    eCircle circle;
    circle.center = center;
    circle.radius = radius;
    return circle;
}

// The probe of an entity without a zones extender: a circle of its radius.
class eProbe {
public:
    eProbe(const eEntity& entity, const Vec2& start, float keepAway)
        : radius_(Radius(&entity)), keepAway_(Circle(start, keepAway)), keepsAway_(keepAway > kNoKeepAway)
    {
    }

    float Step() const { return radius_; }

    bool Free(const Vec2& p) const
    {
        const eCircle shape = Circle(p, radius_);
        if (keepsAway_ && xGeometry::Intersecting(shape, keepAway_))
            return false;
        return xSpatial::_IntersectMain(&shape, kOccupying, nullptr).empty();
    }

private:
    float radius_;
    eCircle keepAway_;
    bool keepsAway_;
};

}  // namespace

namespace xInternal {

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

}  // namespace xInternal

bool GetFreePosition(const eEntity* entity, Vec3& position, float, float keepAway)
{
    if (!entity)
        return false;
    const Vec2 start(position.x, position.y);
    const eProbe probe(*entity, start, keepAway);
    if (probe.Free(start))
        return true;
    position.z = 0;
    Vec2 found;
    const bool free = xInternal::SearchRings(start, probe.Step(), [&](const Vec2& p) { return probe.Free(p); }, found);
    position.x = found.x;
    position.y = found.y;
    return free;
}

}  // namespace xEntity
