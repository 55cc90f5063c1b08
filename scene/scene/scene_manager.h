#pragma once
// What the scene manager answers about the scene it keeps: entities by id.
//
//     if (xEntity::eEntity* e = xEntity::Find(id)) ...
#include "scene/entity/entity_ids.h"
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;

// The entity registered under the id in the current scene, or null (also
// without a scene).
SCENE_API eEntity* Find(eEntityId id);

}  // namespace xEntity
