// The tangent solver of the vehicle builders.
#include <cmath>
#include <utility>

#include "scene/pp/internal/pp_tangents.h"

namespace xPather::xInternal {
namespace {

constexpr float kZero = 0.00001f;

}  // namespace

bool Tangents(const Vec2& d, float k, Vec2& first, Vec2& second)
{
    if (std::fabs(d.x) <= kZero && std::fabs(d.y) <= kZero)
        return false;
    // Solve for u, the coordinate along the smaller difference du; the other
    // follows from n · d = k.
    const bool alongX = std::fabs(d.x) <= std::fabs(d.y);
    const float du = alongX ? d.x : d.y, dv = alongX ? d.y : d.x;
    const float a = du * du + dv * dv, b = -2 * k * du, c = k * k - dv * dv;
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0)
        return false;
    const float root = std::sqrt(discriminant);
    const float u0 = (-b - root) / (2 * a), u1 = (-b + root) / (2 * a);
    const float v0 = (k - u0 * du) / dv, v1 = (k - u1 * du) / dv;
    first = alongX ? Vec2(u0, v0) : Vec2(v0, u0);
    second = alongX ? Vec2(u1, v1) : Vec2(v1, u1);
    return true;
}

}  // namespace xPather::xInternal
