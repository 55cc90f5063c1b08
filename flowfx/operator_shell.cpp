// Operators kept in place by their records only.
#include "flowfx/internal/operator_shell.h"

#include "io/sdl_reader.h"

namespace xParticleFlow {

void eOperatorShell::Load(xIo::xSdl::eReader& reader) { reader.SkipBlock(true); }

}  // namespace xParticleFlow
