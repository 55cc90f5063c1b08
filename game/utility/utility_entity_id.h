#pragma once
// The entity that a stored 16-bit id names in the current scene.
//
//     int id = -1;
//     item >> id;
//     xEntity::eEntity* guild = Utility::EntityOfStoredId(id);   // null when none has it
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}

namespace Utility {

// Null for an id outside 0..0xFFFE or one that no entity has.
GAME_API xEntity::eEntity* EntityOfStoredId(int id);

}  // namespace Utility
