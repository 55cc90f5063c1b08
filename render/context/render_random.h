#pragma once
// The render generator: the random sequence of what is drawn for the
// picture alone (FX seeds, instances started out of step, spreads of frame
// timers), so that drawing never moves the game's synchronised sequence,
// whichever generator is in force when a sprite is made or painted.
//
//     const xRender::eRenderRandom scope;         // draws below take the
//     render generator float u = xRnd::randomizer->Next() / 16777216.0f;
#include <cstdint>

#include "loombase/randomizer.h"
#include "render/render_api.h"

namespace xRender {

// The render library's own generator.
RENDER_API extern xRnd::eRandomizer renderRandom;

// The render generator in force while this object lives; the previous one
// comes back on every way out.
class eRenderRandom {
public:
    eRenderRandom() : previous_(xRnd::randomizer) { xRnd::randomizer = &renderRandom; }
    ~eRenderRandom() { xRnd::randomizer = previous_; }
    eRenderRandom(const eRenderRandom&) = delete;
    eRenderRandom& operator=(const eRenderRandom&) = delete;

private:
    xRnd::eRandomizer* previous_;
};

}  // namespace xRender
