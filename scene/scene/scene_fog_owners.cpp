// The fog owners: soft links to the entities whose sight counts for the
// things they own.
#include "scene/scene/scene_fog_owners.h"

#include <algorithm>

#include "scene/entity/entity.h"
#include "scene/scene/scene_fog.h"

namespace xScene::xFog {

void eOwners::Add(xEntity::eEntity* entity)
{
    if (!entity)
        return;
    for (const eSoftLink<xEntity::eEntity>& link : links_)
        if (link.Get() == entity)
            return;
    links_.emplace_back(entity);
}

xEntity::eEntity* eOwners::Find(uint16_t id) const
{
    if (id == 0)
        return nullptr;
    for (const eSoftLink<xEntity::eEntity>& link : links_)
        if (xEntity::eEntity* entity = link.Get(); entity && uint16_t(entity->Id()) == id)
            return entity;
    return nullptr;
}

bool eOwners::Fogged(const Vec3& point, uint16_t& id) const
{
    if (id != 0) {
        if (const xEntity::eEntity* owner = Find(id))
            return !VisibleByUser(owner);
        id = 0;
    }
    return xScene::Fogged(point);
}

void eOwners::Quant()
{
    // Links are moved only when one was cleared, so that the others keep
    // their targets' lists untouched.
    const auto gone = [](const eSoftLink<xEntity::eEntity>& link) { return link.Get() == nullptr; };
    if (std::any_of(links_.begin(), links_.end(), gone))
        std::erase_if(links_, gone);
}

}  // namespace xScene::xFog
