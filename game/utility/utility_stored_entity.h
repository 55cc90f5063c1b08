#pragma once
// An entity reference in a stored block: its 16-bit id in hexadecimal under
// a key, and the look-up that says on the console when the entity is gone.
//
//     Utility::StoreEntity(writer, "target", target.Get());     // {target 1a}
//     target = Utility::LoadEntity(item, "ProtectEntityTask", "target");
//     // gone: "ProtectEntityTask::Load() <target not found, id 26>."
#include "base/debug.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}
namespace xIo::xSdl {
class eReaderIterator;
class eWriter;
}  // namespace xIo::xSdl

namespace Utility {

// Nothing for null.
GAME_API void StoreEntity(xIo::xSdl::eWriter& writer, const char* key, const xEntity::eEntity* entity);
// The entity of the item's id, or null after the console line naming the
// class and what was looked for.
GAME_API xEntity::eEntity* LoadEntity(xIo::xSdl::eReaderIterator& item, const char* className, const char* what);
// The entity of the item's id, or null after a warning (level 1) of the
// text at the place.
GAME_API xEntity::eEntity* LoadEntityOrWarn(xIo::xSdl::eReaderIterator& item, const xDebug::eWhere& where,
                                            const char* text);

}  // namespace Utility
