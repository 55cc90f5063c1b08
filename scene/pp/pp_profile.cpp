#include "scene/pp/pp_profile.h"

namespace xPather {

eProfile::eProfile(string name) : name_(std::move(name))
{
    slope_.fill(0.0f);
    terrain_.fill(-1.0f);
}

float eProfile::ObstacleCost(const eObstacleId& id) const
{
    if (!id.IsValid() || id.Get() >= obstacles_.size())
        return Impassable;
    return obstacles_[id.Get()];
}

}  // namespace xPather
