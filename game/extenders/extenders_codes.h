#pragma once
// The game's notifications to an entity's extenders (codes past the
// engine's) and the game's global event ids with their records.
//
//     Game::NC_LevelChanged(3, true).Send(unit);
//     const Game::eHealthChanged change{unit, -20.0f};
//     eEvent(Game::EVENT_HEALTH_CHANGED, &change).Send();
#include <cstdint>

#include "base/event.h"
#include "loombase/tag.h"
#include "scene/entity/entity_notify.h"

namespace xEntity {
class eEntity;
}

namespace Game {

class InventoryItem;
class TreasureKeeper;

// 48: the unit's active action has finished.
struct NC_ActionFinished : xEntity::eNotifyCode<NC_ActionFinished, 48> {};
// 53: the owner's level changed.
struct NC_LevelChanged : xEntity::eNotifyCode<NC_LevelChanged, 53> {
    NC_LevelChanged(int level, bool withEffects) : level(level), withEffects(withEffects) {}
    int level;
    bool withEffects;
};
// 54: an animation is asked for.
struct NC_AnimationRequest : xEntity::eNotifyCode<NC_AnimationRequest, 54> {
    explicit NC_AnimationRequest(const eTag& name) : name(name) {}
    eTag name;
};
// 55: a work state started (0), finished (1) or reached a frame (2).
struct NC_WorkState : xEntity::eNotifyCode<NC_WorkState, 55> {
    NC_WorkState(const eTag& name, int kind) : name(name), kind(kind) {}
    eTag name;
    int kind;
};
// 56: an animation frame was reached.
struct NC_FrameReached : xEntity::eNotifyCode<NC_FrameReached, 56> {
    NC_FrameReached(const eTag& name, bool value) : name(name), value(value) {}
    eTag name;
    bool value;
};
// 57: switch to another animation subset.
struct NC_SwitchSubset : xEntity::eNotifyCode<NC_SwitchSubset, 57> {
    explicit NC_SwitchSubset(const eTag& name) : name(name) {}
    eTag name;
};
// 58: the animation subset changed.
struct NC_SubsetChanged : xEntity::eNotifyCode<NC_SubsetChanged, 58> {
    NC_SubsetChanged(const eTag& previous, const eTag& next) : previous(previous), next(next) {}
    eTag previous;
    eTag next;
};
// 59: the weapon's effects changed: the effect names at the two weapon
// points (an empty tag leaves a point as it is) and whether it was forced.
struct NC_WeaponFX : xEntity::eNotifyCode<NC_WeaponFX, 59> {
    NC_WeaponFX(const eTag& first, const eTag& second, bool flag) : first(first), second(second), flag(flag) {}
    eTag first;
    eTag second;
    bool flag;
};
// 64: a new maximum mana.
struct NC_SetMaxMana : xEntity::eNotifyCode<NC_SetMaxMana, 64> {
    explicit NC_SetMaxMana(float maximum) : maximum(maximum) {}
    float maximum;
};
// 71: damaged by the attacker, health left.
struct NC_Damaged : xEntity::eNotifyCode<NC_Damaged, 71> {
    NC_Damaged(xEntity::eEntity* attacker, float health) : attacker(attacker), health(health) {}
    xEntity::eEntity* attacker;
    float health;
};
struct NC_Die : xEntity::eNotifyCode<NC_Die, 76> {};
struct NC_AliveAgain : xEntity::eNotifyCode<NC_AliveAgain, 77> {};
// 78: remove the unit or building (a soft deleter in notify mode).
struct NC_Remove : xEntity::eNotifyCode<NC_Remove, 78> {};
// 79: health reached zero.
struct NC_HealthZero : xEntity::eNotifyCode<NC_HealthZero, 79> {
    NC_HealthZero(xEntity::eEntity* attacker, float health) : attacker(attacker), health(health) {}
    xEntity::eEntity* attacker;
    float health;
};
struct NC_Released : xEntity::eNotifyCode<NC_Released, 85> {};
// 81: an item of the entity was dropped as loot.
struct NC_ItemDropped : xEntity::eNotifyCode<NC_ItemDropped, 81> {
    explicit NC_ItemDropped(InventoryItem* item) : item(item) {}
    InventoryItem* item;
};
// 82: the entity took a treasure: the keeper taken from and how.
struct NC_TreasureTaken : xEntity::eNotifyCode<NC_TreasureTaken, 82> {
    NC_TreasureTaken(const TreasureKeeper* keeper, int32_t value) : keeper(keeper), value(value) {}
    const TreasureKeeper* keeper;
    int32_t value;
};

// Global events.
enum : uint32_t {
    EVENT_JAILER_FIRST = 7000329,
    EVENT_HOME_ENTERED = 7000331,
    EVENT_HOME_LEFT = 7000332,
    EVENT_JAILER_SECOND = 7000341,
    EVENT_MANA_CHANGED = 7000346,
    EVENT_HEALTH_CHANGED = 7000347,
    EVENT_LEVEL_REACHED = 7000350,
    EVENT_RESURRECTION = 7000356,
    EVENT_SOUL_PHASE = 7000358,
    EVENT_ALIVE_AGAIN = 7000360,
    EVENT_DEATH_PHASE = 7000361,
    EVENT_HERO_DIED = 7000368,
    EVENT_UNIT_DIED = 7000369,
    EVENT_UNIT_UPGRADED = 7000371,
    EVENT_LOOT_DROPPED = 7000446,  // data: eEntityEventData of the loot
    EVENT_LOOT_OPENED = 7000447,
};

// 7000346 and 7000347: the entity and the requested change.
struct eValueChanged : eEventData {
    eValueChanged(xEntity::eEntity* entity, float difference) : entity(entity), difference(difference) {}
    xEntity::eEntity* entity;
    float difference;
};
// 7000350 and 7000361: the entity and a number (level, phase).
struct eEntityNumber : eEventData {
    eEntityNumber(xEntity::eEntity* entity, int value) : entity(entity), value(value) {}
    xEntity::eEntity* entity;
    int value;
};

}  // namespace Game
