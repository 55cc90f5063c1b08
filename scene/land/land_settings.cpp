// The settings of the land.
#include "scene/land/internal/land_settings.h"

namespace xScene::xLand::xInternal {

xSet::eSet<int32_t> heightmapLod("v_heightmapLod", 0);
xSet::eSet<int32_t> heightmapSlopeLevel("v_heightmapSlopeLevel", 0);
xSet::eSet<bool> heightmapEx("v_heightmapEx", false);

}  // namespace xScene::xLand::xInternal
