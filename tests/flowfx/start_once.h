#pragma once
// The start modules, made once for the whole test program by whichever
// scene test comes first.
#include "support/start_modules.h"

namespace xParticleFlow::xTestSupport {

inline void StartModulesOnce()
{
    static const bool started = (xTest::CreateStartModules(), true);
    (void)started;
}

}  // namespace xParticleFlow::xTestSupport
