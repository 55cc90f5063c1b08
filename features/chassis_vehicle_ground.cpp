// How a vehicle sits on the land: its tilt and the slope's heading, the
// body placed on a plane fitted under its support points, and the fall
// into physics on a slope too steep.
#include <cmath>

#include "features/chassis_vehicle.h"
#include "features/internal/vehicle_math.h"
#include "geometry/matrix34.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_physics.h"
#include "scene/land/land_integrator.h"
#include "scene/land/land_queries.h"

namespace xEntity {

namespace {

constexpr float kTiny = 0.00001f;
constexpr float kZero = 1e-10f;


}  // namespace

void eChassisVehicle::EvaluateSlope()
{
    if (vehicleFlags_ & VF_DontUseSlope) {
        slope_ = slopeHeading_ = 0;
        return;
    }
    const Vec3& u = Up();
    slope_ = TiltNow();
    Vec3 axis = xVehicle::Cross(Vec3::K, u);
    if (axis.Norm2() <= kZero)
        axis = Vec3::K;
    else
        axis.Unify();
    // u turned by −90° about an axis square to it.
    const Vec3 uphill = -xVehicle::Cross(axis, u);
    // On level ground uphill is nought and so is the cosine, whatever the heading.
    slopeHeading_ = headingAcos_(std::clamp(xVehicle::Dot(Forward(), uphill), -1.0f, 1.0f),
                                 [](float x) { return xMath::Acos(x); });
}

float eChassisVehicle::TiltNow() const
{
    return tilt_(Up().z, [](float z) { return xVehicle::Tilt(Vec3(0, 0, z)); });
}

void eChassisVehicle::SlopeTrig(float& sine, float& cosine) const
{
    sine = slopeSine_(slope_, [](float a) { return xMath::Sin(a); });
    cosine = headingCosine_(slopeHeading_, [](float a) { return xMath::Cos(a); });
}

void eChassisVehicle::GetPlacement(Matrix34& m, const Vec3* pos, const Vec3* dir)
{
    Vec2 direction = Forth();
    if (dir)
        direction = xVehicle::Flat(*dir);
    GetPlacementOn(m, pos ? *pos : Position(), direction);
}

void eChassisVehicle::GetPlacementOn(Matrix34& m, const Vec3& position, Vec2 d) const
{
    const Vec2 at(position.x, position.y);
    const Vec2 left = d.Left();
    // The samples are taken about the position: the plane's height at their
    // origin is the body's height.
    xScene::xLand::eHeightIntegrator fit;
    fit.Reset();
    auto sample = [&](float along, float side, float lift) {
        Vec2 offset(0, 0);
        offset.DisplaceUV(d, along, left, side);
        fit.Integrate(Vec3(offset, xScene::LandAltitude(at + offset) - lift));
    };
    if (supportBones_.size() < 3) {
        for (float along : {supportRear_, 0.0f, supportFront_}) {
            sample(along, supportHalfWidth_, 0);
            sample(along, -supportHalfWidth_, 0);
        }
    } else {
        for (const eSupportBone& support : supportBones_)
            sample(support.point.x, support.point.y, support.point.z);
    }
    Vec3 n = Vec3::K;
    float z = xScene::LandAltitude(at);
    // Samples on one line fit no plane: the body stands level on the land.
    if (fit.EvaluatePlane()) {
        fit.GetNormal(&n);
        z = fit.C();
    }
    Vec3 forward(d, 0);
    if (xVehicle::Cross(n, forward).Norm2() < kTiny)
        forward = std::fabs(n.x) <= std::fabs(n.z) ? Vec3::I : Vec3::K;
    forward.DisplaceU(n, -xVehicle::Dot(n, forward));
    if (forward.Norm2() <= kZero)
        forward = Vec3::K;
    else
        forward.Unify();
    m.AxisX() = forward;
    m.AxisY() = xVehicle::Cross(n, forward);
    m.AxisZ() = n;
    m.Position() = Vec3(at, z);
}

void eChassisVehicle::UpdatePlacement(const Vec2& position, const Vec2& direction)
{
    Vec2 d = direction;
    if (d.Norm2() <= kTiny)
        d = Vec2(1, 0);
    else
        d.Unify();
    Forth(d);
    Matrix34 m;
    // Through the kind's placement: an aircraft places itself in the air.
    const Vec3 at(position, Position().z);
    const Vec3 facing(d, 0);
    GetPlacement(m, &at, &facing);
    Owner()->SetPlacementMatrix(m, PC_ALL, this);
}

bool eChassisVehicle::CheckStartPhysics()
{
    if (!(TiltNow() > fallSlope_))
        return false;
    if (Velocity() == Vec3(0, 0, 0))
        return true;
    return xPhysics::SimulationTry(Owner(), SR_AUTO, "StartPhysicsOnSlope");
}

}  // namespace xEntity
