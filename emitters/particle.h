#pragma once
// The particle systems' particle: a plain record of the manager's block
// pool, linked into its list of live particles, newest first.
//
//     eParticle& p = manager->Add(eParticleInit{position, speed, 2.0f});
//     p.flags & eParticle::F_POINT;   // drawn as a coloured point
#include <cstdint>

#include "base/color.h"
#include "geometry/vec3.h"

namespace xParticleSystem {

class eGenerator;
class eMover;
class eVisualizer;

struct eParticle {
    enum eFlag : uint16_t {
        F_STAGE = 0x000F,  // 0 initial, 1 collided, 2 dying
        F_REST = 0x0010,
        F_TERRAIN_TESTED = 0x0020,
        F_POINT = 0x0040,
        F_SPRITE = 0x0080,
        F_VISIBLE = 0x0100,
        F_FOG_TEST = 0x0200,
        F_GROUND = 0x0400,
        F_TRACE = 0x0800,
        F_MOVED = 0x1000,
        F_STAGE_CHANGED = 0x2000,
    };
    enum eStage : uint16_t { stageInitial = 0, stageCollided = 1, stageDying = 2 };

    Vec3 position{0, 0, 0};
    // World units per second.
    Vec3 speed{0, 0, 0};
    // Seconds left.
    float life = 0;
    // 0 to 1, from the world bound at birth.
    float opacity = 1;
    // Radians; 0 for none.
    float rotation = 0;
    int32_t sprite = -1;
    uint32_t spriteStart = 0;
    float spriteTime = 0;
    uint32_t random = 0;
    // Counted references of the emitting view's parts; a point particle
    // has no visualizer and keeps its colour instead.
    eMover* mover = nullptr;
    eGenerator* generator = nullptr;
    eVisualizer* visualizer = nullptr;
    eRGBAColor colour;
    uint16_t flags = F_STAGE_CHANGED;
    uint16_t fogOwner = 0;
    eParticle* next = nullptr;
    eParticle* previous = nullptr;

    uint16_t Stage() const { return uint16_t(flags & F_STAGE); }
    void Stage(uint16_t stage) { flags = uint16_t((flags & ~F_STAGE) | (stage & F_STAGE)); }
};

}  // namespace xParticleSystem
