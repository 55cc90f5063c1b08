#pragma once
// A prototype's raw id on a console line: its name.
//
//     xConsole::eWriter(0) << "Spawned " << rawId << xConsole::endl;
#include "base/console.h"
#include "game/game_api.h"
#include "scene/entity/entity_raw_id.h"

namespace xEntity::xRaw {

// Found by argument lookup beside the id.
GAME_API xConsole::eWriter& operator<<(xConsole::eWriter& writer, const eId& id);

} // namespace xEntity::xRaw
