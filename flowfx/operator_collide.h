#pragma once
// "collide.land": after the particle moved, lifts it onto the ground (or
// the water over water cells), bounces it at the first contact and runs
// its collision list then; below the surface at two tests in a row, it
// comes to rest. The first test only lifts.
//
//     {common {"collide.land" {restitution 0.5} {"on_collision(once)" {"stage" "landed"}}}}
#include "flowfx/operator.h"

namespace xParticleFlow {

class FLOWFX_API eOperatorCollideLand : public ePostOperator {
public:
    const eInfo* IR_Info() const override;
    const char* IR_Id() const override { return "collide.land"; }
    uint32_t Passes() const override { return ePassQuant; }
    // The keys "precized", "real_reflection", "restitution" (0 to 1, else
    // "collide.land: restitution should be in range [0..1]") and
    // "on_collision(once)" with its list.
    void Load(xIo::xSdl::eReader& reader) override;
    void PostProcess(eParticle& particle) override;

    eOperators onCollision;
    bool precized = false;
    bool realReflection = false;
    float restitution = 0;
};

}  // namespace xParticleFlow
