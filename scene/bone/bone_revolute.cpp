// The revolute joint.
#include "scene/bone/bone_revolute.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "geometry/synced_math.h"
#include "rix/context.h"
#include "rix/menu.h"
#include "rix/serve_copy.h"
#include "rix/serve_param.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_ik_math.h"
#include "scene/bone/internal/bone_settings.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"

namespace xBone {
namespace {

using xInternal::kDegreesPerRadian;
using xInternal::kPi;
using xInternal::kRadiansPerDegree;
using xInternal::kTwoPi;

constexpr xDebug::eWhere kUndefinedMode{"ik_revolute", 131};
// Marks a missing bound; RIX_Handle compares with it exactly, so it must be the very value passed
// to NextNumber as fallback.
constexpr float kNoMin = -1e38f;
constexpr float kNoMax = 1e38f;

// The angle about Z from the X axis, in radians; the z part is ignored, so vectors are compared as
// seen along the joint's axis.
float Heading(const Vec3& v) { return xMath::Atan2(v.y, v.x); }

// The next number of a text, skipping blanks; fallback when there is none.
float NextNumber(const char*& at, const char* end, float fallback)
{
    // std::from_chars does not skip leading blanks itself.
    while (at < end && (*at == ' ' || *at == '\t'))
        ++at;
    float value = fallback;
    const auto [stop, error] = std::from_chars(at, end, value);
    // from_chars also accepts "inf" and "nan", hence the finite test. On failure the cursor stays
    // put, so a bad first word makes the second call fail too.
    if (error != std::errc() || !std::isfinite(value))
        return fallback;
    at = stop;
    return value;
}

}  // namespace

eRevoluteBone::eRevoluteBone()
{
    // Radians per second, equal to 30 degrees.
    speed_ = 0.5235988f;
    ExternalParams().Flag(EP_IK_LIMITS, true);
}

eResource* eRevoluteBone::NewObject(unsigned long) const { return new eRevoluteBone; }

void eRevoluteBone::ApplyLocalMatrix(Matrix34& local) const
{
    // Rotates the rows X and Y within their own plane and leaves Z and the position alone. Both
    // old rows are copied first because each new row needs both. At a quarter turn X becomes the
    // old Y, and Y becomes the old X negated.
    const float c = xMath::Cos(value_);
    const float s = xMath::Sin(value_);
    const Vec3 x = local.AxisX();
    const Vec3 y = local.AxisY();
    local.AxisX().Set(c * x.x + s * y.x, c * x.y + s * y.y, c * x.z + s * y.z);
    local.AxisY().Set(c * y.x - s * x.x, c * y.y - s * x.y, c * y.z - s * x.z);
}

float eRevoluteBone::IK_Speed() const { return speed_ * kDegreesPerRadian; }

void eRevoluteBone::IK_Speed(float degrees) { StoreSpeed(degrees * kRadiansPerDegree); }

eRangeLimits eRevoluteBone::IK_GetLimits() const
{
    return eRangeLimits{limits_.min * kDegreesPerRadian, limits_.max * kDegreesPerRadian};
}

void eRevoluteBone::IK_SetLimits(const eRangeLimits& degrees)
{
    // Sorted after conversion, so {90, -90} is kept as about -1.57 to 1.57 radians.
    const float a = degrees.min * kRadiansPerDegree;
    const float b = degrees.max * kRadiansPerDegree;
    limits_ = eRangeLimits{std::min(a, b), std::max(a, b)};
    State(IS_LIMITS, true);
}

void eRevoluteBone::IK_Normalize(float& angle) const
{
    // fmod keeps the sign and leaves less than one full turn, so a single correction is enough:
    // 270 degrees becomes -90, and -270 becomes 90.
    angle = std::fmod(angle, kTwoPi);
    if (angle > kPi)
        angle -= kTwoPi;
    if (angle < -kPi)
        angle += kTwoPi;
}

void eRevoluteBone::IK_Clamp(float& angle) const
{
    // The limits are compared as plain numbers, so the angle must be brought within half a turn
    // first.
    IK_Normalize(angle);
    if (Has(IS_LIMITS)) {
        if (angle >= limits_.min && angle <= limits_.max)
            return;
        // Distances are measured round the circle, not along the number line. With limits -30 to
        // 90 and an angle of -170, the minimum is 140 degrees away and the maximum 100, so the
        // result is 90. A tie goes to the minimum.
        const float toMin = std::fabs(xInternal::WrapOnce(angle - limits_.min));
        const float toMax = std::fabs(xInternal::WrapOnce(angle - limits_.max));
        angle = toMax < toMin ? limits_.max : limits_.min;
        return;
    }
    // The equivalent angle nearest the current one: the short way round.
    const float d = angle - value_;
    // With the value at 170 degrees and a goal of -170, d is -340 and the result is 190: 20
    // degrees onwards instead of 340 back. The result may therefore lie beyond half a turn, which
    // IK_MoveTo relies on for its direction.
    if (d > kPi)
        angle = value_ + d - kTwoPi;
    else if (d < -kPi)
        angle = value_ + d + kTwoPi;
}

void eRevoluteBone::IK_Solve(float& solution, const Matrix34& frameInverse, const Matrix34& chain,
                             const xIk::eGoal& goal)
{
    // The current value stands as the answer when an aim has no solution or the goal kind is
    // unknown, so the joint then stays where it is.
    solution = value_;
    switch (goal.kind) {
    case xIk::eGoal::GK_DIRECTION:
        // The turn that brings the chain's X axis onto the goal direction, as seen along Z. The
        // difference of two headings can exceed half a turn; IK_Clamp normalizes it.
        solution = Heading(xInternal::Turned(goal.vector, frameInverse)) - Heading(chain.AxisX());
        return;
    case xIk::eGoal::GK_POINT:
        solution = Heading(frameInverse.Xform(goal.vector)) - Heading(chain.Position());
        return;
    case xIk::eGoal::GK_AIM: {
        // Where the end's X axis, turned with the joint, meets the circle
        // through the goal about the joint's axis.
        Vec3 d(chain.AxisX().x, chain.AxisX().y, 0);
        const float d2 = d.x * d.x + d.y * d.y;
        // When the end's X axis runs nearly along the joint's Z axis, it has no usable heading;
        // the fixed X direction avoids dividing by almost zero.
        if (d2 > 1e-5f)
            d *= 1.0f / std::sqrt(d2);
        else
            d = Vec3(1, 0, 0);
        const Vec3 o(chain.Position().x, chain.Position().y, 0);
        const Vec3 g = frameInverse.Xform(goal.vector);
        // Turning the joint keeps every point at its distance from the axis, so the aim line must
        // cross the circle of the goal's radius.
        const float r = std::sqrt(g.x * g.x + g.y * g.y);
        float t = 0;
        if (!xInternal::LineMeetsSphere(o, d, r, t))
            return;
        const Vec3 p(o.x + t * d.x, o.y + t * d.y, 0);
        // Turning the crossing point onto the goal turns the line onto it as well. With the end at
        // (0, 1) looking along X and the goal at (0, 2), the line meets the radius 2 circle at
        // (1.73, 1), heading 30 degrees; the goal's heading is 90, so the joint turns to 60.
        solution = xInternal::WrapOnce(Heading(g) - Heading(p));
        return;
    }
    default:
        xDebug::Error(kUndefinedMode, "undefined IK mode");
    }
}

bool eRevoluteBone::ResetLimitsToDefaults()
{
    const xEntity::eEntity* owner = Owner(this);
    const xEntity::eEntity* prototype = owner ? owner->RawId().Entity() : nullptr;
    eSkeleton* skeleton = prototype ? prototype->Skeleton() : nullptr;
    const auto* same = skeleton ? dynamic_cast<const eRevoluteBone*>(skeleton->Find(Name())) : nullptr;
    // A bone that belongs to the prototype itself finds itself here and has nothing to take over.
    if (!same || same == this)
        return false;
    limits_ = same->limits_;
    // The switch is copied along with the range, so a prototype without limits turns them off here
    // too.
    State(IS_LIMITS, same->Has(IS_LIMITS));
    return true;
}

uint32_t eRevoluteBone::RIX_Handle()
{
    const uint32_t changes = eSingleParameterIkBone::RIX_Handle();
    // The limits are served only for a joint whose file gave a pair of numbers, and only while the
    // external parameter is on.
    if (!Has(IS_FILE_LIMITS) || !ExternalParams().Flag(EP_IK_LIMITS))
        return changes;
    string text;
    if (Has(IS_LIMITS)) {
        const eRangeLimits degrees = IK_GetLimits();
        text = format("%1% %2%") % degrees.min % degrees.max;
    }
    if (xRix::ServeCopy("limits", text)) {
        const char* at = text.data();
        const char* end = at + text.size();
        const float min = NextNumber(at, end, kNoMin);
        const float max = NextNumber(at, end, kNoMax);
        // Both numbers are required: "-30 90" sets a range, while "45" or an empty text turns the
        // limits off.
        if (min == kNoMin || max == kNoMax)
            State(IS_LIMITS, false);
        else
            IK_SetLimits(eRangeLimits{std::min(min, max), std::max(min, max)});
    }
    if (xRix::xMenu::Path().Empty()) {
        switch (xRix::eContext::TakeRequestKind()) {
        case 1:
            xRix::xMenu::AddItem("Reset to defaults", "");
            break;
        case 2:
            if (xRix::xMenu::CommandIndex() == 0 && ResetLimitsToDefaults())
                xRix::xMenu::SetRefresh();
            break;
        default:
            break;
        }
    }
    return changes;
}

string eRevoluteBone::GetDump() const
{
    string dump = eSingleParameterIkBone::GetDump();
    if (xInternal::bonesIk)
        dump += format("{%1% %2% - %3%}") % (value_ * kDegreesPerRadian) % (limits_.min * kDegreesPerRadian) %
                (limits_.max * kDegreesPerRadian);
    return dump;
}

}  // namespace xBone
