/*
 * Turns a stored integer id into an entity of the current scene.
 */
#include "game/utility/utility_entity_id.h"

#include <cstdint>

#include "scene/scene/scene_manager.h"

namespace Utility {

xEntity::eEntity* EntityOfStoredId(int id)
{
    // The range is tested before the cast, which would otherwise wrap 0x10001 to 1 and find a
    // different entity.
    return id >= 0 && id < 0xFFFF ? xEntity::Find(xEntity::eEntityId(static_cast<uint16_t>(id))) : nullptr;
}

}  // namespace Utility
