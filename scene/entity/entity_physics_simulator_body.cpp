// The rigid-body simulator's body: made when first needed, and its mass,
// centre of mass, moments and apogees taken from the entity's volumes.
#include <algorithm>
#include <cmath>

#include "base/debug.h"
#include "base/format.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_api_physics.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/entity/internal/entity_physics_vec.h"
#include "traceable/object.h"
#include "traceable/transform.h"

namespace xEntity::xPhysics {
namespace {

using Physics::xInternal::Dot;
using Physics::xInternal::Mul;

constexpr xDebug::eWhere kZeroMass{"physics_simulator_rigidbody", 234};

}  // namespace

void eSimulatorRigidBody::CreateBody()
{
    // An existing body is kept and only measured again, so the one made while loading a stored
    // velocity is still there when the spawn asks for it.
    if (!body_)
        body_ = std::make_unique<eRigidBody>();
    UpdateBody();
}

void eSimulatorRigidBody::UpdateBody()
{
    eEntity* owner = Owner();
    if (!body_ || !owner)
        return;
    const Matrix34 world = owner->MatrixWorld();
    const eVolumes* volumes = Volumes(owner);
    const eVolumes::eList none;
    const eVolumes::eList& list = volumes ? volumes->List() : none;
    float volumesMass = 0;
    Vec3 weighted(0, 0, 0);
    for (eVolume* volume : list) {
        if (!volume->Valid())
            continue;
        // Refreshed before the centre is read; the second pass over the volumes also uses this
        // transform without refreshing it again.
        volume->RefreshTransform();
        const float mass = volume->Mass();
        volumesMass += mass;
        weighted += Mul(volume->Center(), mass);
    }
    // The entity's mass need not equal the sum of its volumes. The volumes give the distribution,
    // this value the total.
    float mass = xEntity::Mass(owner);
    if (std::fabs(mass) < 1e-5f) {
        xDebug::Warning(0, kZeroMass, format("Simulating entity with zero mass : %1%") % Dump(owner));
        mass = 1;
    }
    // Without volume mass there is nothing to weigh, and the division below would fail. The body
    // is then centred on the entity's position with the moments of a solid cube of side 1, mass /
    // 6 on each axis: 2 for a mass of 12.
    if (!(volumesMass > 0)) {
        body_->SetComPosition(owner->Position(), world);
        body_->Build(Vec3(mass / 6, mass / 6, mass / 6), mass);
        SetWorld(world);
        return;
    }
    // The mean of the centres weighted by mass: mass 1 at x = 0 and mass 3 at x = 4 give 12 / 4 =
    // 3.
    const Vec3 com = weighted / volumesMass;
    body_->SetComPosition(com, world);
    // The moments about the centre of mass in the entity's axes, from each
    // shape's sample points sharing its volume's mass.
    const Vec3* axes[3] = {&world.AxisX(), &world.AxisY(), &world.AxisZ()};
    Vec3 moments(0, 0, 0), apogees(0, 0, 0);
    for (eVolume* volume : list) {
        xTraceable::eObject* shape = volume->Box();
        if (!shape)
            continue;
        // The samples are made on first use and stay with the shape, so later updates find them
        // ready. A shape that still has none adds nothing to the moments or apogees.
        if (shape->RandomPoints().empty())
            shape->CalculateRandomPoints();
        const std::vector<Vec3>& samples = shape->RandomPoints();
        if (samples.empty())
            continue;
        const float share = volume->Mass() / static_cast<float>(samples.size());
        const Matrix34& placed = volume->Transform().world;
        for (const Vec3& sample : samples) {
            const Vec3 arm = placed.Xform(sample) - com;
            // The arm is turned from world axes into the entity's own, so the moments do not
            // depend on how the entity is rotated at this moment.
            const Vec3 r(Dot(arm, *axes[0]), Dot(arm, *axes[1]), Dot(arm, *axes[2]));
            moments += Vec3(share * (r.y * r.y + r.z * r.z), share * (r.z * r.z + r.x * r.x),
                            share * (r.x * r.x + r.y * r.y));
            // The apogees are the farthest sample distances from the centre of mass along each
            // axis, whichever side they lie on.
            apogees = Vec3(std::max(apogees.x, std::fabs(r.x)), std::max(apogees.y, std::fabs(r.y)),
                           std::max(apogees.z, std::fabs(r.z)));
        }
    }
    // Scales the moments from the volumes' mass to the entity's: volumes of 20 in an entity of 10
    // halve them.
    body_->Build(Mul(moments, mass / volumesMass), mass);
    body_->SetBoundApogees(apogees);
    SetWorld(world);
}

}  // namespace xEntity::xPhysics
