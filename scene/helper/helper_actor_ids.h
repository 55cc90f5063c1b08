#pragma once
// Lists of actor ids that commands and filters name units by, with their
// text form ("5 7") and their reflection parameter.
//
//     xHelper::eActorIds ids = xHelper::ActorIdsFromText("5  7");   // 5, 7
//     void eGuard::RIX_Handle() { xHelper::ParamActorIds("aids", ids_); }
#include <vector>

#include "base/string.h"
#include "scene/entity/entity_ids.h"
#include "scene/scene_api.h"

namespace xHelper {

using eActorIds = std::vector<xEntity::eActorId>;

// The ids in decimal, separated by single spaces.
SCENE_API string ActorIdsText(const eActorIds& ids);
// Splits at spaces; each non-empty piece that is a 16-bit decimal number is
// an id, any other piece is passed over.
SCENE_API eActorIds ActorIdsFromText(const char* text);
// The list as a parameter: shown and set as its text, stored as
// consecutive integers and read back while integers follow, each read id
// validated as an object id; marked as not default while the list is not
// empty.
SCENE_API void ParamActorIds(const char* name, eActorIds& ids);

}  // namespace xHelper
