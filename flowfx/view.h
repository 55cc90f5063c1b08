#pragma once
// The "particle_flow" view: an emitter on a bone. While it animates it is a
// client of its scene's particle manager, and each manager quant it gives
// birth to particles along its path, which then follow its flow.
//
//     { "particle_flow" {birth {speed 10} {limit 50}} {common {"effect.acc_z" -9.8}} }
//     view->Animation(1);     // starts emitting at the next manager quant
#include <cstdint>

#include "flowfx/flowfx_api.h"
#include "geometry/vec3.h"
#include "loombase/soft_link.h"
#include "scene/scene/scene_quant_distributor.h"
#include "scene/view/view.h"

namespace xEntity {
class eEntity;
}

namespace xParticleFlow {

class eBirth;
class eFlow;
class eManager;
class eParticle;

class FLOWFX_API eView : public ::eView, public xScene::eQuantDistributor::eClient {
public:
    // The view flags of the flows.
    static const eFlagId F_FROM_EDITOR, F_INITIALIZED, F_AXIS_Z, F_OFFSET, F_LOCAL_CS;
    // The type number every "particle_flow" view reports.
    static const int particle_type;

    eView();
    ~eView() override;

    // "axis_z", "offset", "birth", "local", then the flow's blocks, then
    // the base view's keys; the opening makes the flow being loaded.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // Shares the template's flow, copies its birth record, flags and offset.
    void MakeInstance(const eResource* source, unsigned long key) override;
    eResource* NewObject(unsigned long key) const override;
    const eViewRegInfo* IR_Info() const override;
    const char* IR_Id() const override { return "particle_flow"; }
    int Type() const override { return particle_type; }
    // Bit 0 starts emitting while animating; bits 1 and 2 together end it.
    void Animation(int bits) override;

    // The scene's particle manager.
    xScene::eQuantDistributor* Distributor() const override;
    // Emits while animating and alive; otherwise leaves the manager.
    void Quant() override;
    // Registers with the distributor, or leaves it; only with a scene.
    void Activate(bool on);
    // Updates the frame and gives birth to this quant's particles in the
    // manager's pool; false once the emitter has expired.
    bool Emit(eManager& manager);

    eFlow* Flow() const { return flow_; }
    eBirth* Birth() const { return birth_; }
    const Vec3& Velocity() const { return velocity_; }

private:
    void UpdateFrame();
    // One new particle at the position; null only for a pool of no slots.
    eParticle* GiveBirth(eManager& manager, const Vec3& position);
    void LoadBirth(xIo::xSdl::eReader& reader);

    eFlow* flow_ = nullptr;
    eBirth* birth_ = nullptr;
    Vec3 velocity_{0, 0, 0};
    Vec3 previous_{0, 0, 0};
    Vec3 offset_{0, 0, 0};
    // The entity that owns the emission: the spawner of the view's entity.
    eSoftLink<xEntity::eEntity> owner_;
};

}  // namespace xParticleFlow
