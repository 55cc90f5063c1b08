// The holders of names not built yet.
#include "features/internal/shells.h"

#include "io/sdl_reader.h"

namespace xFeatures {

void eOrderShell::Load(xIo::xSdl::eReader& reader) { reader.SkipBlock(true); }

}  // namespace xFeatures
