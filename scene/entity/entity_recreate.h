#pragma once
// Making an attached extender anew in its own slot: the table keeps its
// order, as the entity's prototype gave it, and so do the entity's stored
// blocks and the order in which its extenders are told of a notification.
//
//     xEntity::eExtender* placer = xEntity::Recreate(house, "placer");
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;
class eExtender;

// A new extender of the name (as eEntity::ExtenderCreate reads it) in the
// slot of the attached one of the base name, which goes
// (eExtenders::Substitute); attached at the end when none is. An unknown
// name removes the attached one and gives null.
SCENE_API eExtender* Recreate(eEntity* entity, const char* name);

}  // namespace xEntity
