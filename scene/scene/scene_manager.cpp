// The scene manager's answers. No scene object registers entities yet.
#include "scene/scene/scene_manager.h"

namespace xEntity {

eEntity* Find(eEntityId) { return nullptr; }

}  // namespace xEntity
