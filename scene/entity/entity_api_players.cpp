// An entity's standing to the local user, through the scene's players.
#include "scene/entity/entity_api_players.h"

#include "scene/entity/entity.h"
#include "scene/scene/scene_players.h"

namespace xEntity {

bool IsUser(const eEntity* entity) { return entity && entity->Player() == xScene::User(); }

bool IsEnemy(const eEntity* entity)
{
    return entity && xScene::Relation(entity->Player(), xScene::User()) == xScene::RELATION_ENEMY;
}

}  // namespace xEntity
