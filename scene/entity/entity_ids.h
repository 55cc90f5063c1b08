#pragma once
// The ids an entity carries.
#include "scene/object_id.h"

namespace xEntity {

// Unique within a scene; 0xFFFF is none.
using eEntityId = eObjectId<unsigned short, 65535, 1>;
// The id of an entity as an actor; 0 is none.
using eActorId = eObjectId<unsigned short, 0, 0>;
// A player, at most 18 of them; 255 is none.
using ePlayerId = eObjectId<unsigned char, 255, 0>;
// An extender's slot in its entity's attach order; 255 is none.
using eSlotId = eObjectId<unsigned char, 255, 0>;

}  // namespace xEntity
