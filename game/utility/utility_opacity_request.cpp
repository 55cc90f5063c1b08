// An opacity request held on one entity.
#include "game/utility/utility_opacity_request.h"

namespace Utility {

void OpacityRequest::Attach(xEntity::eEntity* target)
{
    if (target == entity)
        return;
    if (entity)
        xEntity::xOpacity::Release(this, entity);
    entity = target;
    Apply();
}

void OpacityRequest::Request()
{
    if (entity)
        *xEntity::xOpacity::Get(this, entity, &slot_) = value;
}

}  // namespace Utility
