// The rotation quaternion: products, conversions and interpolation.
#include <cmath>

#include "geometry/internal/float4.h"
#include "geometry/internal/guard.h"
#include "geometry/matrix33.h"
#include "geometry/quaternion.h"
#include "geometry/synced_math.h"

using namespace xGeometry::xInternal;

namespace {

constexpr float EQUAL_EPSILON = 1e-5f;
constexpr float SLERP_LINEAR = 0.95f;

// The angle and the two sines of a slerp, in double with only additions,
// multiplications and one square root: the same bits on every processor, as
// the synced functions give, at a fraction of their cost, and more than ten
// times closer to the true values than a float can tell. The polynomials
// are taken in powers of squares (Estrin's order): the chains are short.
//
// acos d = √(1 − d)·P(u), u = (d − 0.475)/0.475, for d in [0, 0.95]: P is a
// polynomial of degree 8 fitted at Chebyshev points, within 2e-9 of the
// relative value.
constexpr double kArcOfCosine[] = {
    1.4847896292298632,     -0.07327859715403055,   0.010251540204004405,   -0.001928113946401444,
    0.00041761592737366016, -9.729774027107397e-05, 2.4055462010252883e-05, -7.4454423788949954e-06,
    2.0291142121209305e-06,
};
constexpr double kArcScale = 1 / 0.475;

double ArcOfCosine(double d)
{
    const double* c = kArcOfCosine;
    const double u = d * kArcScale - 1;
    const double u2 = u * u, u4 = u2 * u2;
    const double low = (c[0] + c[1] * u) + (c[2] + c[3] * u) * u2;
    const double high = (c[4] + c[5] * u) + (c[6] + c[7] * u) * u2;
    return std::sqrt(1 - d) * ((low + high * u4) + c[8] * (u4 * u4));
}

// sin x = x·(1 − x²/3! + x⁴/5! − …) to x¹³ for |x| ≤ π/2, where the first
// term left out is below 7e-10; both lanes at once.
eDouble2 SinWithinQuarterTurn(eDouble2 x)
{
    constexpr double c[] = {1, -1.0 / 6, 1.0 / 120, -1.0 / 5040, 1.0 / 362880, -1.0 / 39916800, 1.0 / 6227020800};
    const eDouble2 z = x * x;
    const eDouble2 z2 = z * z;
    const eDouble2 low = (c[0] + c[1] * z) + (c[2] + c[3] * z) * z2;
    const eDouble2 high = (c[4] + c[5] * z) + c[6] * z2;
    return (low + high * (z2 * z2)) * x;
}

}  // namespace

const Quaternion Quaternion::ID(1, 0, 0, 0);

Quaternion& Quaternion::Set(float nw, float nx, float ny, float nz)
{
    w = nw;
    x = nx;
    y = ny;
    z = nz;
    return *this;
}

Quaternion& Quaternion::Set(float angle, const Vec3& axis, int normalize)
{
    Vec3 u = axis;
    if (normalize) {
        if (u.Norm2() > SQUARED_LENGTH_EPSILON)
            u.Unify(1);
        else
            u = Vec3::K;
    }
    const float s = xMath::Sin(angle / 2);
    return Set(xMath::Cos(angle / 2), s * u.x, s * u.y, s * u.z);
}

Quaternion& Quaternion::Set(const Vec3& from, const Vec3& to)
{
    const float c = Clamp(from.x * to.x + from.y * to.y + from.z * to.z, -1, 1);
    Vec3 axis;
    axis.SetCross(from, to);
    return Set(xMath::Acos(c), axis, 1);
}

Quaternion& Quaternion::Set(const Matrix33& m)
{
    const float* e = m.e;
    const float t = e[0] + e[4] + e[8];
    if (t >= 0) {
        const float s = std::sqrt(t + 1), h = 0.5f / s;
        return Set(-0.5f * s, (e[7] - e[5]) * h, (e[2] - e[6]) * h, (e[3] - e[1]) * h);
    }
    int i = 0;
    if (e[0] < e[4])
        i = 1;
    if (e[4 * i] < e[8])
        i = 2;
    if (i == 0) {
        const float s = std::sqrt(e[0] - (e[4] + e[8]) + 1), h = 0.5f / s;
        return Set(-(e[7] - e[5]) * h, 0.5f * s, (e[3] + e[1]) * h, (e[6] + e[2]) * h);
    }
    if (i == 1) {
        const float s = std::sqrt(e[4] - (e[0] + e[8]) + 1), h = 0.5f / s;
        return Set(-(e[2] - e[6]) * h, (e[3] + e[1]) * h, 0.5f * s, (e[7] + e[5]) * h);
    }
    const float s = std::sqrt(e[8] - (e[4] + e[0]) + 1), h = 0.5f / s;
    return Set(-(e[3] - e[1]) * h, (e[6] + e[2]) * h, (e[7] + e[5]) * h, 0.5f * s);
}

Quaternion& Quaternion::Mult(const Quaternion& a, const Quaternion& b)
{
    return Set(a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
               a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w);
}

Quaternion& Quaternion::Premult(const Quaternion& q) { return Mult(q, *this); }
Quaternion& Quaternion::Postmult(const Quaternion& q) { return Mult(*this, q); }
Quaternion& Quaternion::operator%=(const Quaternion& q) { return Postmult(q); }

