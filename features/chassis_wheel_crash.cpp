// The wheeled chassis' crash driver: full throttle, then swerving from side
// to side, and with "crashdriverkickass" a throw that turns it over.
#include <cmath>
#include <string_view>

#include "base/text.h"
#include "scene/bone/bone.h"
#include "features/chassis_wheel.h"
#include "features/internal/vehicle_math.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_component.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_body.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/land/land_queries.h"

namespace xEntity {

namespace {

// Drives a crashing vehicle by writing the same command bits that ManualSimulation reads. Throttle
// is held first, and once crashDuration_ has passed, steering bits that swap sides are added.
// Swerving long enough at speed releases the throttle and may start physics, after which Kick
// throws the body with impulses.
constexpr float kTwoPi = 6.2831853f;
constexpr float kQuarterPi = 0.7853982f;
// Swerving this long at speed lets go of the throttle.
constexpr float kReleaseAfter = 0.3f;
// Bits 1 and 2, forward and backward.
constexpr uint32_t kThrottle = 3;
// Bits 4 and 8, which ManualSimulation reads as steering by -1 and +1.
constexpr uint32_t kTurns = 12;

// The first volume of a broken component whose name begins with "wheel".
eVolume* BrokenWheel(const eEntity* entity)
{
    const eVolumes* volumes = Volumes(entity);
    if (!volumes)
        return nullptr;
    for (eVolume* volume : *volumes) {
        const eComponent* component = volume->Component();
        if (!component || component->State() == CS_WORK)
            continue;
        const std::string_view name(component->Name().c_str());
        if (name.size() >= 5 && EqualNoCase(name.substr(0, 5), "wheel"))
            return volume;
    }
    return nullptr;
}

}  // namespace

void eChassisWheel::CrashDriverQuant()
{
    const float d = crashDuration_, e = crashElapsed_;
    // Too slow a vehicle is left alone, its command word included.
    if (!(std::fabs(currentSpeed_) > 0.9f * slow_))
        return;
    if (e == 0)
        NS_Custom("crashDrive", Owner());
    uint32_t word = CommandWord();
    // The throttle follows the present motion so that it never brakes. From twice the duration on,
    // the bits stay as they were found.
    if (e < 2 * d)
        word = (word & ~kThrottle) | (currentSpeed_ >= 0 ? 1u : 2u);
    if (!(e > d)) {
        CommandWord(word);
        return;
    }
    // The root stretches the swings: with a duration of 2, the vehicle steers one way from 2 to
    // 2.5 and the other way until 4. CF_SideDrawn mirrors the sides.
    bool one = xMath::Sin(kTwoPi * std::sqrt((e - d) / d)) < 0;
    if (crashFlags_ & CF_SideDrawn)
        one = !one;
    crashFlags_ = (crashFlags_ & ~(CF_KindOne | CF_KindTwo)) | (one ? CF_KindOne : CF_KindTwo);
    word = (word & ~kTurns) | (one ? 4u : 8u);
    if (std::fabs(currentSpeed_) > normal_) {
        // The count restarts only for an unbroken vehicle that steers little; a broken one counts
        // on however it steers.
        if (!Broken() && std::fabs(steer_) <= 0.5f * turnSpeed_) {
            crashValue_ = 0;
        } else {
            crashValue_ += eQuantImpl::delta;
            if (crashValue_ > kReleaseAfter) {
                word &= ~kThrottle;
                // The throw needs a running simulation, so Kick waits for the try to succeed.
                if ((crashFlags_ & kCrashKickAss) && xPhysics::SimulationTry(Owner(), SR_FORCED, "crash driver"))
                    Kick();
            }
        }
    }
    CommandWord(word);
}

void eChassisWheel::Kick()
{
    const float m = Mass(Owner());
    // Full steering turns the throw by 45 degrees, half by 22.5. The minus sends it to the side
    // opposite the one ManualSimulation yaws to for the same steer_.
    const float a = -(steer_ / turnSpeed_) * kQuarterPi;
    const float c = xMath::Cos(a), s = xMath::Sin(a);
    const Vec2& f = Forth();
    const Vec2 thrown(c * f.x - s * f.y, s * f.x + c * f.y);
    // As large as the vehicle's own momentum.
    const Vec3 impulse(thrown.x * currentSpeed_ * m, thrown.y * currentSpeed_ * m, 0);
    const xPhysics::eRigidBody* body = xPhysics::RigidBody(Owner());
    const Vec3 centre = body ? body->ComPosition() : Position();
    if (!Broken()) {
        // Applied behind and above the centre of mass, the impulse also tips the body over.
        ImpulsiveForce(Owner(), Vec3(centre.x - f.x * 5, centre.y - f.y * 5, centre.z + 5), impulse);
        return;
    }
    ImpulsiveForce(Owner(), centre, impulse);
    if (const eVolume* wheel = BrokenWheel(Owner())) {
        const Vec3 at = wheel->Bone() ? wheel->Bone()->Position() : Position();
        const Vec3 ground(at.x, at.y, xScene::LandAltitude(Vec2(at.x, at.y)));
        // Half the momentum, turned backward at the ground below the broken wheel, makes the
        // vehicle trip there: a speed of 10 and a mass of 2 give -10.
        const float k = -currentSpeed_ * 0.5f * m;
        ImpulsiveForce(Owner(), ground, Vec3(f.x * k, f.y * k, 0));
    }
}

}  // namespace xEntity
