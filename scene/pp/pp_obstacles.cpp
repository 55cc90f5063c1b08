#include "scene/pp/pp_obstacles.h"

FLEXIBLE_FLAGS(SCENE_API, xPather::eObstacleFlags);

namespace xPather {

// Registered with the "scene" group in scene/library.cpp.
int eObstacleDescriptors::static_id = -1;

eObstacleDescriptors& eObstacleDescriptors::Get()
{
    return *static_cast<eObstacleDescriptors*>(GM_Get(static_id));
}

eObstacleDescriptors* eObstacleDescriptors::GM_Find()
{
    return static_cast<eObstacleDescriptors*>(eGlobalModule::GM_Find(static_id));
}

eObstacleId ObstacleId(const string& name)
{
    const eObstacleDescriptors::eDescriptors& descriptors = eObstacleDescriptors::Get().Descriptors();
    for (size_t index = 0; index < descriptors.size() && index < eObstacleId::None; ++index)
        if (descriptors[index].name == name)
            return eObstacleId(static_cast<unsigned char>(index));
    return eObstacleId();
}

}  // namespace xPather
