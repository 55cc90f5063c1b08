// The ".heightmap" file.
#include "io/stream.h"
#include "scene/land/land_heightmap.h"

namespace xScene::xLand {

void eHeightmap::Load(xIo::eStream&, const string&) {}

void eHeightmap::Save(xIo::eStream&) const {}

void eHeightmap::Load(const xIo::eName<xIo::eResourceNameTag>&) {}

void eHeightmap::Save(const xIo::eName<xIo::eResourceNameTag>&) const {}

}  // namespace xScene::xLand
