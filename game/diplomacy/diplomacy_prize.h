#pragma once
// The gold a death hands out: the heroes near a dead entity that stand in
// a relation to its kingdom, the gold taken from its purses, and the share
// each hero receives.
//
//     const auto heroes = Game::FindRewardedHeroes(dead, Game::Diplomacy::enemy);
//     if (!heroes.empty())
//         Game::ShareReward(heroes, Game::TakeUnitLoot(dead) + Game::TakeBuildingLoot(dead));
#include <vector>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/game_api.h"

namespace Game {

class Kingdom;

// Whether the entity's kingdom stands in the relation to the kingdom
// (false for an entity without nationality or an unknown kingdom).
GAME_API bool HasRelationWithEntity(const Kingdom& kingdom, const xEntity::eEntity* entity,
                                    Diplomacy::WarRelation relation);
// The living heroes of the current scene within "vhRadius_PresentPrize" of
// the entity, the entity excluded, not inside a building, whose kingdom
// stands in the relation to the entity's; in the scene's order.
GAME_API std::vector<xEntity::eEntity*> FindRewardedHeroes(const xEntity::eEntity* entity,
                                                           Diplomacy::WarRelation relation);
// Takes (100 - kept) percent of the gold on the unit's two cash cards out of
// them, kept being the share the entity keeps when it dies; the sum (0
// without a unit extender).
GAME_API float TakeUnitLoot(xEntity::eEntity* entity);
// The same for the building's cash machine, which keeps nothing.
GAME_API float TakeBuildingLoot(xEntity::eEntity* entity);
// Above 0, each hero receives amount / number of heroes as looted gold.
GAME_API void ShareReward(const std::vector<xEntity::eEntity*>& heroes, float amount);
// The heroes FindRewardedHeroes finds share the amount; false when there are
// none.
GAME_API bool PayHeroesAround(const xEntity::eEntity* entity, Diplomacy::WarRelation relation, float amount);

}  // namespace Game
