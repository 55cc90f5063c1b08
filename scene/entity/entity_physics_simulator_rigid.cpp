// The rigid-body simulator's life: copies, its notifications and sync, the
// start and end of its body, the medium bits and its ground contacts.
#include "scene/entity/entity_physics_simulator_rigid.h"

#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_extenders.h"
#include "scene/entity/entity_material.h"
#include "scene/entity/entity_material_property.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_physics_contact.h"
#include "scene/entity/entity_zones.h"
#include "scene/scene/scene_syncer.h"

namespace xEntity::xPhysics {
namespace {

// The splash check's period, in quant milliseconds.
constexpr uint32_t kSplashPeriod = 80;
// Damping time constants and gravity in water and out of it.
constexpr float kWaterDamping = 0.2f;
constexpr float kAirDamping = 2.0f;
constexpr float kGravity = -9.81f;

}  // namespace

eSimulatorRigidBody::eSimulatorRigidBody(const eSimulatorRigidBody& other)
    : eSimulator(other), splash_(other.splash_), grounded_(other.grounded_), watered_(other.watered_)
{
}

// The body is not assigned: the target keeps its own, if it has one, and never shares the other's.
eSimulatorRigidBody& eSimulatorRigidBody::operator=(const eSimulatorRigidBody& other)
{
    eSimulator::operator=(other);
    splash_ = other.splash_;
    grounded_ = other.grounded_;
    watered_ = other.watered_;
    return *this;
}

eSimulatorRigidBody::~eSimulatorRigidBody()
{
    // Contacts hold the body by raw pointer, so they must leave the scene's list before the member
    // is destroyed.
    if (body_)
        ContactRemove(body_.get());
}

eSimulatorRigidBody* RigidSimulator(const eEntity* entity)
{
    // Every kind of simulator answers the same fast id, so the lookup alone does not prove that
    // this one is rigid.
    return dynamic_cast<eSimulatorRigidBody*>(Simulator(entity));
}

eRigidBody* RigidBody(eEntity* entity)
{
    eSimulatorRigidBody* simulator = RigidSimulator(entity);
    return simulator ? simulator->Body() : nullptr;
}

void eSimulatorRigidBody::OnNotify(eNotify& notify)
{
    eSimulator::OnNotify(notify);
    if (Notify<NC_SetupRaw>()) {
        // Volumes and obstacles want the zones.
        Owner()->ExtenderCreate("zones");
    } else if (Notify<NC_Spawn>()) {
        if (!Resume())
            return;
        // The able bit is forced on so that the resumed simulation is not refused for lack of it;
        // a link can still refuse it when linked entities are disabled.
        Able(true);
        CreateBody();
        // Copies, not references: the start writes the entity's velocity and a zero spin into this
        // same body before these are put back.
        const Vec3 velocity = body_->Velocity();
        const Vec3 spin = body_->AngularVelocity();
        // The start sets the entity's velocity; the stored ones go on.
        if (SimulationTry(Owner(), SR_FORCED, "simulation_start_on_load") && body_) {
            body_->SetVelocity(velocity);
            body_->SetAngularVelocity(spin);
        }
    } else if (Notify<NC_Placement>(eNF_Disabled)) {
        // Placed from outside: the body follows.
        if (!notify.sender && body_)
            SetWorld(Owner()->MatrixWorld());
    } else if (Notify<NC_GetVelocity>(eNF_Disabled)) {
        if (body_)
            static_cast<NC_GetVelocity&>(notify).Value(body_->Velocity());
    } else if (Notify<NC_Skeleton>(eNF_Disabled)) {
        UpdateBody();
    } else if (Notify<NC_MassChanged>(eNF_Disabled)) {
        UpdateBody();
    } else if (Notify<NC_DebugInfo>(eNF_Disabled)) {
    }
}

void eSimulatorRigidBody::Sync(eSyncer& syncer)
{
    eSimulator::Sync(syncer);
    if (Active() && body_)
        syncer << body_->Velocity() << body_->AngularVelocity() << body_->ComPosition();
}

void eSimulatorRigidBody::Start(bool on, eSimulationReason reason)
{
    // Read before the active bit and the body change, so the body takes over the motion the entity
    // had until now.
    const Vec3 velocity = Velocity(Owner());
    eSimulator::Start(on, reason);
    if (on) {
        // The bit is set in a new simulator, so its first start passes through OnGrounded and
        // switches the ground obstacles off.
        Grounded(false);
        CreateBody();
        body_->SetVelocity(velocity);
        body_->SetAngularVelocity(Vec3(0, 0, 0));
        SetWorld(Owner()->MatrixWorld());
    } else if (body_) {
        // The contacts go first, while the pointer they are matched by is still valid.
        ContactRemove(body_.get());
        body_.reset();
    }
    // These are heard only during a simulation, so an entity at rest does not keep a body up to
    // date.
    for (int code : {NC_DebugInfo::Id(), NC_Placement::Id(), NC_GetVelocity::Id(), NC_Skeleton::Id(),
                     NC_MassChanged::Id()})
        NotifyEnable(code, on);
}

void eSimulatorRigidBody::Grounded(bool on)
{
    // Only a change goes further, so setting the same state each step does not repeat the
    // notification or the obstacle switch.
    if (on == Grounded())
        return;
    grounded_ = on;
    OnGrounded();
}

void eSimulatorRigidBody::Watered(bool on)
{
    if (on == Watered())
        return;
    watered_ = on;
    OnWatered();
}

void eSimulatorRigidBody::OnGrounded()
{
    eEntity* owner = Owner();
    if (eZones* zones = Zones(owner))
        zones->EnableObstacles(Grounded());
    NS_Grounded grounded(owner);
    grounded.on.data = Grounded();
}

void eSimulatorRigidBody::OnWatered()
{
    if (!body_)
        return;
    const float damping = Watered() ? kWaterDamping : kAirDamping;
    body_->SetLinearDamping(damping);
    body_->SetAngularDamping(damping);
    // Water halves the pull, from -9.81 to -4.905, and its shorter damping time slows the body
    // sooner.
    body_->SetGravity(Vec3(0, 0, Watered() ? kGravity * 0.5f : kGravity));
}

void eSimulatorRigidBody::OnContact(const Vec3& point, const Vec3& normal, float depth, const eMaterial* a,
                                    const eMaterial* b)
{
    const eMP_Physics& first = eMP_Physics::Get(a);
    const eMP_Physics& second = eMP_Physics::Get(b);
    // The rougher surface decides the friction and the less bouncy one the restitution: frictions
    // 0.3 and 0.8 give 0.8, restitutions 0.5 and 0.1 give 0.1.
    const float friction = first.friction > second.friction ? first.friction : second.friction;
    const float restitution = first.restitution < second.restitution ? first.restitution : second.restitution;
    // The second body is null for the static world. Null bodies do not join islands, so two crates
    // on the same land are solved apart unless they touch each other.
    ContactAdd(eContact(body_.get(), nullptr, point, normal, depth, friction, restitution));
}

void eSimulatorRigidBody::SetWorld(const Matrix34& m)
{
    if (!body_)
        return;
    body_->SetWorld(m);
    body_->Update();
}

bool eSimulatorRigidBody::SplashDue()
{
    const uint32_t now = eQuantImpl::current;
    // Zero means that no check has been made yet. The first call is due at once and sets the next
    // one 1 to 80 ms ahead, which spreads entities started together: at 1000 with a remainder of
    // 25 it is 1026. Only this call draws from the synced generator.
    if (splash_ == 0) {
        splash_ = now + 1 + xRnd::synced.Next() % kSplashPeriod;
        // A sum that wraps to zero would read as unset and draw again, so it is moved to 1.
        if (splash_ == 0)
            splash_ = 1;
        return true;
    }
    // The signed difference stays right when the counter wraps: with the due time at 5 and now 7
    // ms before it, just under the wrap, the result is -7 and the check waits.
    if (static_cast<int32_t>(now - splash_) < 0)
        return false;
    // Counted from now and not from the missed due time, so a late quant causes one check and no
    // catching up: due at 1026 but reached at 1040, the next is at 1120.
    splash_ = now + kSplashPeriod;
    return true;
}

}  // namespace xEntity::xPhysics
