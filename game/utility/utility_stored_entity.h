#pragma once
// An entity reference in a stored block: its 16-bit id in hexadecimal under
// a key, and the reading that says when the entity is gone. A link read
// while a map or a mission is read waits for the end of the load, so that it
// may name an entity stored after its block.
//
//     Utility::StoreEntity(writer, "target", target.Get());     // {target 1a}
//     Utility::LoadEntityLink(item, target, "ProtectEntityTask", "target");
//     // gone: "ProtectEntityTask::Load() <target not found, id 26>."
#include "base/debug.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
class eExtender;
}
namespace xIo::xSdl {
class eReaderIterator;
class eWriter;
}  // namespace xIo::xSdl

namespace Utility {
class EntityLink;

// Nothing for null.
GAME_API void StoreEntity(xIo::xSdl::eWriter& writer, const char* key, const xEntity::eEntity* entity);
// The entity, or the id a waiting link waits for; nothing for neither.
GAME_API void StoreEntity(xIo::xSdl::eWriter& writer, const char* key, const EntityLink& link);

// Reads the item's id into the link: while a map or a mission is read the
// link waits for the whole load, else it is looked up now. Gone then: the
// link is empty after the console line naming the class and what was looked
// for.
GAME_API void LoadEntityLink(xIo::xSdl::eReaderIterator& item, EntityLink& link, const char* className,
                             const char* what);
// The same; gone: a warning (level 1) of the text at the place.
GAME_API void LoadEntityLink(xIo::xSdl::eReaderIterator& item, EntityLink& link, const xDebug::eWhere& where,
                             const char* text);
// The same; gone: the link is empty, nothing said.
GAME_API void LoadEntityLink(xIo::xSdl::eReaderIterator& item, EntityLink& link);
// The same for an id already read; gone: the link is empty, nothing said.
GAME_API void LinkStoredId(EntityLink& link, int id);
// The same; gone: the console line naming the class and what was looked for.
GAME_API void LinkStoredId(EntityLink& link, int id, const char* className, const char* what);
// The same; gone: the game's error report of the text at the place.
GAME_API void LinkStoredIdOrReport(EntityLink& link, int id, const xDebug::eWhere& where, const char* text);

// What an extender does with the entity of a stored id once it is known;
// found is null when no entity has the id.
using TakeEntity = void (*)(xEntity::eExtender& extender, xEntity::eEntity* found, int id);
// Hands the entity of the id to the extender (for the lists it keeps):
// while a map or a mission is read, once the whole load is read, in the
// order read, and not at all when the extender or its entity is gone by
// then; otherwise now.
GAME_API void TakeStoredId(xEntity::eExtender& extender, int id, TakeEntity take);

// The entity of the item's id now, or null after the console line naming
// the class and what was looked for.
GAME_API xEntity::eEntity* LoadEntity(xIo::xSdl::eReaderIterator& item, const char* className, const char* what);

}  // namespace Utility
