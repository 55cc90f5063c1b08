#pragma once
// The flows' own random sources: three that operators draw from and one that
// gives each new particle its seeds. They are apart from the engine's
// generators, so particles never move the synced sequence.
//
//     Source(eParticleSource).Seed(particle.quantSeed);
//     float spin = Source(eGeneralSource).Uniform(base, spread);
//     DrawSeeds(particle);   // shared, paint and quant seed
#include <cstdint>

#include "flowfx/flowfx_api.h"
#include "io/sdl_fwd.h"

namespace xParticleFlow {

class eParticle;

// A linear congruential source: {state, draw count}.
struct FLOWFX_API eRandomSource {
    uint32_t state = 0;
    uint32_t count = 0;

    // Restarts the source at a particle's seed.
    void Seed(uint32_t seed) { state = seed; }
    // Advances the state and gives its top 24 bits.
    uint32_t Draw()
    {
        state = state * 0x7FF8A3EDu + 0x2AA01D31u;
        ++count;
        return state >> 8;
    }
    // The centred value of a draw, in [-1, 1).
    float Centred() { return (float(Draw()) - 8388608.0f + 0.5f) * (1.0f / 8388608.0f); }
    // A draw in [0, 1).
    float Fraction() { return float(Draw()) * (1.0f / 16777216.0f); }
    // base + spread * centred draw; base itself, drawing nothing, for spread 0.
    float Uniform(float base, float spread) { return spread == 0 ? base : base + spread * Centred(); }
};

// The numbering operators choose a source by.
enum eSourceNumber : int32_t {
    eNoSource = 0,
    eParticleSource = 1,  // seeded with the quant seed
    eGeneralSource = 2,   // seeded with the paint seed
    eSharedSource = 3,    // seeded with the shared seed in both passes
};

// A value {centre, spread}, drawn as centre + spread * centred draw.
struct eRandomValue {
    float centre = 0;
    float spread = 0;

    float Draw(eRandomSource& source) const { return source.Uniform(centre, spread); }
};

// Reads {centre, spread}: a string of one number or of a minimum and a
// maximum, or a number followed by an optional second number.
FLOWFX_API eRandomValue LoadRandomValue(xIo::xSdl::eReader& reader);

// Source 1, 2 or 3.
FLOWFX_API eRandomSource& Source(eSourceNumber number);
// The source that gives new particles their seeds.
FLOWFX_API eRandomSource& SeedGenerator();
// Gives a new particle its three seeds: shared first, then paint, then quant.
FLOWFX_API void DrawSeeds(eParticle& particle);

}  // namespace xParticleFlow
