#pragma once
// The pillar simulator ("simulator.pillar"): a tall thing standing on the
// land (a column, a tower, a tree) that "Fall" topples. While it only
// wobbles its foot is held and it never jumps; once it leans past about
// 26 degrees it counts as fallen ("fallen" is raised and kept in saved
// games) and rolls freely on a ground-only contact model. Fallen, it
// answers placement queries as if it stood upright where it lies;
// "Unfall" stands it up again and takes its ability to fall away.
//
//     xRix::Call(tree, xRix::eName("Fall"));       // away from the current notification's "position"
#include "geometry/vec3.h"
#include "scene/entity/entity_physics_simulator_rigid.h"
#include "scene/scene_api.h"

namespace xEntity::xPhysics {

class SCENE_API ePillarSimulator : public eSimulatorRigidBody {
public:
    ePillarSimulator() = default;
    ePillarSimulator(const ePillarSimulator&) = default;
    ePillarSimulator& operator=(const ePillarSimulator&) = default;

    const char* FullName() const override;
    const char* Subname() const override { return "pillar"; }
    // The rigid-body simulator's, then the upright placement while fallen.
    void OnNotify(eNotify& notify) override;
    // The rigid-body simulator's, then "fallen", "Fall" and "Unfall".
    void RIX_Handle() override;
    // The base's; a start keeps the position the foot is held at.
    void Start(bool on, eSimulationReason reason) override;
    // No spin about the long axis, no jump while standing, the ground
    // contacts of the points near the land, the foot held until it tips.
    void SimulateBody() override;

    // Topples away from the current notification's "position", else in a
    // random direction; the pillar becomes able to fall.
    void Fall();
    // Stands up again, settled on the land, and may not fall until a new
    // Fall.
    void UnFall();
    bool Fallen() const { return fallen_ != 0; }
    bool Tipped() const { return tipped_ != 0; }

    eResource* NewObject(unsigned long) const override { return new ePillarSimulator; }
    void MakeInstance(const eResource* prototype, unsigned long flags) override;
    // "fallen", else the rigid-body simulator's keys.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;

private:
    Vec3 start_{0, 0, 0};
    uint8_t tipped_ = 0;
    uint8_t fallen_ = 0;
};

}  // namespace xEntity::xPhysics
