// The piece set's ordered insert and erase.
#include "game/buildings/buildings_section_set.h"

#include <algorithm>

#include "scene/entity/entity.h"

namespace Game {
namespace {

using Entities = std::vector<xEntity::eEntity*>;

// The first entry whose id is not below the entity's.
template <class Vector>
auto LowerBound(Vector& entities, const xEntity::eEntity* entity)
{
    const uint16_t id = entity->Id().Get();
    // Pieces mostly arrive in id order: the end is tried first.
    if (entities.empty() || entities.back()->Id().Get() < id)
        return entities.end();
    return std::lower_bound(entities.begin(), entities.end(), id,
                            [](const xEntity::eEntity* e, uint16_t key) { return e->Id().Get() < key; });
}

}  // namespace

bool SectionSet::Insert(xEntity::eEntity* entity)
{
    if (!entity)
        return false;
    const auto at = LowerBound(entities, entity);
    if (at != entities.end() && *at == entity)
        return false;
    entities.insert(at, entity);
    return true;
}

bool SectionSet::Erase(const xEntity::eEntity* entity)
{
    if (!entity)
        return false;
    const auto at = LowerBound(entities, entity);
    if (at == entities.end() || *at != entity)
        return false;
    entities.erase(at);
    return true;
}

bool SectionSet::Contains(const xEntity::eEntity* entity) const
{
    if (!entity)
        return false;
    const auto at = LowerBound(entities, entity);
    return at != entities.end() && *at == entity;
}

}  // namespace Game
