// The wind constants of an object.
#include "render/effect/wind.h"

#include <cmath>

#include "loombase/quant.h"

namespace xRender {

namespace {

constexpr float kTwoPi = 6.2831855f;

}  // namespace

Vec4 CalculateWindParameters(const Matrix34& world, bool global)
{
    float phase = 0;
    if (!global) {
        const float dx = 500 - world.e[9], dy = 500 - world.e[10];
        // Objects at different distances from (500, 500) sway out of step: at distance 100 the
        // offset is sin(1), about 0.84 of a turn.
        phase = std::sin(0.01f * std::sqrt(dx * dx + dy * dy));
    }
    Vec3 direction;
    direction.SetUnxform(world.Rotation(), Vec3(0.4f, 0.91f, 0));
    const float k = windAmplitude * (global ? 0.05f : 0.005f);
    // A quant time of 5000 gives 1.25 turns, of which 0.25 is kept, so the angle stays small
    // however long the run.
    const float turns = float(eQuantImpl::current) * 0.001f * 0.25f;
    return Vec4(direction.x * k, direction.y * k, (turns - std::floor(turns) + phase) * kTwoPi, global ? 0.0f : 1.0f);
}

}  // namespace xRender
