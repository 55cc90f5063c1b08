// The 2D vector's constants, its division and its angle functions.
#include "geometry/internal/guard.h"
#include "geometry/synced_math.h"
#include "geometry/vec2.h"

using xGeometry::xInternal::UsableDivisor;

// The constexpr constructor lets these be initialised before dynamic initialisers run, so other
// globals may use them.
const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ID(1, 1);
const Vec2 Vec2::I(1, 0);
const Vec2 Vec2::J(0, 1);
const Vec2 Vec2::_I(-1, 0);
const Vec2 Vec2::_J(0, -1);
const float Vec2::UNIFY_EPSILON = 1e-5f;

Vec2& Vec2::operator/=(float k)
{
    // Checked first, so that a zero or tiny divisor never reaches the reciprocal.
    if (!UsableDivisor(k))
        return *this;
    return Scale(1 / k);
}

Vec2 Vec2::operator/(float k) const
{
    Vec2 result(*this);
    // Shares the check above: an unusable divisor returns an unchanged copy.
    return result /= k;
}

float Vec2::Psi() const { return xMath::Atan2(y, x); }

Vec2& Vec2::SetSpherical(float angle, float r) { return Set(r * xMath::Cos(angle), r * xMath::Sin(angle)); }

Vec2& Vec2::SetSpherical(float angle, float r, const Vec2& origin)
{
    // The angle turns from the X axis towards Y, matching Psi.
    return Set(origin.x + r * xMath::Cos(angle), origin.y + r * xMath::Sin(angle));
}
