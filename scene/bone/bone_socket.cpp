// The socket joint: its cone, joint matrix, solver and motion.
#include "scene/bone/bone_socket.h"

#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/synced_math.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"
#include "scene/bone/internal/bone_file_number.h"
#include "scene/bone/internal/bone_ik_math.h"
#include "scene/bone/internal/bone_settings.h"

namespace xBone {
namespace {

using xInternal::kDegreesPerRadian;
using xInternal::kRadiansPerDegree;

constexpr xDebug::eWhere kUndefinedMode{"ik_socket", 118};

// Multiplies a row vector by the 3x3 part of the matrix; the position plays no part.
Vec3 Row(const float (&r)[3], const Matrix34& m)
{
    return Vec3(r[0] * m.e[0] + r[1] * m.e[3] + r[2] * m.e[6], r[0] * m.e[1] + r[1] * m.e[4] + r[2] * m.e[7],
                r[0] * m.e[2] + r[1] * m.e[5] + r[2] * m.e[8]);
}

}  // namespace

// 0.5235988 radians is 30 degrees; the speed is held in radians and converted only in IK_Speed.
eSocketBone::eSocketBone() { speed_ = 0.5235988f; }

eResource* eSocketBone::NewObject(unsigned long) const { return new eSocketBone; }

void eSocketBone::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!item.IsKey("limits")) {
        eIkBone::LoadIt(item);
        return;
    }
    // Without a number the limits are switched off and limits_ keeps its value. A number that is
    // not finite changes neither the limit nor the flags.
    if (!item.Reader().Test(xIo::xSdl::lexFloat)) {
        State(IS_LIMITS, false);
        return;
    }
    float degrees = 0;
    item >> degrees;
    if (!xInternal::Finite(item, "limits", &degrees, 1))
        return;
    IK_SetLimits(degrees);
    State(IS_FILE_LIMITS, true);
}

// Yaw is the heading of the value in the XZ plane, and pitch its rise out of that plane, negated
// because a positive turn about X lowers Z. The third row then equals the unit value itself: for
// (0, 1, 0) yaw is 0, pitch is -90 degrees and the row comes out as (0, 1, 0).
void eSocketBone::ApplyLocalMatrix(Matrix34& local) const
{
    const Vec3& v = value_;
    const float yaw = xMath::Atan2(v.x, v.z);
    const float cy = xMath::Cos(yaw), sy = xMath::Sin(yaw);
    const float pitch = -xMath::Atan2(v.y, cy * v.z + sy * v.x);
    const float cp = xMath::Cos(pitch), sp = xMath::Sin(pitch);
    // The rows of the turn about X by pitch, each then turned about Y by yaw.
    const float x[3] = {cy, 0, -sy};
    const float y[3] = {sy * sp, cp, cy * sp};
    const float z[3] = {sy * cp, -sp, cy * cp};
    // All three products are taken before any row is written, since each of them reads the whole
    // old matrix.
    const Vec3 rx = Row(x, local), ry = Row(y, local), rz = Row(z, local);
    local.AxisX() = rx;
    local.AxisY() = ry;
    local.AxisZ() = rz;
}

float eSocketBone::IK_Speed() const { return speed_ * kDegreesPerRadian; }

void eSocketBone::IK_Speed(float degrees) { StoreSpeed(degrees * kRadiansPerDegree); }

float eSocketBone::IK_SolutionTime() const
{
    // Clamped in a copy, so asking for the time does not alter the stored value.
    eSocketValue stored = stored_;
    IK_Clamp(stored);
    return xInternal::AngleBetween(value_, stored) / speed_;
}

float eSocketBone::IK_Time() const
{
    // Equal directions give exactly zero, without going through the angle and its rounding.
    // IK_MoveTo relies on this by assigning the target itself on the last step.
    if (value_.x == target_.x && value_.y == target_.y && value_.z == target_.z)
        return 0;
    return xInternal::AngleBetween(value_, target_) / speed_;
}

float eSocketBone::IK_GetLimits() const { return limits_ * kDegreesPerRadian; }

// Sets the cone only; the current value and the target are not moved here, and the new limit takes
// effect when IK_Clamp next runs.
void eSocketBone::IK_SetLimits(const float& degrees)
{
    limits_ = degrees * kRadiansPerDegree;
    State(IS_LIMITS, true);
}

