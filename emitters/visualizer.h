#pragma once
// The visualizer of a "particle_system" view: for each life stage of a
// particle (initial, collided, dying) the sprites it may show, with their
// weights, and what the stage does to the particle (kill it when its sprite
// has played, keep the sprite's place in the list, lie on the ground, turn
// along its path).
//
//     {visualizer {stage initial collided {flags matchsprites} {sprite {...}} {sprite {...}}}
//                 {stage dying {flags killparticle} {sprite {...}}}}
#include <cstdint>
#include <memory>
#include <vector>

#include "base/color.h"
#include "emitters/emitters_api.h"
#include "loombase/resource.h"
#include "render/sprite/sprite_batch.h"

namespace xParticleSystem {

struct eParticle;

class EMITTERS_API eVisualizer : public eResourceShared {
public:
    enum eStageFlag : uint8_t { F_KILL = 1, F_MATCH = 2, F_GROUND = 4, F_TRACE = 8 };

    // One sprite a particle may show: the stages it serves (bit 0 initial,
    // 1 collided, 2 dying) and its share among them.
    class EMITTERS_API eSpriteDesc : public xRender::xSprite::eBatch {
    public:
        eSpriteDesc();
        // The fog of war on the primitive when the scene has fog.
        void PrimitiveHook(xRender::ePrimitive& primitive) const override;
        // Layer and sorting stripe from the sprite's texture: the alpha layer
        // for a texture in a bitmap group, sorted with the sprites of that
        // blend mode when the group is named after one.
        void TakeLayer();

        // The particle's four vertices at the batch buffer: its frame, its
        // effect animator under the particle's own random seed, its opacity
        // and its placement (turned, along its path, on the ground or facing
        // the camera).
        void Add(const void* item) const override;

        uint8_t mask = 0;
        float weight = 1;
    };

    // Any number of "stage" items; at the end the weights are normalised
    // per stage and the sprites' textures loaded.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new eVisualizer; }

    // Each stage's weights divided by their sum.
    void Normalise();
    // The description a particle in that stage takes: the one at current
    // (an overall index) when given and serving the stage, else by weight
    // with one draw; the stage's last one when none is chosen; -1 for none.
    int32_t Choose(uint16_t stage, int32_t current) const;
    // A new sprite for the particle's stage unless its own serves it; no
    // sprite kills the particle.
    void Assign(eParticle& particle) const;

    // The colour at that world-bound opacity (0 to 1): the colour channels
    // scaled for ADD and MOD2X, only alpha otherwise.
    static eRGBAColor Opaque(eRGBAColor colour, uint16_t blendMode, float opacity);

    std::vector<std::unique_ptr<eSpriteDesc>> sprites;
    uint8_t stageFlags[3] = {0, 0, 0};
};

}  // namespace xParticleSystem
