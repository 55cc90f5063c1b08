// The RPG module's look-up, its class draw and its notifications: the
// spawn, the quant's pending effects, death wipe and deferred deletes.
#include "game/magic/magic_rpg_module.h"

#include <algorithm>
#include <cmath>

#include "game/ai/ai_mover.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_level.h"
#include "game/units/units_entity_classes.h"
#include "game/world/world_effect_appliers.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game {

namespace {

// Room the two perk lists start with.
constexpr size_t kPerksRoom = 10;

}  // namespace

// Drives a unit's perks from entity notices. Spawn draws a hero's class bonuses and reads the
// walking speed; a zero-health or death notice switches quant updates on, and the quant then
// applies pending effects, strips a dead owner's perks, frees the parked instances and switches
// updates off again.
RPGModule::RPGModule()
{
    perks.reserve(kPerksRoom);
    pendingDeletion.reserve(kPerksRoom);
}

RPGModule::~RPGModule() { DeleteAll(); }

int RPGModule::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

RPGModule* RPGModule::Get(const xEntity::eEntity* entity) { return Extender<RPGModule>(entity); }

const EffectorValues RPGModule::constructedRow_;

void RPGModule::RandomizeClass()
{
    const EffectorValues& type = Row();
    // The order fixes which attribute gets which draw, so changing it changes the result for the
    // same generator state.
    float EffectorValues::*const attributes[] = {&EffectorValues::agility, &EffectorValues::strength,
                                                 &EffectorValues::stamina, &EffectorValues::intellect};
    for (float EffectorValues::*attribute : attributes) {
        // The remainder 0 to 10 becomes -5 to 5; the cast comes before the subtraction because
        // unsigned arithmetic would wrap below zero. For a type value of 3.5 the floor is
        // trunc(-2.5) = -2, so a draw of -5 becomes -2 and the sum is 1.5.
        const float r = float(int32_t(xRnd::randomizer->Next() % 11u) - 5);
        // In floats: a type value of any size bounds it without overflow.
        classRandomization.*attribute = std::max(r, std::trunc(1.0f - type.*attribute));
    }
}

void RPGModule::OnNotify(xEntity::eNotify& notify)
{
    if (Notify<xEntity::NC_Rix>()) {
    } else if (Notify<xEntity::NC_Quant>()) {
        OnQuant();
    } else if (Notify<NC_HealthZero>() || Notify<NC_Die>()) {
        SetQuantUse(true);
    } else if (Notify<xEntity::NC_Spawn>()) {
        OnSpawn();
    }
    eExtender::OnNotify(notify);
}

void RPGModule::SetQuantUse(bool on)
{
    if (quantOn_ == on)
        return;
    quantOn_ = on;
    QuantUse(on);
}

void RPGModule::OnSpawn()
{
    xEntity::eEntity* owner = Owner();
    if (randomizationPending && EntityClasses::IsHero(owner)) {
        // Cleared so that a later spawn keeps the bonuses already drawn. The level notice follows
        // the draw, so its receivers find the new bonuses in place.
        randomizationPending = false;
        RandomizeClass();
        if (const Level* found = CheckedExtender<Level>(owner))
            NC_LevelChanged(found->CurrentLevel(), false).Send(owner);
    }
    // Read at each spawn, for heroes and others alike; without a mover the previous value stays.
    if (AI::eIMover* mover = AI::eIMover::Get(owner))
        baseSpeed = mover->GetSpeed(AI::MoveMode::Walk);
}

void RPGModule::OnQuant()
{
    xEntity::eEntity* owner = Owner();
    // Runs before the death check, so that effects still pending on a dead unit are applied first
    // and their removal below has something to undo.
    ApplyPendingEffects();
    if (!IsAlive(owner) && !perks.empty()) {
        const PerkEffectContext context = Context(nullptr);
        for (const auto& instance : perks) {
            instance->StopTimers();
            RemovePerkEffects(*instance, context);
        }
        perks.clear();
        magicBlockers = 0;
        aiLocks = 0;
    }
    pendingDeletion.clear();
    SetQuantUse(false);
}

void RPGModule::ApplyPendingEffects()
{
    if (!effectsPending)
        return;
    // Cleared before the loop, so a nested call returns at once and the effects are not applied
    // twice.
    effectsPending = false;
    // Indexed: a reactivation may park an instance, never add one.
    for (size_t i = 0; i < perks.size(); ++i)
        OnPerkReactivate(*perks[i]);
}

void RPGModule::DeleteAll()
{
    for (PerkList* list : {&perks, &pendingDeletion}) {
        // Timers stop before the list is cleared, so no instance is destroyed with its timers
        // running.
        for (const auto& instance : *list)
            instance->StopTimers();
        list->clear();
    }
}

}  // namespace Game
