// The particle flag definition.
#include "flowfx/particle.h"

FLEXIBLE_FLAGS(FLOWFX_API, xParticleFlow::eParticleFlags);
