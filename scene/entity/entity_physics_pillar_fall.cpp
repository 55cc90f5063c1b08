// The pillar's body step (the spin about its long axis taken away, the
// ground contacts near the land, the foot held until it tips) and its fall.
#include <cmath>

#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_custom.h"
#include "scene/entity/entity_ns_value.h"
#include "scene/entity/entity_physics_contact.h"
#include "scene/entity/entity_physics_pillar.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/internal/entity_api_impulse.h"
#include "scene/entity/internal/entity_buffer_pool.h"
#include "scene/entity/internal/entity_physics_vec.h"
#include "scene/land/land_queries.h"

namespace xEntity::xPhysics {
namespace {

using Physics::xInternal::Dot;
using Physics::xInternal::Mul;

// Points less than this above the land touch it.
constexpr float kReach = 1.0f;
constexpr float kFriction = 1.5f;
constexpr float kRestitution = 0.4f;
constexpr int32_t kPillarContacts = 4;
// The up axis's height below which a pillar has tipped over.
constexpr float kTipped = 0.9f;
// The spin of a fall: from 1.5079645 rad/s, and per unit of a 24-bit draw.
constexpr float kFallSpin = 1.5079645f;
constexpr float kFallSpinPerDraw = 7.490141e-8f;

// The gathered points of the steps under way, kept for the next ones.
xEntity::xInternal::eBufferPool<eVolumeContactPoints> gatherings;

}  // namespace

void ePillarSimulator::SimulateBody()
{
    eEntity* owner = Owner();
    eRigidBody* body = Body();
    if (!body)
        return;
    const Matrix33& turn = owner->Orientation();
    const Vec3& w = body->AngularVelocity();
    body->SetAngularVelocity(Mul(turn.AxisX(), Dot(w, turn.AxisX())) + Mul(turn.AxisY(), Dot(w, turn.AxisY())));
    if (!Tipped() && body->Velocity().z > 0)
        body->SetVelocity(Vec3(body->Velocity().x, body->Velocity().y, 0));
    eGroundProbe ground;
    ground.Reset(owner);
    const xEntity::xInternal::eBufferPool<eVolumeContactPoints>::eLease gatheredLease(gatherings);
    eVolumeContactPoints& gathered = *gatheredLease;
    gathered.Update(owner, VA_CONTACT_GROUND);
    if (!gathered.points.empty()) {
        // Points between the ends of the list, so that a long body resting
        // on few points gets some along it.
        std::vector<eVolumeContactPoints::ePoint>& points = gathered.points;
        const size_t n = points.size();
        for (size_t i = 0; i < n / 2; ++i) {
            const Vec3 p = points[i].position;
            const Vec3 q = points[n - 1 - i].position;
            eVolume* volume = points[i].volume;
            const Vec3 m = Mul(p + q, 0.5f);
            points.push_back({m, volume});
            points.push_back({Mul(m + p, 0.5f), volume});
            points.push_back({Mul(m + q, 0.5f), volume});
        }
        const eContactBatch batch(kPillarContacts);
        for (const eVolumeContactPoints::ePoint& point : points) {
            const Vec2 at(point.position.x, point.position.y);
            const Vec3 normal = xScene::LandNormal(at);
            const float above = Dot(point.position - Vec3(at.x, at.y, xScene::LandAltitude(at)), normal);
            if (above - kReach < 0) {
                ground.Add(point.position - Mul(normal, above), normal, point.volume);
                ContactAdd(eContact(body, nullptr, point.position, normal, kReach - above, kFriction, kRestitution));
            }
        }
        batch.Reduce();
    }
    ground.Finish();
    if (Tipped())
        return;
    Matrix34 held = owner->MatrixWorld();
    held.Position().x = start_.x;
    held.Position().y = start_.y;
    owner->SetPlacementMatrix(held, PC_POSITION, nullptr);
    if (owner->Up().z < kTipped) {
        tipped_ = 1;
        fallen_ = 1;
        NS_Custom fallen("fallen", owner);
    }
}

void ePillarSimulator::Fall()
{
    eEntity* owner = Owner();
    float dx = 0, dy = 0;
    Vec3 from(0, 0, 0);
    eNotifyScript::eSearch search{"position", &typeid(Vec3), &from, nullptr};
    if (eNotifyScript::Current().Search(search)) {
        dx = owner->Position().x - from.x;
        dy = owner->Position().y - from.y;
    } else {
        const float rx = xEntity::xInternal::SignedDraw(xRnd::randomizer->Next());
        const float ry = xEntity::xInternal::SignedDraw(xRnd::randomizer->Next());
        const float rz = xEntity::xInternal::SignedDraw(xRnd::randomizer->Next());
        const float length2 = rx * rx + ry * ry + rz * rz;
        if (length2 > 1e-10f) {
            const float length = std::sqrt(length2);
            dx = rx / length;
            dy = ry / length;
        }
    }
    Able(true);
    if (!SimulationTry(owner, SR_FORCED, "FallDown"))
        return;
    const uint32_t draw = xRnd::randomizer->Next();
    const float length2 = dx * dx + dy * dy;
    if (length2 > 1e-5f) {
        const float speed = static_cast<float>(draw) * kFallSpinPerDraw + kFallSpin;
        const float scale = speed / std::sqrt(length2);
        dx *= scale;
        dy *= scale;
    } else {
        dx = 1;
        dy = 0;
    }
    if (eRigidBody* body = Body())
        body->SetAngularVelocity(Vec3(-dy, dx, 0));
}

}  // namespace xEntity::xPhysics
