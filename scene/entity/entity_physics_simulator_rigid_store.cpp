// The rigid-body simulator's block ("velocity" and "unstable" before the
// base's keys) and what scripts see of it.
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "rix/serve_param.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/entity/internal/entity_physics_simulator_numbers.h"
#include "scene/scene/scene_manager_flags.h"

namespace xEntity::xPhysics {

bool eSimulatorRigidBody::LoadLocal(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("velocity")) {
        float v[6];
        // True although nothing was set: the key belongs to this block, and passing it to the base
        // would not help. No body is made in this case.
        if (!xInternal::ReadNumbers(item, "velocity", v, 6))
            return true;
        // The body has to exist before the simulation starts, since it is what carries the stored
        // motion to the spawn. The first three numbers are the velocity, the last three the spin.
        CreateBody();
        if (body_) {
            body_->SetVelocity(Vec3(v[0], v[1], v[2]));
            body_->SetAngularVelocity(Vec3(v[3], v[4], v[5]));
        }
    } else if (item.IsKey("unstable")) {
        // A velocity key may have made the body already, so the two keys can come in either order.
        if (!body_)
            CreateBody();
        if (body_)
            body_->SetForceUnstable(true);
    } else {
        return eSimulator::LoadLocal(item);
    }
    return true;
}

void eSimulatorRigidBody::LoadIt(xIo::xSdl::eReaderIterator& item) { LoadLocal(item); }

void eSimulatorRigidBody::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eSimulator::Store(writer, prototype);
    StoreLocal(writer);
}

void eSimulatorRigidBody::StoreLocal(xIo::xSdl::eWriter& writer) const
{
    using namespace xIo::xSdl;
    // Both keys describe the body, so a simulator without one writes only the base's part.
    if (!body_)
        return;
    // The motion is written only into a saved state of an active simulation; the unstable mark
    // below needs just the body.
    if (Active() && xScene::Storing(xScene::ESF_STATE)) {
        const Vec3& v = body_->Velocity();
        const Vec3& w = body_->AngularVelocity();
        writer << begb << ident("velocity") << v.x << v.y << v.z << w.x << w.y << w.z << endb;
    }
    if (body_->IsForceUnstable())
        writer << begb << ident("unstable") << endb;
}

void eSimulatorRigidBody::RIX_Handle()
{
    eSimulator::RIX_Handle();
    bool able = Able();
    // The single ampersand tests one bit of the answer. A change touches only the able bit, so
    // switching it off does not end a running simulation.
    if (xRix::Param("simulation_able", able) & xRix::eServeChanged)
        xPhysics::SimulationAble(Owner(), able);
}

}  // namespace xEntity::xPhysics
