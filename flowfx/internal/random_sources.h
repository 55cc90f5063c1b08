#pragma once
// The library's three random sources as its own code reaches them: inline,
// without the exported call, on the paths that draw per particle.
//
//     float a = xInternal::Sources()[eParticleSource].Fraction();
#include "flowfx/random.h"

namespace xParticleFlow::xInternal {

// Index 0 stands for "no source" and is never drawn from.
FLOWFX_LOCAL extern eRandomSource sources[4];

inline eRandomSource* Sources() { return sources; }
// Source 1, 2 or 3; "no source" for any other number.
inline eRandomSource& SourceOf(int32_t number)
{
    return sources[number >= eParticleSource && number <= eSharedSource ? number : 0];
}

}  // namespace xParticleFlow::xInternal
