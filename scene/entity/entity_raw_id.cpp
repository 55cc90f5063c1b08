// Raw ids. No prototype registry exists yet, so no id names a prototype.
#include "scene/entity/entity_raw_id.h"

namespace xEntity::xRaw {

eEntity* eId::Entity() const { return nullptr; }

}  // namespace xEntity::xRaw
