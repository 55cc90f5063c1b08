#pragma once
// Birth records: an emitter's frame and its emission bookkeeping, shared by
// the emitting view and every particle born from it.
//
//     eBirth* birth = new eBirth;         // limit 5, speed 0: keep 5 alive
//     birth->limit = 5;
//     int n = birth->EmissionCount(pool.Capacity());   // -1: expired
#include <cstdint>

#include "flowfx/flowfx_api.h"
#include "geometry/matrix34.h"
#include "loombase/resource.h"

namespace xParticleFlow {

class eView;

class FLOWFX_API eBirth : public eReferenced {
public:
    // The view that emits through it; cleared when the view goes.
    eView* owner = nullptr;
    // The emitter frame at the last view quant, and the inverse of the one
    // before (kept for views in local coordinates).
    Matrix34 frame = Matrix34::ID;
    Matrix34 inversePrevious = Matrix34::ID;
    // Particles die at their next step once the owner is gone.
    bool killWithOwner = false;
    // Most particles alive at once; 0 or less: no limit.
    int32_t limit = 0;
    // Particles of this record alive now.
    int32_t liveCount = 0;
    // Emitted only in groups of exactly this many; 0: any number.
    int32_t batch = 0;
    // Particles per second; 0 keeps the population at the limit.
    float speed = 0;
    // Particles owed and not yet emitted.
    float accumulator = 0;
    // Emitter lifetime in seconds; negative: forever.
    float timeToLive = -1;
    // Quant clock at the first emission; 0: not started.
    uint32_t startTime = 0;

    // The number of particles to emit this quant, given the pool's slot
    // count; -1 once the emitter has expired. Counts them as alive.
    int32_t EmissionCount(uint32_t slots);
};

}  // namespace xParticleFlow
