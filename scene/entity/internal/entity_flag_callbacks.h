#pragma once
// The callbacks of the library's entity flags that act when they change.
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xEntity::xInternal {

SCENE_LOCAL void OnNoGroupMesh(eEntity* entity, bool value);
SCENE_LOCAL void OnTemporaryUid(eEntity* entity, bool value);

}  // namespace xEntity::xInternal
