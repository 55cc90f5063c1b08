// A vehicle's wheels and support points from its skeleton, the support
// rectangle from its track volume, and the wheels spun by driving.
#include <cmath>
#include <string_view>

#include "base/convert.h"
#include "base/debug.h"
#include "base/format.h"
#include "base/text.h"
#include "features/chassis_vehicle.h"
#include "scene/bone/bone_walk.h"
#include "features/internal/vehicle_math.h"
#include "geometry/matrix34.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "traceable/object.h"

namespace xEntity {

namespace {

constexpr xDebug::eWhere kZeroWheelRadius{"chassis_vehicle", 400};
constexpr xDebug::eWhere kBadBoneRadius{"chassis_vehicle", 401};
constexpr float kTiny = 0.00001f;
constexpr float kPi = 3.14159265f;
// The support rectangle keeps this far inside the track's ends.
constexpr float kTrackEndInset = 0.3f;

}  // namespace

float xVehicle::BoneNumber(const xBone::eBone& bone, const char* name, float fallback)
{
    const eParameter* parameter = bone.Param(name);
    if (!parameter)
        return fallback;
    float value = 0;
    _FromString(&value, parameter->value.c_str());
    return value;
}

// The length test comes first, so a name shorter than the prefix fails. Case doesn't matter:
// "Wheel_L1" begins with "wheel".
bool xVehicle::NameBegins(const xBone::eBone& bone, const char* prefix)
{
    const std::string_view text(bone.Name().c_str()), start(prefix);
    return text.size() >= start.size() && EqualNoCase(text.substr(0, start.size()), start);
}

void eChassisVehicle::UpdateBones()
{
    // Without a usable skeleton the earlier wheels, radius and support points stay as they were.
    if (SkeletonDummy())
        return;
    eSkeleton* skeleton = Owner()->Skeleton();
    // Stands in when there is no basis bone. It must be set before the walk, as bones without a
    // radius of their own borrow it.
    wheelRadius_ = kTiny;
    if (const xBone::eBone* basis = skeleton->Find(xBone::basis)) {
        wheelRadius_ = xVehicle::BoneNumber(*basis, "wheelradius", kTiny);
        if (wheelRadius_ == 0)
            xDebug::Error(kZeroWheelRadius, "Wheel radius is zero");
    }
    std::vector<eWheel> wheels;
    xBone::WalkDepthFirst(skeleton, [&](xBone::eBone* bone) {
        auto* wheel = dynamic_cast<xBone::eRevoluteBone*>(bone);
        if (!wheel || !xVehicle::NameBegins(*bone, "wheel"))
            return;
        // The -1 marks a bone that names no radius. It passes the check for nearly zero and is
        // then replaced by the basis radius: with a wheelradius of 0.4, a bone without "radius"
        // gets 0.4, and one that says 0.5 keeps 0.5.
        float radius = xVehicle::BoneNumber(*bone, "radius", -1);
        if (std::fabs(radius) < kTiny)
            xDebug::Error(kBadBoneRadius,
                          format("Invalid bone \"%1%\" radius in entity %2%") % bone->Name().c_str() % Dump(Owner()));
        if (radius < 0)
            radius = wheelRadius_;
        wheels.push_back({wheel, radius});
    });
    wheels_ = std::move(wheels);
    // Comes last because the support points use wheelRadius_ as their fallback too.
    GetSupportBones(supportBones_, skeleton);
}

void eChassisVehicle::GetSupportBones(std::vector<eSupportBone>& out, xBone::eBone* bone) const
{
    out.clear();
    if (!bone)
        return;
    // The points are kept in the root's frame wherever the walk starts, so that GetPlacementOn can
    // lay them out along and across the heading.
    xBone::eBone* root = bone;
    while (root->Parent())
        root = root->Parent();
    Matrix34 toRoot;
    // A root matrix that can't be inverted leaves the points in world coordinates.
    if (!toRoot.SetInverse(root->MatrixWorld()))
        toRoot = Matrix34::ID;
    xBone::WalkDepthFirst(bone, [&](xBone::eBone* each) {
        if (!each->Param("support") && !xVehicle::NameBegins(*each, "support"))
            return;
        Vec3 point = toRoot.Xform(each->Position());
        // Lowers the point from the bone's centre to where it touches the land: a centre at 0.5
        // with a radius of 0.4 gives 0.1.
        point.z -= xVehicle::BoneNumber(*each, "radius", wheelRadius_);
        out.push_back({point});
    });
}

void eChassisVehicle::CalculateSupportSize()
{
    static const eTag trackLeft("trackleft");
    eVolume* volume = Owner() ? VolumeFind(Owner(), trackLeft) : nullptr;
    // This and the other early returns leave the former extents in force.
    if (!volume || !volume->Box())
        return;
    std::vector<Vec3> points;
    volume->Box()->GetBoundaryPoints(volume->Transform(), points);
    if (points.empty())
        return;
    // The box is measured along the body's own axes, so a turned or tilted vehicle gives the same
    // rectangle as a level one.
    Matrix34 toBody;
    if (!toBody.SetInverse(Matrix34(Owner()->Orientation(), Position())))
        return;
    Vec3 low = toBody.Xform(points[0]), high = low;
    for (const Vec3& p : points) {
        const Vec3 q = toBody.Xform(p);
        low = Vec3(std::min(low.x, q.x), std::min(low.y, q.y), std::min(low.z, q.z));
        high = Vec3(std::max(high.x, q.x), std::max(high.y, q.y), std::max(high.z, q.z));
    }
    supportRear_ = low.x + kTrackEndInset;
    supportFront_ = high.x - kTrackEndInset;
    // The middle of one track, with its side dropped: y from 1.0 to 1.4 gives 1.2, and so does
    // -1.4 to -1.0. Placement samples at plus and minus this value.
    supportHalfWidth_ = std::fabs((low.y + high.y) * 0.5f);
}

void eChassisVehicle::MoveWheels(float distance)
{
    for (const eWheel& wheel : wheels_) {
        // Rolling without slip: 1 of distance on a radius of 0.4 turns the wheel by 2.5 radians.
        float angle = wheel.bone->Value() + distance / wheel.radius;
        // Keeps the angle within half a turn either way, so it doesn't grow with the distance
        // driven and lose precision.
        angle = std::remainder(angle, 2 * kPi);
        wheel.bone->Value(angle);
    }
}

void eChassisVehicle::RotateWheels(float a)
{
    const Vec2 at(Position().x, Position().y);
    const Vec2 forward(Forward().x, Forward().y);
    for (const eWheel& wheel : wheels_) {
        const Vec3& p = wheel.bone->Position();
        const Vec2 offset(p.x - at.x, p.y - at.y);
        // The wheel's arc about the body's centre, turned into roll: a turn of 0.1 radians, 2 away
        // from the centre with a radius of 0.4, gives 0.5 radians.
        float step = a * offset.Norm() / wheel.radius;
        // Wheels on opposite sides of the heading roll opposite ways when the body turns on the
        // spot.
        if (xVehicle::Cross(forward, offset) < 0)
            step = -step;
        wheel.bone->Value(std::remainder(wheel.bone->Value() + step, 2 * kPi));
    }
}

}  // namespace xEntity
