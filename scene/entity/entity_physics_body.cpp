// The rigid body's set-up, its derived data and the setters of its state.
#include "scene/entity/entity_physics_body.h"

#include <cmath>
#include <cstring>

#include "geometry/matrix44.h"
#include "scene/entity/internal/entity_physics_vec.h"

namespace Physics {
namespace {

// The rotation matrix of a unit quaternion, for column vectors.
Mat3 RotationOf(const Quaternion& q)
{
    // Needs a unit quaternion, since any other length distorts the matrix. Each column is a body
    // axis in world axes: a quarter turn about z (w = z = 0.7071) gives the first column (0, 1,
    // 0), so body x points along world y.
    const float w = q.w, x = q.x, y = q.y, z = q.z;
    return Mat3{{{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
                 {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
                 {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}}};
}

Quaternion Normalised(const Quaternion& q)
{
    const float n2 = q.w * q.w + q.x * q.x + q.y * q.y + q.z * q.z;
    // A zero quaternion has no direction to scale, so it becomes the identity instead of a
    // division by zero.
    if (n2 == 0)
        return Quaternion(1, 0, 0, 0);
    // Division by a norm of exactly 1 changes no bit.
    if (n2 == 1)
        return q;
    const float n = std::sqrt(n2);
    return Quaternion(q.w / n, q.x / n, q.y / n, q.z / n);
}

// Compares bytes rather than values: 0 and -0 count as different, while a NaN equals one with the
// same bits.
template <class T>
bool SameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

CRigidBody::CRigidBody()
    : gravity_(0, 0, 0), position_(0, 0, 0), orientation_(1, 0, 0, 0), velocity_(0, 0, 0),
      angularVelocity_(0, 0, 0), acceleration_(0, 0, 0), angularAcceleration_(0, 0, 0), mass_(1),
      inertia_(1, 1, 1), stepForce_(0, 0, 0), stepTorque_(0, 0, 0), worldForce_(0, 0, 0), worldTorque_(0, 0, 0),
      bodyForce_(0, 0, 0), bodyTorque_(0, 0, 0), impulse_(0, 0, 0), angularImpulse_(0, 0, 0)
{
    // refreshed_ is still false here, so this computes every matrix and a new body starts with
    // valid derived data and a clear dirty flag.
    Refresh();
}

CRigidBody::~CRigidBody() = default;

void CRigidBody::Report(const char*) {}
void CRigidBody::Hook(int32_t) {}

bool CRigidBody::Setup(const Vec3& gravity, const Vec3& inertia, float mass)
{
    const float i0 = inertia.x, i1 = inertia.y, i2 = inertia.z;
    // Written so that a moment that is no number is refused as well.
    if (!(i0 >= 0 && i1 >= 0 && i2 >= 0)) {
        Report("TOI_body cannot be negative.");
        return false;
    }
    // Equality passes: (1, 2, 3) is accepted because 1 + 2 is not less than 3, while (1, 1, 3) is
    // refused.
    if (i0 + i1 < i2 || i1 + i2 < i0 || i0 + i2 < i1) {
        Report("TOI_body does not follow the triangle rule: TOI_body[0]+TOI_body[1]>TOI_body[2] (and cyclically)");
        return false;
    }
    // A massless or infinite body would give velocities of no number.
    if (!(mass > 0) || !std::isfinite(mass)) {
        Report("mass must be positive and finite.");
        return false;
    }
    // Only gravity, moments and mass are replaced; motion, forces and pending impulses stay as
    // they were.
    gravity_ = gravity;
    inertia_ = inertia;
    mass_ = mass;
    dirty_ = 1;
    Refresh();
    return true;
}

float CRigidBody::InverseMoment(int i) const
{
    // Reads the vector as three consecutive floats, so i must be 0, 1 or 2.
    const float moment = (&inertia_.x)[i];
    return moment > 0 ? 1 / moment : 0;
}

void CRigidBody::Refresh()
{
    orientation_ = Normalised(orientation_);
    // Position, velocity and mass have no part in the derived matrices, so a body that only moved,
    // without turning, gets its dirty flag cleared here at little cost.
    if (refreshed_ && SameBits(orientation_, refreshedOrientation_) && SameBits(inertia_, refreshedInertia_)) {
        dirty_ = 0;
        return;
    }
    refreshedOrientation_ = orientation_;
    refreshedInertia_ = inertia_;
    refreshed_ = true;
    rotation_ = RotationOf(orientation_);
    const float(&r)[3][3] = rotation_.m;
    const float moments[3] = {inertia_.x, inertia_.y, inertia_.z};
    // World inertia is R·diag(moments)·Rᵀ, which is symmetric: six entries are computed and
    // mirrored into nine.
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) {
            const float e = r[i][0] * moments[0] * r[j][0] + r[i][1] * moments[1] * r[j][1] +
                            r[i][2] * moments[2] * r[j][2];
            worldInertia_.m[i][j] = worldInertia_.m[j][i] = e;
        }
    const float(&w)[3][3] = worldInertia_.m;
    // Cofactors of the first row, used both for the determinant and as the first column of the
    // inverse.
    const float c00 = w[1][1] * w[2][2] - w[1][2] * w[2][1];
    const float c01 = w[1][2] * w[2][0] - w[1][0] * w[2][2];
    const float c02 = w[1][0] * w[2][1] - w[1][1] * w[2][0];
    const float det = w[0][0] * c00 + w[0][1] * c01 + w[0][2] * c02;
    // The determinant is about the product of the three moments, so it can leave the float range
    // when they do not: moments of 1e13 each would need 1e39, which overflows. Zero, subnormal,
    // infinite and NaN determinants all go to the other branch, which inverts each moment
    // separately.
    if (moments[0] > 0 && moments[1] > 0 && moments[2] > 0 && std::isnormal(det) && std::isfinite(1 / det)) {
        Mat3& inv = inverseWorldInertia_;
        inv.m[0][0] = c00 / det;
        inv.m[1][0] = c01 / det;
        inv.m[2][0] = c02 / det;
        inv.m[0][1] = (w[0][2] * w[2][1] - w[0][1] * w[2][2]) / det;
        inv.m[1][1] = (w[0][0] * w[2][2] - w[0][2] * w[2][0]) / det;
        inv.m[2][1] = (w[0][1] * w[2][0] - w[0][0] * w[2][1]) / det;
        inv.m[0][2] = (w[0][1] * w[1][2] - w[0][2] * w[1][1]) / det;
        inv.m[1][2] = (w[0][2] * w[1][0] - w[0][0] * w[1][2]) / det;
        inv.m[2][2] = (w[0][0] * w[1][1] - w[0][1] * w[1][0]) / det;
    } else {
        // A zero moment: no turning about that axis rather than infinity.
        const float inverse[3] = {InverseMoment(0), InverseMoment(1), InverseMoment(2)};
        // Builds R·diag(inverse)·Rᵀ, the inverse because a rotation's inverse is its transpose.
        // Moments (0, 2, 4) use (0, 0.5, 0.25).
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                inverseWorldInertia_.m[i][j] = r[i][0] * inverse[0] * r[j][0] + r[i][1] * inverse[1] * r[j][1] +
                                               r[i][2] * inverse[2] * r[j][2];
    }
    dirty_ = 0;
}

void CRigidBody::ApplyImpulses()
{
    // With mass 20, an impulse of (0, 0, 40) adds 2 to the upward velocity. The angular part goes
    // through body axes, where the inertia is diagonal, and back; both conversions use rotation_,
    // so it must match the orientation by now. Clearing the sums keeps an impulse from acting
    // twice.
    velocity_ += xInternal::Div(impulse_, mass_);
    const Vec3 body = ToBody(angularImpulse_);
    angularVelocity_ += ToWorld(Vec3(body.x * InverseMoment(0), body.y * InverseMoment(1), body.z * InverseMoment(2)));
    impulse_ = Vec3(0, 0, 0);
    angularImpulse_ = Vec3(0, 0, 0);
}

void CRigidBody::GetState(float s[13]) const
{
    // Accelerations, forces and pending impulses are not part of the state, so restoring it with
    // SetState leaves those of the target body in place.
    const float values[13] = {orientation_.w,     orientation_.x,     orientation_.y,     orientation_.z, position_.x,
                              position_.y,        position_.z,        angularVelocity_.x, angularVelocity_.y,
                              angularVelocity_.z, velocity_.x,        velocity_.y,        velocity_.z};
    for (int i = 0; i < 13; ++i)
        s[i] = values[i];
}

void CRigidBody::SetState(const float s[13])
{
    orientation_ = Normalised(Quaternion(s[0], s[1], s[2], s[3]));
    position_ = Vec3(s[4], s[5], s[6]);
    angularVelocity_ = Vec3(s[7], s[8], s[9]);
    velocity_ = Vec3(s[10], s[11], s[12]);
    // The rotation and inertia matrices still belong to the old orientation until the next
    // Refresh.
    dirty_ = 1;
}

void CRigidBody::GetTransform(Matrix44& t) const
{
    // The indices are swapped because column i of rotation_ is body axis i, which becomes row i
    // here. The matrix is read as last refreshed, without looking at the dirty flag.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            t.e[4 * i + j] = rotation_.m[j][i];
        t.e[4 * i + 3] = 0;
    }
    t.e[12] = position_.x;
    t.e[13] = position_.y;
    t.e[14] = position_.z;
    t.e[15] = 1;
}

void CRigidBody::GetPosition(Vec3& position) const { position = position_; }

void CRigidBody::SetPosition(const Vec3& p)
{
    position_ = p;
    dirty_ = 1;
}

void CRigidBody::AddPosition(const Vec3& d)
{
    position_ += d;
    dirty_ = 1;
}

void CRigidBody::SetOrientation(const Quaternion& q)
{
    orientation_ = Normalised(q);
    dirty_ = 1;
}

void CRigidBody::SetOrientation(const Mat3& rotation)
{
    const float(&r)[3][3] = rotation.m;
    // The trace equals 4w² - 1. Each branch divides by s, four times a component known to be at
    // least 1/2 in size, so the divisor never nears zero for a proper rotation. A half turn about
    // z has diagonal (-1, -1, 1) and trace -1: the last branch gets s = 4, hence z = 1 and w = 0.
    const float trace = r[0][0] + r[1][1] + r[2][2];
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = Quaternion(s / 4, (r[2][1] - r[1][2]) / s, (r[0][2] - r[2][0]) / s, (r[1][0] - r[0][1]) / s);
    } else if (r[0][0] >= r[1][1] && r[0][0] >= r[2][2]) {
        const float s = std::sqrt(1 + r[0][0] - r[1][1] - r[2][2]) * 2;
        q = Quaternion((r[2][1] - r[1][2]) / s, s / 4, (r[0][1] + r[1][0]) / s, (r[0][2] + r[2][0]) / s);
    } else if (r[1][1] >= r[2][2]) {
        const float s = std::sqrt(1 + r[1][1] - r[0][0] - r[2][2]) * 2;
        q = Quaternion((r[0][2] - r[2][0]) / s, (r[0][1] + r[1][0]) / s, s / 4, (r[1][2] + r[2][1]) / s);
    } else {
        const float s = std::sqrt(1 + r[2][2] - r[0][0] - r[1][1]) * 2;
        q = Quaternion((r[1][0] - r[0][1]) / s, (r[0][2] + r[2][0]) / s, (r[1][2] + r[2][1]) / s, s / 4);
    }
    SetOrientation(q);
}

void CRigidBody::RotateLocalX(float angle) { RotateLocal(Vec3(1, 0, 0), angle); }
void CRigidBody::RotateLocalY(float angle) { RotateLocal(Vec3(0, 1, 0), angle); }
void CRigidBody::RotateLocalZ(float angle) { RotateLocal(Vec3(0, 0, 1), angle); }

void CRigidBody::RotateLocal(const Vec3& axis, float angle)
{
    // The axis is taken to world through rotation_, which an earlier turn leaves out of date.
    // Refreshing first makes successive turns each use the axis as already turned.
    if (dirty_)
        Refresh();
    // A turn by the angle is a turn at that angular speed for a second.
    SetOrientation(Rotated(orientation_, ToWorld(axis), angle));
}

}  // namespace Physics