void eSocketBone::IK_Clamp(eSocketValue& value) const
{
    value = xInternal::UnitOrK(value);
    // For a unit direction z is the cosine of its angle from rest, so a z of at least cos(limit)
    // lies inside the cone. With a limit of 60 degrees, c is 0.5 and across 0.866: (0.6, 0, -0.8)
    // is scaled to (0.866, 0, 0.5).
    const float c = xMath::Cos(limits_);
    if (value.z >= c)
        return;
    // The fmax keeps rounding from putting a negative number under the root.
    const float across = std::sqrt(std::fmax(0.0f, 1.0f - c * c));
    const float xy2 = value.x * value.x + value.y * value.y;
    // Straight away from (0, 0, 1) there is no heading to keep: take +X.
    if (!(xy2 > 1e-30f)) {
        value = eSocketValue(across, 0, c);
        return;
    }
    const float k = across / std::sqrt(xy2);
    value = eSocketValue(value.x * k, value.y * k, c);
}

void eSocketBone::IK_Solve(eSocketValue& solution, const Matrix34& frameInverse, const Matrix34& chain,
                           const xIk::eGoal& goal)
{
    // The current value is the answer whenever no solution is found, as for an aim out of reach or
    // an unknown kind. The result is not clamped here.
    solution = value_;
    switch (goal.kind) {
    case xIk::eGoal::GK_DIRECTION:
        solution = xInternal::KSocketTurn(chain.AxisX(), xInternal::Turned(goal.vector, frameInverse));
        return;
    case xIk::eGoal::GK_POINT:
        // Both points are reduced to directions from the joint, because a turn cannot change their
        // distance from it.
        solution = xInternal::KCarried(xInternal::UnitOrK(chain.Position()),
                                       xInternal::UnitOrK(frameInverse.Xform(goal.vector)));
        return;
    case xIk::eGoal::GK_AIM: {
        const Vec3 g = frameInverse.Xform(goal.vector);
        const Vec3& d = chain.AxisX();
        const Vec3& o = chain.Position();
        float t = 0;
        // Turning keeps distances from the joint, so the point of the aiming line that can land on
        // the goal lies as far out as the goal does. With o (0, 1, 0), d along X and the goal at
        // distance 2, t is 1.732 for the forward crossing. With o (0, 3, 0) the line misses the
        // sphere and the value stays.
        if (!xInternal::LineMeetsSphere(o, d, g.Norm(), t))
            return;
        const Vec3 p(o.x + t * d.x, o.y + t * d.y, o.z + t * d.z);
        solution = xInternal::KSocketTurn(p, g);
        return;
    }
    default:
        xDebug::Error(kUndefinedMode, "undefined IK mode");
    }
}

void eSocketBone::IK_MoveTo(const eSocketValue& target)
{
    eSocketValue clamped = target;
    IK_Clamp(clamped);
    // The clamped target is kept, not the one asked for, so IK_Time measures to a direction the
    // joint can reach.
    target_ = clamped;
    const float step = speed_ * eQuantImpl::delta;
    // Less than one step away the value lands exactly on the target instead of turning past it.
    if (xInternal::AngleBetween(value_, target_) < step) {
        Assign(target_);
        return;
    }
    Vec3 axis;
    axis.SetCross(value_, target_);
    axis = xInternal::UnitOrK(axis);
    Assign(xInternal::TurnAbout(value_, axis, step));
}

uint32_t eSocketBone::RIX_Handle()
{
    const uint32_t changes = eIkBone::RIX_Handle();
    if (ExternalParams().Flag(EP_STATE)) {
        Vec2 xy(value_.x, value_.y);
        if (xRix::ServeCopy("value", xy)) {
            // Only x and y are exposed, so z is rebuilt as the positive root: (0.6, 0) gives z
            // 0.8. A pair of length 1 or more is not assigned, but the motion is stopped all the
            // same.
            const float r2 = xy.x * xy.x + xy.y * xy.y;
            if (r2 < 1)
                Assign(eSocketValue(xy.x, xy.y, std::sqrt(1 - r2)));
            IK_Stop();
        }
    }
    return changes;
}

string eSocketBone::GetDump() const
{
    string dump = eIkBone::GetDump();
    if (xInternal::bonesIk)
        dump += format("{%1% - %2%}") % (xInternal::AngleBetween(value_, Vec3(0, 0, 1)) * kDegreesPerRadian) %
                (limits_ * kDegreesPerRadian);
    return dump;
}

}  // namespace xBone
