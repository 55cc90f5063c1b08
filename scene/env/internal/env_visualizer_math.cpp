// The weather's arithmetic: own random sequence, target, sway, view entry
// and carry.
#include "scene/env/internal/env_visualizer_math.h"

#include <algorithm>
#include <cmath>

namespace xScene::xEnvironment::xInternal {

eOwnRandom::eOwnRandom(uint32_t& seed) : seed_(seed), previous_(xRnd::randomizer)
{
    own_.state = seed;
    xRnd::randomizer = &own_;
}

eOwnRandom::~eOwnRandom()
{
    seed_ = own_.state;
    xRnd::randomizer = previous_;
}

float UnitDraw() { return float(xRnd::randomizer->Next()) * (1.0f / 16777216.0f); }

int TargetCount(const xGeometry::eBox3& box, float density, int limit)
{
    // Worked out in floating point and bounded before the truncation, so
    // that no density or region turns into an integer it cannot be.
    const float wanted = (box.max.x - box.min.x) * (box.max.y - box.min.y) * density * 0.02f;
    if (!(wanted > 0))
        return 0;
    return wanted >= float(limit) ? limit : int(wanted);
}

Vec3 Sway(uint32_t quantTime, bool snow)
{
    const float amplitude = snow ? 0.2f : 0.06f;
    const float t = float(quantTime) * 0.001f / 6;
    return Vec3(std::sin(0.47f * t + 0.62831855f) * amplitude, std::cos(0.69f * t) * amplitude, 0);
}

bool EnterView(const xGeometry::eFrustum& view, const Vec3& from, const Vec3& to, Vec3* at)
{
    const Vec3 d = to - from;
    float enter = 0, leave = 1;
    for (const auto& plane : view.planes) {
        const float start = plane.Distance(from);
        const float along = plane.normal.x * d.x + plane.normal.y * d.y + plane.normal.z * d.z;
        if (along == 0) {
            if (start > 0)
                return false;  // parallel and outside
            continue;
        }
        const float t = -start / along;
        if (along < 0)
            enter = std::max(enter, t);  // going in through this plane
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    *at = from;
    at->DisplaceU(d, enter);
    return true;
}

Vec3 CarryWithView(const Vec3& position, const Matrix44& previousView, const Matrix44& currentUnxform)
{
    return currentUnxform.Xform(previousView.Xform(position));
}

}  // namespace xScene::xEnvironment::xInternal
