#pragma once
// Spawning once more for extenders made after the spawn: an entity spawns
// once, so extenders re-created on a living entity (another look, rebuilt
// from another prototype) are told of the spawn here, each as the spawn
// told the others.
//
//     xEntity::Respawn(house, {newPlacer, newAttachment});
#include <vector>

#include "scene/scene_api.h"

namespace xEntity {

class eEntity;
class eExtender;

// NC_Spawn to each of the extenders (null ones skipped) of a spawned
// entity; nothing for an entity that has not spawned.
SCENE_API void Respawn(eEntity* entity, const std::vector<eExtender*>& extenders);

}  // namespace xEntity
