// The vehicle's quant with its crash driver, the engine and its fuel, and
// the answers that follow from the body's pose.
#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "features/chassis_vehicle.h"
#include "features/internal/vehicle_math.h"
#include "loombase/quant.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_placer.h"

namespace xEntity {

namespace {

constexpr xDebug::eWhere kUnimplemented{"loom/game/features/chassis_vehicle", 40};
// Beyond 70° of tilt the vehicle lies on its side or roof.
constexpr float kUpsideDown = 1.2217305f;

}  // namespace

void eChassisVehicle::OnQuant()
{
    // Physics or a path in progress moves the body itself, so neither the crash driver nor manual
    // driving may act in the same quant.
    if (xPhysics::Simulating(Owner()) || PatherState() != PS_Idle)
        return;
    QuantCrashDriver();
    if (!(crashFlags_ & CF_Driving)) {
        ManualSimulation();
        return;
    }
    // The crash driver's inputs hold for this quant only.
    const uint32_t command = CommandWord();
    CrashDriverQuant();
    ManualSimulation();
    CommandWord(command);
}

void eChassisVehicle::QuantCrashDriver()
{
    if (currentSpeed_ == 0) {
        crashFlags_ &= ~CF_Armed;
        return;
    }
    // The placer is asked about a crew only when the crash is armed. A broken vehicle that still
    // moves crashes without being armed.
    const bool crash = ((crashFlags_ & CF_Armed) && !Placer(Owner())->CrewAvailableAfterRequest(Driver())) || Broken();
    if (!crash) {
        crashFlags_ &= ~CF_Armed;
        return;
    }
    // A crash already under way only gains time; its length and side were drawn once, at the
    // start.
    if (crashFlags_ & CF_Driving) {
        crashElapsed_ += eQuantImpl::delta;
        return;
    }
    const float base = Broken() ? 0.5f : 1.0f;
    const float r1 = xVehicle::Fraction();
    const float r2 = xVehicle::Fraction();
    // From one to two times the base: a draw of 0.5 gives 1.5 for a whole vehicle and 0.75 for a
    // broken one.
    crashDuration_ = base + base * r1;
    crashFlags_ = r2 > 0.5f ? crashFlags_ | CF_SideDrawn : crashFlags_ & ~CF_SideDrawn;
    crashElapsed_ = crashValue_ = 0;
    crashFlags_ = (crashFlags_ & ~(CF_KindOne | CF_KindTwo)) | CF_Driving;
}

// The chassis has no manual driving of its own, so a kind that gets here through OnQuant must
// supply it; otherwise the error is reported.
void eChassisVehicle::ManualSimulation() { xDebug::Error(kUnimplemented, "unimplemented function"); }

void eChassisVehicle::UseEngine()
{
    AddMotion(AS_Engine);
    // The burn depends on the top speed and not the current one, so running the engine at a
    // standstill costs as much as driving.
    if (fuel_.Using())
        fuel_.Remain(fuel_.Remain() - maxSpeed_ * fuel_.Rate() * eQuantImpl::delta);
}

void eChassisVehicle::FuelChanged()
{
    if (Owner())
        NC_EntityChanged(EntityChangeFuel()).Send(Owner());
}

bool eChassisVehicle::Working() const
{
    // An empty bag stops the vehicle only if fuel is in use at all.
    if (fuel_.Using() && fuel_.Remain() <= 0)
        return false;
    return Supported() && eChassis::Working();
}

bool eChassisVehicle::UpsideDown() const { return Owner() && TiltNow() > kUpsideDown; }

// A skeleton without child bones counts as none, and UpdateBones then gathers nothing.
bool eChassisVehicle::SkeletonDummy() const
{
    const eSkeleton* skeleton = Owner() ? Owner()->Skeleton() : nullptr;
    return !skeleton || skeleton->Childs().empty();
}

float eChassisVehicle::SlipKoef() const
{
    // Grip falls with the square of the slope's share of maxSlope_: half of it leaves 0.75, and
    // the full slope or more leaves 0. A maxSlope_ of 0 leaves the full 1.
    const float k = maxSlope_ > 0 ? std::min(slope_, maxSlope_) / maxSlope_ : 0.0f;
    return 1 - k * k;
}

float eChassisVehicle::GravityAcceleration() const
{
    float sine = 0, cosine = 0;
    SlopeTrig(sine, cosine);
    // The pull along the direction of travel: on a 30° slope, facing straight uphill, it is about
    // -4.9, and facing downhill about 4.9. In backward gear the sign turns, as the speed's does.
    return -9.81f * sine * cosine * float(directionSign_);
}

float eChassisVehicle::DistanceByFuel() const
{
    // A bag that burns nothing takes the vehicle anywhere.
    return fuel_.Rate() > 0 ? MaxSpeed() * fuel_.Remain() / fuel_.Rate() : INFINITY;
}

bool eChassisVehicle::ComponentWork(const eTag& name) const
{
    const eComponent* component = Owner() ? ComponentFind(Owner(), name) : nullptr;
    return component && component->State() == CS_WORK;
}

bool eChassisVehicle::SetGearDirection(eGearDirection direction)
{
    if (gearDirection_ == direction)
        return false;
    gearDirection_ = direction;
    // The speed is counted along the gear's direction, so 3 in forward gear becomes -3 in backward
    // gear while the body's motion stays the same. Gear 0 starts the new direction from its lowest
    // ratio.
    currentSpeed_ = -currentSpeed_;
    currentGear_ = 0;
    directionSign_ = direction == GD_Backward ? -1 : 1;
    return true;
}

}  // namespace xEntity
