#pragma once
// The entity commands' target lists ("Experience", "Delete entity", "Link
// fx", "Go safety building", "Cast spell"): each gathers its matches into a
// list of its own first, so that what a command does to them (deleting,
// levelling up, a spell that kills) never changes a list being walked.
//
//     std::vector<xEntity::eEntity*> units;
//     CollectUnits("knight archer", "", FindZone("gate"), units);   // every kingdom, knights first
//     for (xEntity::eEntity* unit : units) ...
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

namespace xEntity {
class eEntity;
}
namespace xHelper {
class eZone;
}

namespace Game::TriggerSystem {

// For each raw id of the set in order, the units that the units observer
// lists of that prototype for the kingdom (for an empty one, every kingdom
// in the kingdoms' order), inside the zone when there is one; appended to
// the list. An id named twice serves its units twice.
GAME_API void CollectUnits(const string& rawIds, const string& kingdom, const xHelper::eZone* zone,
                           std::vector<xEntity::eEntity*>& units);
// For each raw id of the set in order, the buildings that the building
// observer lists of that prototype whose kingdom's tag is that of the text
// (any for an empty text), inside the zone when there is one; appended.
GAME_API void CollectBuildings(const string& rawIds, const string& kingdom, const xHelper::eZone* zone,
                               std::vector<xEntity::eEntity*>& buildings);
// The entities bearing the tag (any case), in the scene's order, inside the
// zone when there is one.
GAME_API std::vector<xEntity::eEntity*> TaggedEntities(const string& tag, const xHelper::eZone* zone);

}  // namespace Game::TriggerSystem
