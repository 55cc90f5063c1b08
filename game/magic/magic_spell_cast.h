#pragma once
// What a cast does beside the spell's own test and cast: whether an entity
// is a target a spell may touch, and the effects a cast has on its targets,
// the casting kingdom's cash and the map.
//
//     if (Game::Magic::IsValidTarget(orc, north, eTargetKind::Enemy, spell->filter)) ...
//     Game::Magic::ApplyHealthChange(eDamageKind::Magic, -100.0f, orc);   // through its magic defence
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/magic/magic_spell.h"
#include "geometry/vec3.h"

namespace Game::Magic {

// 7000074: the entity's health went down through a spell.
inline constexpr uint32_t kSpellHealthFell = 7000074;

// Whether the entity may be touched by a spell of the kind cast by the
// kingdom: it carries one of the filter's classes (an empty filter, or an
// entity without classes, passes), lives (or the kind is Grave), is not
// fogged for the kingdom, is not inside a building, and stands to the
// kingdom as the kind asks.
GAME_API bool IsValidTarget(const xEntity::eEntity* entity, const KingdomDescriptor& kingdom, eTargetKind kind,
                            const StackArray<eTag, Spell::kClasses>& filter);
// A strength's change of the entity's health: healing as it is, damage
// through the entity's defence of the kind. Changes of at most 0.00001 do
// nothing; a change sends 71 and 70 to a survivor, 79 to an entity left
// without health, and 7000074 when the health went down.
GAME_API void ApplyHealthChange(eDamageKind kind, float strength, xEntity::eEntity* entity);
// The unit of the raw id at the point, facing at random, of the kingdom,
// removed after the live time when it is above zero. A unit that cannot be
// spawned is written to the console.
GAME_API void SpawnSpellUnit(const Vec3& point, const KingdomDescriptor& kingdom, float liveTime,
                             const xEntity::xRaw::eId& raw);
// Takes the tax of the targets' cash machines (castles' machines and
// entities that are dead, unfinished or nearly destroyed left out) and pays
// the fraction's rest into the kingdom's castle. The preview, when given,
// gets the tax found and what the castle would receive; a dry run moves
// nothing. A kingdom without a castle takes nothing.
// Appends every building, every unit of each kingdom and every sewer that
// reaches into the circle (centre, radius): one of the first 30 outline
// points of one of its volumes (or, without one, its position) lies in the
// sphere's box, and its position lies nearer than the radius and its own
// radius. Listed twice, appended twice. The same on every machine: nothing
// asks the local player's control.
GAME_API void GatherEntitiesInArea(const Vec3& centre, float radius, std::vector<xEntity::eEntity*>& list);
GAME_API void CollectMoneyOffPercent(CollectPreview* preview, float fraction,
                                     const std::vector<xEntity::eEntity*>& targets, const KingdomDescriptor& kingdom);

}  // namespace Game::Magic
