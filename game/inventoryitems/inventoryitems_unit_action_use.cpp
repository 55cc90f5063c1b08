// A unit action's use: whether it may be used on a target and how well it
// fits, its execution (targets, hit records, at once or by missile, pets,
// mana and cool-down) and the release of its pets.
#include <algorithm>
#include <cmath>

#include "game/ai/ai_paths_finder.h"
#include "game/buildings/buildings_building.h"
#include "game/death/death_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/extenders/extenders_mana.h"
#include "game/inventoryitems/inventoryitems_action_effects_applier.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/inventoryitems/inventoryitems_unit_action.h"
#include "game/inventoryitems/inventoryitems_weapon.h"
#include "game/magic/magic_rpg_module.h"
#include "game/units/units_entity_classes.h"
#include "game/world/internal/world_hit_attacker.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_raw_id.h"

namespace Game::UnitActions {
namespace {

// A use on an area is worth half again as much.
constexpr float kAreaBonus = 1.5f;
// The entities an area's list holds before it grows: more than the records
// of one use, for those passed over.
constexpr size_t kAreaRoom = 2 * kMaxHitRecords;

}  // namespace

// Reads data_ without a test, so the caller must have made sure of a description. An actor without
// a Mana extender cannot pay, while one holding exactly the cost can.
bool UnitAction::HasMana(const xEntity::eEntity* actor) const
{
    const Mana* mana = Extender<Mana>(actor);
    return mana && mana->Current() >= data_->manaCost;
}

bool UnitAction::TargetIsHurt(const xEntity::eEntity* target)
{
    // A missing target, or one without health, counts as hurt, so a heal is not refused on that
    // ground and the target groups in Score decide.
    const Health* health = target ? Health::Get(target) : nullptr;
    return !health || health->Current() < health->Max();
}

bool UnitAction::TargetLacksPerk(const xEntity::eEntity* target) const
{
    // Used without a null test: CanUse asks for the target's module before it calls this. An
    // action without logic effects has no perk to be lacking, so the answer is then false.
    const RPGModule* rpg = RPGModule::Get(target);
    for (const ActionLogicEffect& effect : data_->logicEffects)
        if (!rpg->HasPerk(effect.name))
            return true;
    return false;
}

bool UnitAction::WithinReach(const xEntity::eEntity* actor, const xEntity::eEntity* target) const
{
    const Vec3 d = target->Position() - actor->Position();
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // The distance less both radii within the melee reach.
    return distance <= AI::GetMeleeDistance(actor, target);
}

bool UnitAction::CanSummonMore() const
{
    if (!data_)
        return false;
    // Counts live pets and not slots, so a pet that is gone makes room at once. An effect with
    // count 3 refuses at three live pets and allows at two; a count of 0 or less sets no cap.
    const uint32_t alive = LivePets();
    for (const ActionLogicEffect& effect : data_->logicEffects)
        if (effect.kind == LogicEffectKind::Summon && effect.count > 0 && alive >= uint32_t(effect.count))
            return false;
    return true;
}

bool UnitAction::PassesFilter(const xEntity::eEntity* entity) const
{
    // An empty filter lets everything through, even null. Otherwise one matching class is enough,
    // and an entity without classes fails.
    if (!data_ || data_->filter.empty())
        return true;
    if (!entity)
        return false;
    const EntityClasses* classes = Extender<EntityClasses>(entity);
    if (!classes)
        return false;
    for (const eTag& tag : data_->filter)
        if (classes->Has(tag))
            return true;
    return false;
}

bool UnitAction::CanUse(const xEntity::eEntity* actor, const xEntity::eEntity* target, float& score)
{
    score = -1.0f;
    if (!data_ || !actor)
        return false;
    const ActionStaticData& data = *data_;
    // Clears a cool-down that has run out, which is why CanUse is not const.
    if (IsCoolingDown())
        return false;
    if (data.manaCost > kLeast && !HasMana(actor))
        return false;
    // An actor without a level is not held to the minimum.
    if (const Level* level = Level::FromEntity(actor); level && level->CurrentLevel() < data.minUnitLevel)
        return false;
    if (!CanSummonMore())
        return false;
    if (data.type == ActionType::Heal && !TargetIsHurt(target))
        return false;
    if (const RPGModule* rpg = RPGModule::Get(actor); rpg && rpg->IsMagicBlocked(data))
        return false;
    // The module lookup on the target also protects TargetLacksPerk, which dereferences it.
    // Targets without a module skip the perk test.
    if (data.alignment == ActionAlignment::Buff && target && RPGModule::Get(target) && !TargetLacksPerk(target))
        return false;
    // The distance counts just for a melee action aimed at someone else; ranged actions and those
    // without trimDistance pass at any distance.
    if (target && actor != target && !data.ranged && data.trimDistance && !Extender<Building>(target) &&
        !WithinReach(actor, target))
        return false;
    return Score(actor, target, score);
}

bool UnitAction::Score(const xEntity::eEntity* actor, const xEntity::eEntity* target, float& score) const
{
    score = -1.0f;
    if (!data_)
        return false;
    const ActionStaticData& data = *data_;
    if (!PassesFilter(target))
        return false;
    bool fits = false;
    // Stops at the first group that is switched on and matches; further matches add nothing to the
    // score.
    for (int group = 0; group < kActionTargetGroups && !fits; ++group)
        fits = data.targetGroups[group] && groupTests_[group](*this, actor, target);
    if (!fits)
        return false;
    // With a damage of 20, a skill factor of 1.5 and two logic effects the score is 60, and an
    // area action raises it to 90.
    if (const RPGModule* rpg = RPGModule::Get(actor))
        score = rpg->GetDps(int32_t(data.usedSkill)) * data.skillMod * float(data.logicEffects.size());
    if (data.aoeRadius > kLeast)
        score *= kAreaBonus;
    return true;
}

void UnitAction::BuildHits(xEntity::eEntity* actor, const std::vector<xEntity::eEntity*>& entities, float power,
                           HitRecords& hits) const
{
    if (!data_ || data_->logicEffects.empty())
        return;
    const ActionStaticData& data = *data_;
    // The actor's side of every record is the same: read once.
    const HitAttacker attacker(actor, int32_t(data.usedSkill), data.skillMod, power);
    const bool filtered = !data.filter.empty();
    for (xEntity::eEntity* entity : entities) {
        // Checked before a record is made, so entities past the limit are dropped in list order.
        // Dead or filtered ones do not use up a place.
        if (hits.size() >= kMaxHitRecords)
            break;
        if (IsDead(entity) || (filtered && !PassesFilter(entity)))
            continue;
        // Made in its slot and given back when the type's hook refuses it.
        hits.TryEmplaceBack(kStackArrayWhere);
        HitInfo& hit = hits.back();
        // The record gets its own copy of the effects, which AddWeaponEnchants may later extend
        // without touching the shared description.
        hit.effects = data.logicEffects;
        attacker.Compute(entity, hit);
        // A record the computation left without its pair is linked here.
        if (!hit.target.Get()) {
            hit.archer = actor;
            hit.target = entity;
        }
        // The hook comes after Compute because it may replace the computed damage, as MakeHeal
        // does. A refusal removes the record just made, which is still the last one.
        if (!typeHooks_[int(data.type)](*this, hit))
            hits.pop_back();
    }
}

void UnitAction::AddWeaponEnchants(const StackArray<eTag, 5>& enchants, HitRecords& hits) const
{
    for (HitInfo& hit : hits)
        for (const eTag& enchant : enchants) {
            // Leaves the enchant loop for this hit alone; the next hit may still have room.
            if (hit.effects.size() >= HitInfo::kMaxEffects)
                break;
            // Only an AddPerk effect of the same name counts as held. Effects added in earlier
            // rounds are scanned too, so an enchant listed twice on the weapon is added once.
            bool held = false;
            for (const ActionLogicEffect& effect : hit.effects)
                held = held || (effect.kind == LogicEffectKind::AddPerk && effect.name == enchant);
            if (!held)
                hit.effects.TryPushBack({enchant, 0.0f, 0, false, LogicEffectKind::AddPerk});
        }
}

// Carries out a use without repeating the cool-down, mana, level or reach tests, so callers ask
// CanUse first. The mana is spent and the cool-down started even when no target yields a hit.
bool UnitAction::Execute(xEntity::eEntity* actor, xEntity::eEntity* target, std::vector<xEntity::eEntity*>& missiles)
{
    // Done first because new pets are appended at the end of the room, and gaps left by lost pets
    // would otherwise count against kMaxPets.
    CompactPets();
    if (!target || !actor || !data_)
        return false;
    const VhInventory* inventory = Extender<VhInventory>(actor);
    if (!inventory)
        return false;
    const ActionStaticData& data = *data_;
    const Weapon* weapon = inventory->GetWeapon();
    const RPGModule* rpg = RPGModule::Get(actor);
    // Either factor is 1 when its source is missing: a frequency factor of 1.2 with a weapon
    // timeDiff of 0.5 gives a power of 0.6.
    const float power = (rpg ? rpg->GetFrequencyFactor() : 1.0f) * (weapon ? weapon->timeDiff : 1.0f);
    // A negative gun count becomes 0 before the unsigned cast, which would otherwise turn it into
    // an enormous number of missiles. An actor without a weapon fires one.
    const uint32_t guns = weapon ? uint32_t(std::max(weapon->gunsCount, 0)) : 1u;

    std::vector<xEntity::eEntity*> targets;
    // Starts as the target for a single use; CollectAreaTargets may change it to the actor when
    // the area lies around the user.
    xEntity::eEntity* centre = target;
    if (data.aoeRadius > 0.0f) {
        // Room at once for an area that gives every record a use can make.
        targets.reserve(kAreaRoom);
        CollectAreaTargets(actor, target, targets, centre);
    } else {
        targets.push_back(target);
    }

    HitRecords hits;
    BuildHits(actor, targets, power, hits);
    if (!hits.empty()) {
        if (data.alignment == ActionAlignment::Harm && weapon)
            AddWeaponEnchants(weapon->Enchants(), hits);
        // A melee use applies its hits now and learns at once which units were summoned. A ranged
        // one hands the records to the missiles, so no pets are adopted on that path.
        if (!data.ranged) {
            SummonList summons;
            ActionLogicEffectsApplier::ApplyHits(hits, summons);
            for (xEntity::eEntity* pet : summons)
                if (pet && petCount_ < kMaxPets)
                    PushPet(pet);
        } else if (centre) {
            // Missiles fly to the centre, while the records they carry name the entities to be
            // hit.
            SpawnMissiles(actor, centre, guns, hits, xEntity::xRaw::eId(data.missile.c_str()), missiles);
        }
    }
    if (data.manaCost > kLeast)
        if (Mana* mana = Extender<Mana>(actor))
            mana->SetMana(mana->Current() - data.manaCost);
    StartCooldown();
    return true;
}

void UnitAction::ReleasePets()
{
    if (!data_ || petCount_ == 0)
        return;
    // One flagged effect is enough to release the whole set of pets, including those another
    // effect summoned.
    bool takesPets = false;
    for (const ActionLogicEffect& effect : data_->logicEffects)
        takesPets = takesPets || effect.flag;
    if (!takesPets)
        return;
    // Sends the notification without dropping the links or changing the count; links whose pets
    // are gone are removed by the CompactPets call in the next Execute.
    for (uint32_t i = 0; i < petCount_; ++i)
        if (xEntity::eEntity* pet = PetAt(i).Get())
            NC_Remove().Send(pet);
}

}  // namespace Game::UnitActions
