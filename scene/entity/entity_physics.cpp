// What physics answers of structures: no entity is one in this library.
#include "scene/entity/entity_physics.h"

namespace xEntity {

bool IsStructure(const eEntity*) { return false; }

}  // namespace xEntity
