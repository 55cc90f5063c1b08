#pragma once
// The mover of a "particle_system" view: it moves the manager's particles
// by their speed and the wind, damps and pulls them down, and bounces them
// on the land.
//
//     {mover {damping 2} {gravity {value 9.8}} {collisions {terrain} {restitution 0.5}}}
#include <cstdint>

#include "emitters/emitters_api.h"
#include "loombase/resource.h"

namespace xParticleSystem {

struct eParticle;

class EMITTERS_API eMover : public eResourceShared {
public:
    enum eFlag : uint32_t { F_TERRAIN = 1, F_PRECISE = 2, F_ONCE = 4, F_REFLECTION = 8 };

    // "damping", "gravity" ("value"), "collisions" ("terrain", "precised",
    // "restitution", "once", "reflection") and "nodependonwind".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new eMover; }

    // One quant of one particle: the land test, the move, the decay and
    // the gravity.
    void Step(eParticle& particle);

    float damping = 1e38f;
    float gravity = 0;
    float restitution = 1;
    uint32_t flags = 0;
    bool wind = true;
    float cachedDt = -1;
    float factor = 1;

private:
    void TestLand(eParticle& particle) const;
};

}  // namespace xParticleSystem
