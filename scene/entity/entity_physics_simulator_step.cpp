// The rigid-body simulator's steps: the ground and water probes of the
// pre-quant, its ground contacts, and the quant's movement.
#include <algorithm>

#include "loombase/quant.h"
#include "rix/value_text.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_material.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_physics_contact.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/internal/entity_buffer_pool.h"
#include "scene/entity/internal/entity_physics_vec.h"
#include "scene/land/land_queries.h"
#include "scene/land/land_types.h"
#include "scene/scene/scene_clippers.h"
#include "traceable/object.h"

namespace xEntity::xPhysics {
namespace {

using Physics::xInternal::Dot;
using Physics::xInternal::Mul;

// A hit slower than this along the normal is no hit.
constexpr float kHitSpeed = -2.5f;
// More than this share of the points in water makes a body watered.
constexpr float kWateredShare = 0.2f;
// At most this many ground contacts of a body reach the solver.
constexpr int32_t kBodyContacts = 4;

struct eGroundContact {
    eVolume* volume;
    Vec3 position;
    Vec3 normal;
    float depth;
};

// The buffers of the steps under way, kept for the next ones: one
// volume's points while they are gathered, the gathered points, and those
// below the land.
xEntity::xInternal::eBufferPool<std::vector<Vec3>> shapes;
xEntity::xInternal::eBufferPool<eVolumeContactPoints> gatherings;
xEntity::xInternal::eBufferPool<std::vector<eGroundContact>> belows;

// "ground_hit" for the entity, then the land's "entity" at the point.
void TellHit(eEntity* entity, eVolume* volume, const Vec3& point, float speed, bool water)
{
    {
        NS_GroundHit hit(entity);
        hit.volume.data = NSV_volume_data(volume);
        hit.speed.data = speed;
        hit.water.data = water;
    }
    NS_Land_Entity land(xScene::xLand::Entity());
    land.position.data = point;
    land.effector.data = entity;
}

// The material the land type at the point names, else the shared one.
const eMaterial* GroundMaterial(const Vec3& point)
{
    const xScene::xLand::eType type = xScene::xLand::TypeByPos(Vec2(point.x, point.y));
    const xRix::eValue* value = type.ParamII(xScene::xLand::eParamId("material"));
    const char* name = value ? xRix::ValueToString(*value) : nullptr;
    if (!name || !*name)
        return eMaterialTable::Dummy();
    return eMaterials::Get().Get(eTag(name));
}

}  // namespace

void eVolumeContactPoints::Update(const eEntity* entity, int able)
{
    points.clear();
    const eVolumes* volumes = Volumes(entity);
    if (!entity || !volumes)
        return;
    const xEntity::xInternal::eBufferPool<std::vector<Vec3>>::eLease shape(shapes);
    for (eVolume* volume : *volumes) {
        if (!volume->Able(able) || !volume->Box())
            continue;
        shape->clear();
        volume->Box()->GetBoundaryPoints(volume->Transform(), *shape);
        for (const Vec3& point : *shape)
            points.push_back({point, volume});
    }
}

void eGroundProbe::Reset(eEntity* owner)
{
    entity = owner;
    volume = nullptr;
    position = Vec3(0, 0, 0);
    lowest = 1e38f;
    hit = 0;
}

void eGroundProbe::Add(const Vec3& point, const Vec3& normal, eVolume* touching)
{
    hit = 1;
    eRigidBody* body = RigidBody(entity);
    const float speed = body ? Dot(body->GetPointVelocity(point), normal) : 0;
    if (speed < lowest) {
        lowest = speed;
        position = point;
        volume = touching;
    }
}

void eGroundProbe::Finish()
{
    if (lowest < kHitSpeed)
        TellHit(entity, volume, position, -lowest, false);
    if (auto* simulator = dynamic_cast<eSimulatorRigidBody*>(Simulator(entity)))
        simulator->Grounded(hit != 0);
}

void eSimulatorRigidBody::SimulateBody()
{
    eEntity* owner = Owner();
    if (!body_)
        return;
    const xEntity::xInternal::eBufferPool<eVolumeContactPoints>::eLease gatheredLease(gatherings);
    eVolumeContactPoints& gathered = *gatheredLease;
    gathered.Update(owner, VA_CONTACT_GROUND);
    eGroundProbe ground;
    ground.Reset(owner);
    float lowestInWater = 1e38f;
    Vec3 waterPoint(0, 0, 0);
    size_t inWater = 0;
    const xEntity::xInternal::eBufferPool<std::vector<eGroundContact>>::eLease belowLease(belows);
    std::vector<eGroundContact>& contacts = *belowLease;
    contacts.clear();
    for (const eVolumeContactPoints::ePoint& p : gathered.points) {
        if (xScene::xLand::Water(p.position)) {
            ++inWater;
            const float sinking = body_->GetPointVelocity(p.position).z;
            if (sinking < lowestInWater) {
                lowestInWater = sinking;
                waterPoint = p.position;
            }
        }
        const Vec2 at(p.position.x, p.position.y);
        const Vec3 normal = xScene::LandNormal(at);
        const float above = Dot(p.position - Vec3(at.x, at.y, xScene::LandAltitude(at)), normal);
        if (above < 0) {
            ground.Add(p.position - Mul(normal, above), normal, p.volume);
            contacts.push_back({p.volume, p.position, normal, -above});
        }
    }
    const bool due = SplashDue();
    const bool watered = static_cast<float>(gathered.points.size()) * kWateredShare < static_cast<float>(inWater);
    const bool changed = watered != Watered();
    Watered(watered);
    if (lowestInWater < kHitSpeed && (changed || (!Watered() && due)))
        TellHit(owner, nullptr, waterPoint, -lowestInWater, true);
    ground.Finish();
    if (contacts.empty() || !body_)
        return;
    const eContactBatch batch(kBodyContacts);
    for (const eGroundContact& contact : contacts)
        if (contact.volume->Able(VA_CONTACT_GROUND))
            OnContact(contact.position, contact.normal, contact.depth, GroundMaterial(contact.position),
                      contact.volume->Material());
    batch.Reduce();
}

void eSimulatorRigidBody::SimulateMovement()
{
    eEntity* owner = Owner();
    if (!body_)
        return;
    body_->Integrate(eQuantImpl::delta);
    Matrix34 placed;
    body_->GetWorld(placed);
    // The clipper moves a position outside the world inside.
    if (xScene::Clipper(owner).Clipped(placed.Position(), Radius(owner)))
        SetWorld(placed);
    owner->SetPlacementMatrix(placed, PC_ALL, this);
    if (body_->IsStable())
        SimulationEnd(owner);
}

}  // namespace xEntity::xPhysics
