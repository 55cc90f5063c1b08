#pragma once
// The rigid-body simulator ("simulator"), the default kind: while its
// entity is simulated it is a free rigid body. Each pre-quant it finds
// where the entity's ground points touch the land or the water, tells of
// ground and water hits, and hands the ground contacts (at most 4) to the
// scene's contacts; each quant the body moves on and places the entity,
// and once the body rests the simulation ends by itself.
//
//     if (xEntity::xPhysics::SimulationTry(crate, xEntity::SR_FORCED, "SimulationKick"))
//         xEntity::xPhysics::RigidBody(crate)->ImpulsiveForce(Vec3(0, 0, 50));
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/matrix34.h"
#include "geometry/vec3.h"
#include "scene/entity/entity_physics_simulator.h"
#include "scene/scene_api.h"

namespace xEntity {

class eMaterial;
class eVolume;

namespace xPhysics {

// The world points of an entity's volumes of one ability, with their
// volumes, in attach order.
class SCENE_API eVolumeContactPoints {
public:
    struct ePoint {
        Vec3 position;
        eVolume* volume;
    };
    // Clears, then gathers; nothing for null.
    void Update(const eEntity* entity, int able);
    std::vector<ePoint> points;
};

class SCENE_API eSimulatorRigidBody : public eSimulator {
public:
    eSimulatorRigidBody() = default;
    // A copy starts without a body.
    eSimulatorRigidBody(const eSimulatorRigidBody& other);
    eSimulatorRigidBody& operator=(const eSimulatorRigidBody& other);
    ~eSimulatorRigidBody() override;

    const char* FullName() const override { return "simulator"; }
    const char* Subname() const override { return ""; }
    // The base's, then the spawn's resume, the body's upkeep on skeleton
    // and mass changes, outside placements and the velocity query.
    void OnNotify(eNotify& notify) override;
    // The base's, then while simulating the body's velocity, angular
    // velocity and centre of mass.
    void Sync(eSyncer& syncer) override;
    void RIX_Handle() override;
    // On: ungrounded, a body at the entity moving with its velocity; off:
    // the body and its contacts go.
    void Start(bool on, eSimulationReason reason) override;
    void SimulateBody() override;
    void SimulateMovement() override;

    // The medium changed: ground obstacles and "grounded"; water damping
    // and gravity.
    virtual void OnGrounded();
    virtual void OnWatered();
    // One ground contact with the static world.
    virtual void OnContact(const Vec3& point, const Vec3& normal, float depth, const eMaterial* a, const eMaterial* b);

    bool Grounded() const { return grounded_ != 0; }
    void Grounded(bool on);
    bool Watered() const { return watered_ != 0; }
    void Watered(bool on);
    eRigidBody* Body() const { return body_.get(); }
    // The body when missing, then UpdateBody.
    void CreateBody();
    // Mass, centre of mass, moments and apogees from the entity's volumes;
    // nothing without a body.
    void UpdateBody();
    void SetWorld(const Matrix34& m);

    eResource* NewObject(unsigned long) const override { return new eSimulatorRigidBody; }
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    // "velocity" and "unstable", else the base's keys.
    bool LoadLocal(xIo::xSdl::eReaderIterator& item);
    void StoreLocal(xIo::xSdl::eWriter& writer) const;

protected:
    // Whether the splash check is due: at first at once (a period's phase
    // drawn from the synced generator), then once per 0.08 s.
    bool SplashDue();

private:
    std::unique_ptr<eRigidBody> body_;
    uint32_t splash_ = 0;
    uint8_t grounded_ = 1;
    uint8_t watered_ = 0;
};

// The entity's simulator when that is a rigid-body simulator, or null.
SCENE_API eSimulatorRigidBody* RigidSimulator(const eEntity* entity);

// What the ground points of one step tell: the fastest hit along the land's
// normal and whether any point is below the land.
class SCENE_API eGroundProbe {
public:
    void Reset(eEntity* entity);
    // A point below the land, projected onto it.
    void Add(const Vec3& point, const Vec3& normal, eVolume* volume);
    // A hit faster than 2.5 is told ("ground_hit", the land's "entity"); the
    // simulator's grounded bit follows the hits.
    void Finish();

    eEntity* entity = nullptr;
    eVolume* volume = nullptr;
    Vec3 position{0, 0, 0};
    float lowest = 1e38f;
    uint8_t hit = 0;
};

}  // namespace xPhysics
}  // namespace xEntity
