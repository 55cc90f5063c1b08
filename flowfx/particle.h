#pragma once
// Particles: the plain record every operator, effect and shape of the flows
// works on, and the per-particle flag set.
//
//     eParticle& particle = ...;
//     static const eParticleFlags::eId2 inited("local_cs.inited");
//     if (!particle.flags.Flag(inited)) particle.flags.Flag(inited, true);
//     particle.pending = particle.dead = 1;   // released by the step
#include <cstdint>

#include "base/flexible_flags.h"
#include "flowfx/flowfx_api.h"
#include "geometry/vec3.h"

namespace xParticleFlow {

class eFlow;
class eBirth;
class eShape;
class eParticle;

// One bit per registered particle flag, 16 at most.
using eParticleFlags = xFlexibleFlags::eFlexibleFlags<eParticle, xFlexibleFlags::eSolidStorage<uint16_t, int>>;

}  // namespace xParticleFlow

FLEXIBLE_FLAGS_DECLARE(FLOWFX_API, xParticleFlow::eParticleFlags);

namespace xParticleFlow {

// One particle; copied by value when the pool compacts. The birth record is
// a counted reference that the manager takes and drops explicitly.
class eParticle {
public:
    Vec3 position{0, 0, 0};
    // Units per second.
    Vec3 velocity{0, 0, 0};
    // Seeds of the random sources 1, 2 and 3 (24 significant bits each).
    uint32_t quantSeed = 0;
    uint32_t paintSeed = 0;
    uint32_t sharedSeed = 0;
    // The flow the particle follows; null marks a free slot.
    eFlow* flow = nullptr;
    eBirth* birth = nullptr;
    // Quant clock in milliseconds at birth and at the last stage entered.
    uint32_t birthTime = 0;
    uint32_t stageTime = 0;
    // The shape that draws it; null: not drawn.
    eShape* shape = nullptr;
    eParticleFlags flags;
    // The entity whose visibility decides the fog test; 0 for none.
    uint16_t fogOwner = 0;
    // One bit per tag of the flow.
    uint8_t tags = 0;
    // 0 to 255, from the world bound at birth.
    uint8_t opacity = 0;
    // The flow stage, 1 to 254; 0: none.
    uint8_t stage = 0;
    // The step acts on stageEntered or dead after the operator pass.
    uint8_t pending : 1 = 0;
    uint8_t stageEntered : 1 = 0;
    uint8_t dead : 1 = 0;
    // Tested against the fog before it is drawn, until it is seen once.
    uint8_t fogTest : 1 = 0;
    uint8_t unused : 1 = 0;
    // Moves with its emitter frame.
    uint8_t local : 1 = 0;

    // Kills the particle at the end of its operator pass.
    void Kill() { pending = dead = 1; }
    // Enters a stage at the end of the operator pass.
    void EnterStage(uint8_t index)
    {
        stage = index;
        pending = stageEntered = 1;
    }
};

}  // namespace xParticleFlow
