#pragma once
// The description of one unit action, as the actions database reads it from
// the rules and presentation files: what the action does, whom it may be
// used on, the logic effects every hit of it carries and the visual effects
// shown at the actor, its weapon, the target and the missile.
//
//     const ActionStaticData* slash = db.Find(eTag("slash"));
//     if (slash && slash->HasGroup(ActionTargetGroup::EnemyUnit)) ...
//     for (const ActionLogicEffect& effect : slash->logicEffects) ...   // Damage first for attacks and heals
#include <cstdint>
#include <vector>

#include "game/game_api.h"
#include "game/stdlib/stdlib_stack_array.h"
#include "loombase/tag.h"

namespace Game::UnitActions {

enum class ActionAlignment : int32_t { Harm = 0, Help = 1, Buff = 2 };
enum class ActionType : int32_t { None = 0, Attack = 1, Heal = 2 };
// Which of the actor's three per-skill damage and defence values apply.
enum class ActionSkill : int32_t { Melee = 0, Missile = 1, Magic = 2 };
// The centre of an area action.
enum class ActionLocation : int32_t { Self = 0, Target = 1 };
enum class ActionEvent : int32_t { None = 0, OnStart = 1, OnApply = 2, OnSpawnMissile = 3 };
// Group 0 is never set: its test always fails.
enum class ActionTargetGroup : int32_t {
    Never = 0,
    Self = 1,
    AllyUnit = 2,
    AllyBuilding = 3,
    EnemyUnit = 4,
    EnemyBuilding = 5
};
inline constexpr int kActionTargetGroups = 6;

// The kind of a logic effect; a hit record stores it as a number (0 is none).
enum class LogicEffectKind : int32_t {
    None = 0,
    Damage = 1,
    Summon = 2,
    Theft = 3,
    Taunt = 4,
    Knockback = 5,
    AddPerk = 6,
    RemovePerk = 7,
    AddPerkSelf = 8,
    HealSelf = 9
};

struct GAME_API ActionLogicEffect {
    // The perk of the perk effects, the unit of a summon; empty otherwise.
    eTag name;
    // The factor of a self heal.
    float value = 0.0f;
    // The cap of a summon.
    int32_t count = 0;
    // A summon's pets are released with the action.
    bool flag = false;
    LogicEffectKind kind = LogicEffectKind::None;

    bool operator==(const ActionLogicEffect&) const = default;
};

// A visual effect spawned at a bone when its event comes.
struct GAME_API ActionEventFx {
    ActionEvent event = ActionEvent::None;
    eTag effect;
    eTag bone;

    bool operator==(const ActionEventFx&) const = default;
};

// The places of the event effects, in their order.
enum class ActionFxPlace : int32_t { Self = 0, Weapon = 1, Target = 2, Arrow = 3 };
inline constexpr int kActionFxPlaces = 4;

struct GAME_API ActionStaticData {
    static constexpr size_t kMaxLogicEffects = 8;

    eTag name;
    // Hits travel as missiles; otherwise they are applied at once.
    bool ranged = false;
    // A melee action that needs its target within reach.
    bool trimDistance = false;
    float manaCost = 0.0f;
    // Seconds after a use before the action is ready again.
    float coolDown = 0.0f;
    // 0 hits the single target.
    float aoeRadius = 0.0f;
    float rangeMod = 1.0f;
    float missileVelocity = 13.0f;
    ActionAlignment alignment = ActionAlignment::Harm;
    ActionType type = ActionType::Attack;
    ActionSkill usedSkill = ActionSkill::Melee;
    float skillMod = 1.0f;
    int32_t minUnitLevel = 0;
    ActionLocation location = ActionLocation::Self;
    bool targetGroups[kActionTargetGroups] = {};
    // Class tags of which a target needs one; empty for any.
    std::vector<eTag> filter;
    // The unit kinds that may learn the action.
    std::vector<eTag> units;
    bool system = false;
    eTag animation;
    // The missile model of a ranged action.
    eTag missile;
    StackArray<ActionLogicEffect, kMaxLogicEffects> logicEffects;
    ActionEventFx eventFx[kActionFxPlaces];

    // Whether the group is set; group 0 never is.
    bool HasGroup(ActionTargetGroup group) const
    {
        return group != ActionTargetGroup::Never && targetGroups[int(group)];
    }
    const ActionEventFx& Fx(ActionFxPlace place) const { return eventFx[int(place)]; }
};

}  // namespace Game::UnitActions
