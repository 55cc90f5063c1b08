// The library's random sources.
#include "flowfx/random.h"

#include "flowfx/internal/random_sources.h"

#include "base/convert.h"
#include "flowfx/particle.h"
#include "io/sdl_reader.h"
#include "io/sdl_token.h"

namespace xParticleFlow {

// Holds the library's random state, seeds particles from it and reads random values from data. The
// seed generator is separate from the numbered sources, so restarting one of those at a particle's
// seed does not disturb the seeds of later particles.
eRandomSource xInternal::sources[4];

namespace {
eRandomSource seeds;
}  // namespace

eRandomSource& Source(eSourceNumber number) { return xInternal::SourceOf(number); }

eRandomSource& SeedGenerator() { return seeds; }

void DrawSeeds(eParticle& particle)
{
    // The order is part of the result: swapping these lines would give particles different seeds
    // for the same generator state.
    particle.sharedSeed = seeds.Draw();
    particle.paintSeed = seeds.Draw();
    particle.quantSeed = seeds.Draw();
}

eRandomValue LoadRandomValue(xIo::xSdl::eReader& reader)
{
    eRandomValue value;
    if (reader.Test(xIo::xSdl::lexString)) {
        const string text = reader.GetString();
        const size_t space = text.find(' ');
        if (space == string::npos) {
            value.centre = FromString<float>(text.c_str());
            return value;
        }
        const float low = FromString<float>(text.substr(0, space).c_str());
        const float high = FromString<float>(text.substr(space + 1).c_str());
        // Ends 2 and 6 become centre 4 and spread 2.
        value.centre = (low + high) / 2;
        value.spread = high - value.centre;
        return value;
    }
    // Here the second number is the spread itself, not a maximum: 4 then 2 matches the string of 2
    // and 6.
    value.centre = reader.GetFloat();
    if (reader.Test(xIo::xSdl::lexFloat))
        value.spread = reader.GetFloat();
    return value;
}

}  // namespace xParticleFlow
