// Cloning an entity.
#include "scene/entity/entity_api_clone.h"

#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_of.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_spawn.h"
#include "scene/view/view_texmod.h"

namespace xEntity {

eEntity* Clone(eEntity* source, const Vec3& position)
{
    if (!source)
        return nullptr;
    eEntity* clone = eSpawn(source->RawId()).Spawner(source, true).Position(position).Direction(source->Forward());
    if (!clone)
        return nullptr;
    clone->Flag(xFlags::temporary_uid, true);
    NC_Clone(source).Send(clone);
    // A copy of the values: the two may share the default modifier.
    const xView::xTexMod::eValues values = Extender<eTexModder>(source)->Multi();
    Extender<eTexModder>(clone)->Multi(values);
    return clone;
}

}  // namespace xEntity
