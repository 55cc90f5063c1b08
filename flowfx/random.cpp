// The library's random sources.
#include "flowfx/random.h"

#include "flowfx/particle.h"

namespace xParticleFlow {

namespace {
// Index 0 stands for "no source" and is never drawn from by the Parts' code.
eRandomSource sources[4];
eRandomSource seeds;
}  // namespace

eRandomSource& Source(eSourceNumber number)
{
    const int index = number >= eParticleSource && number <= eSharedSource ? number : 0;
    return sources[index];
}

eRandomSource& SeedGenerator() { return seeds; }

void DrawSeeds(eParticle& particle)
{
    particle.sharedSeed = seeds.Draw();
    particle.paintSeed = seeds.Draw();
    particle.quantSeed = seeds.Draw();
}

}  // namespace xParticleFlow
