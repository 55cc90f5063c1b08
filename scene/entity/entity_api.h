#pragma once
// Free functions through which the engine asks things of an entity without
// knowing its extenders: the names that messages give it, and references to
// entities in files (the 16-bit entity id, 0xFFFF for none).
//
//     xDebug::Warning(0, where, "lost " + xEntity::Dump(entity));   // "peasant{0x1f}"
//     xEntity::Store(target, writer);                               // 0xFFFF for null
//     xEntity::Load(&target, reader);
#include "base/string.h"
#include "scene/scene_api.h"
#include "io/sdl_fwd.h"

namespace xIo {
class eStream;
}  // namespace xIo

namespace xEntity {

class eEntity;

// The prototype's name the entity was made from; "NULL!" for null.
SCENE_API string Name(const eEntity* entity);
// The name with the entity's number: "[actor id]" for an actor, "{0x<id>}"
// for any other, "raw" in the number's place for a prototype; "NULL!" for
// null.
SCENE_API string Dump(const eEntity* entity);

// Writes the entity id (16 bits, 0xFFFF for null).
SCENE_API void Store(eEntity* entity, xIo::eStream& stream);
// Writes the entity id in hexadecimal notation (0xFFFF for null).
SCENE_API void Store(eEntity* entity, xIo::xSdl::eWriter& writer);
// Reads an entity id and gives the entity that has it, null for 0xFFFF or
// when none has it.
SCENE_API void Load(eEntity** entity, xIo::eStream& stream);
// Reads an integer entity id (one outside 0..0xFFFF is an error), then as
// the stream form.
SCENE_API void Load(eEntity** entity, xIo::xSdl::eReader& reader);

}  // namespace xEntity
