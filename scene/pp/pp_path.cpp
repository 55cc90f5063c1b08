#include "scene/pp/pp_path.h"

namespace xPather {

void ePath::Clear()
{
    points_.clear();
    cost_ = 0;
    valid_ = false;
    handle_ = eHandle();
}

void ePath::Setup(const eHandle& handle, float cost)
{
    handle_ = handle;
    cost_ = cost;
    valid_ = true;
}

}  // namespace xPather