Quaternion Quaternion::operator%(const Quaternion& q) const
{
    Quaternion r;
    return r.Mult(*this, q);
}

Quaternion& Quaternion::operator+=(const Quaternion& q) { return Set(w + q.w, x + q.x, y + q.y, z + q.z); }
Quaternion& Quaternion::operator-=(const Quaternion& q) { return Set(w - q.w, x - q.x, y - q.y, z - q.z); }
Quaternion Quaternion::operator+(const Quaternion& q) const { return Quaternion(*this) += q; }
Quaternion Quaternion::operator-(const Quaternion& q) const { return Quaternion(*this) -= q; }
Quaternion& Quaternion::Scale(float k) { return Set(w * k, x * k, y * k, z * k); }
Quaternion& Quaternion::operator*=(float k) { return Scale(k); }
Quaternion Quaternion::operator*(float k) const { return Quaternion(*this).Scale(k); }

Quaternion& Quaternion::operator/=(float k)
{
    if (!UsableDivisor(k))
        return *this;
    return Scale(1 / k);
}

Quaternion Quaternion::operator/(float k) const { return Quaternion(*this) /= k; }
float Quaternion::Dot(const Quaternion& q) const { return w * q.w + x * q.x + y * q.y + z * q.z; }

Quaternion& Quaternion::Normalize(const Quaternion& q)
{
    const float sq = q.Dot(q);
    if (!(sq > SQUARED_LENGTH_EPSILON))
        return *this = ID;
    const float k = 1 / std::sqrt(sq);
    return Set(q.w * k, q.x * k, q.y * k, q.z * k);
}

Quaternion& Quaternion::Normalize() { return Normalize(*this); }
Quaternion& Quaternion::Invert() { return Invert(*this); }
Quaternion& Quaternion::Invert(const Quaternion& q) { return Set(-q.w, q.x, q.y, q.z); }

Vec3 Quaternion::Axis() const
{
    Vec3 axis(x, y, z);
    if (!(axis.Norm2() > SQUARED_LENGTH_EPSILON))
        return Vec3::K;
    axis.Unify(1);
    return axis;
}

float Quaternion::Angle() const { return 2 * xMath::Acos(Clamp(w, -1, 1)); }

void Quaternion::Xform(const Vec3& v, Vec3& out) const { out.SetXform(Matrix33().SetQuaternion(*this), v); }

void Quaternion::Xform(Vec3& v) const { Xform(Vec3(v), v); }

void Quaternion::InvXform(const Vec3& v, Vec3& out) const { Quaternion(-w, x, y, z).Xform(v, out); }

void Quaternion::InvXform(Vec3& v) const { InvXform(Vec3(v), v); }

Quaternion& Quaternion::Deriv(const Quaternion& q, const Vec3& o)
{
    return Set(-0.5f * (q.x * o.x + q.y * o.y + q.z * o.z), 0.5f * (q.w * o.x - q.z * o.y + q.y * o.z),
               0.5f * (q.w * o.y + q.z * o.x - q.x * o.z), 0.5f * (q.x * o.y - q.y * o.x + q.w * o.z));
}

Quaternion& Quaternion::Slerp(Quaternion a, Quaternion b, float t)
{
    eFloat4 va = Join4({a.w, a.x}, {a.y, a.z});
    const eFloat4 vb = Join4({b.w, b.x}, {b.y, b.z});
    float d = Sum4(va * vb);
    if (d < 0) {
        va = -va;
        d = -d;
    }
    float wa = 1 - t, wb = t;
    if (!(d > SLERP_LINEAR)) {
        // The whole angle between the two on the 4D sphere (d is in
        // [0, 0.95] here, or NaN). Both weights leave out their common
        // divisor sin(angle), at least 0.31, which the normalisation below
        // would cancel. Between the two ends both parts of the angle lie
        // within a quarter turn; beyond them the synced sine takes any.
        if (t >= 0 && t <= 1) {
            const double angle = ArcOfCosine(d);
            const eDouble2 w = SinWithinQuarterTurn(eDouble2{1 - double(t), double(t)} * angle);
            wa = static_cast<float>(w[0]);
            wb = static_cast<float>(w[1]);
        } else {
            const float angle = xMath::Acos(d);
            wa = xMath::Sin((1 - t) * angle);
            wb = xMath::Sin(t * angle);
        }
    }
    // Normalised in place, with the guard of Normalize.
    const eFloat4 r = va * wa + vb * wb;
    const float sq = Sum4(r * r);
    if (!(sq > SQUARED_LENGTH_EPSILON)) [[unlikely]]
        return *this = ID;
    Store4(&w, r / std::sqrt(sq));
    return *this;
}

bool Quaternion::operator==(const Quaternion& q) const
{
    return std::fabs(w - q.w) <= EQUAL_EPSILON && std::fabs(x - q.x) <= EQUAL_EPSILON &&
           std::fabs(y - q.y) <= EQUAL_EPSILON && std::fabs(z - q.z) <= EQUAL_EPSILON;
}

bool Quaternion::operator!=(const Quaternion& q) const { return !(*this == q); }
