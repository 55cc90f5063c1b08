#pragma once
// How an entity stands to the local user.
//
//     if (xEntity::IsEnemy(target)) ...   // its player is the user's enemy
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

// The entity's player is the user's; false for null.
SCENE_API bool IsUser(const eEntity* entity);
// The entity's player is the user's enemy; false for null.
SCENE_API bool IsEnemy(const eEntity* entity);

}  // namespace xEntity
