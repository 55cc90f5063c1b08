// The circle move: the shared values, the step about the centre and the
// velocity it answers.
#include "game/animation/animation_circle_move.h"

#include <cmath>

#include "base/synced_math.h"
#include "geometry/matrix33.h"
#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/land/land_queries.h"

namespace Game::Animation {
namespace {

// A full turn in radians, at single precision.
constexpr double kTurn = 6.2831854820251465;
// Below this squared step the entity faces up.
constexpr float kStill = 1e-10f;

}  // namespace

// One instance for the whole program, made at the first call; a change through any entity's panel
// shows in all of them.
CircleMove::Shared& CircleMove::Values()
{
    static Shared shared;
    return shared;
}

int CircleMove::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

bool CircleMove::TestCreateAuto(xEntity::eEntity* entity)
{
    return entity && !entity->RawId().Valid() && entity->ExtenderFind("fx") != nullptr;
}

void CircleMove::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET && Owner()) {
        // The movement hangs on this: Quant is called from nowhere but the quant notice.
        NotifyEnable<xEntity::NC_Quant>(true);
    } else if (Notify<xEntity::NC_Quant>()) {
        Quant();
    } else if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_GetVelocity>()) {
        if (Owner()) {
            Vec3 velocity = Owner()->Forward();
            velocity *= Values().speed * eQuantImpl::delta;
            static_cast<xEntity::NC_GetVelocity&>(notify).Value(velocity);
        }
    }
}

// Puts the owner on the next point of the circle and turns it towards that point.
void CircleMove::Quant()
{
    Shared& shared = Values();
    xEntity::eEntity* owner = Owner();
    if (!shared.active || !owner)
        return;
    // Only the step is reduced to less than a turn, not the sum. Each carrier's quant adds its own
    // step to the one angle, so two carriers advance it twice a quant.
    shared.angle += float(std::fmod(double(shared.speed * eQuantImpl::delta), kTurn));
    const float c = xMath::Cos(shared.angle), s = xMath::Sin(shared.angle);
    // The offset is (radius, radius) turned by the angle, so the distance from the centre is the
    // radius times the square root of two: a radius of 5 gives about 7.07, and angle 0 the offset
    // (5, 5).
    Vec3 point(shared.centre.x + shared.radius * (c - s), shared.centre.y + shared.radius * (c + s), 0.0f);
    point.z = xScene::LandAltitude(Vec2(point.x, point.y)) + shared.centre.z;
    // Measured before the owner is moved; afterwards the difference would be zero.
    Vec3 direction = point - owner->Position();
    const float length2 = direction.Norm2();
    // Also keeps a near-zero length out of the division.
    if (length2 > kStill)
        direction /= std::sqrt(length2);
    else
        direction = Vec3::K;
    // Turns the present orientation from its own forward axis to the new direction instead of
    // building one from scratch.
    Matrix33 orientation = owner->Orientation();
    const Vec3 forward = orientation.AxisX();
    orientation.RotateToVector(forward, direction);
    owner->SetPlacementMatrix(Matrix34(orientation, point), this);
}

void CircleMove::RIX_Handle()
{
    Shared& shared = Values();
    if (xRix::SublevelBegin("circle move")) {
        bool on = shared.active;
        // Acts on a real switch only, so that the centre is not taken again while the box merely
        // stays on.
        if ((xRix::Param("do", on) & xRix::eServeChanged) && on != shared.active) {
            shared.active = on;
            if (xEntity::eEntity* owner = Owner()) {
                if (on)
                    shared.centre = owner->Position();
                else
                    owner->SetPlacement(&shared.centre, nullptr);
            }
        }
        xRix::Param("speed", shared.speed);
        xRix::Param("radius", shared.radius);
        xRix::SublevelEnd();
    }
    eExtender::RIX_Handle();
}

}  // namespace Game::Animation
