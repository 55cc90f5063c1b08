// The heroes' allure: each task's sum of terms.
#include "game/ai/ai_hero_target_manager.h"

#include <algorithm>
#include <cmath>

#include "game/ai/ai_allure_factors.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_entity_prime_cost.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"

namespace Game::AI {
namespace {

// Rates a task for a hero by adding up the terms that matter for its kind. GetAllure turns the
// task name into a kind and picks the terms, and each helper weighs one of them by a global factor
// and mostly by a class factor too. Distance and Danger come back already negated, so they are
// added as costs. Both kinds of flag share FlagValue, and Theft builds on the result of Loot.
constexpr xDebug::eWhere kUnknownTask{"AI/TargetManager/Managers/HeroTargetManager", 529};

}  // namespace

float HeroTargetManager::FlagValue(float reward, size_t takers) const
{
    // Levels above maxHeroLevel no longer lower the value of a flag.
    const int capped = std::min(Allure::Level(owner), maxHeroLevel);
    // The owner counts as one more taker. From 19 takers on the divisor stays at 20, so a crowded
    // flag keeps some worth.
    const size_t shares = std::min(takers + 1, size_t(kMaxTakersDivisor));
    // A reward of 250.9 at capped level 5 with one taker is 250 / (10 × 2) = 12.5.
    return std::trunc(reward) / (static_cast<float>(capped + 5) * static_cast<float>(shares));
}

float HeroTargetManager::Distance(const xEntity::eEntity* target) const
{
    return -(HeroAllureFactors::Instance().dist * cl_dist * Allure::GroundDistance(owner, target));
}

float HeroTargetManager::Danger(const xEntity::eEntity* target, int level) const
{
    const HeroAllureFactors& f = HeroAllureFactors::Instance();
    return -(cl_danger * Allure::DangerPart(f.danger_1, Allure::Danger(owner, target), level, f.danger_2));
}

float HeroTargetManager::Loot(const xEntity::eEntity* target, int level) const
{
    // The level is not capped here, unlike in FlagValue. A cost of 300 with all factors 1 gives 20
    // at level 10.
    const float loot = EntityPrimeCost::CostOf(target) * HeroAllureFactors::Instance().loot * cl_loot /
                       static_cast<float>(level + 5);
    // Relations are applied to a positive value only; zero or less passes through unchanged.
    return loot > 0.0f ? Allure::ApplyRelations(lootRelations, target, loot) : loot;
}

// The loot passed in has its own relations applied already, so for a target in both maps the two
// adjustments build on each other.
float HeroTargetManager::Theft(const xEntity::eEntity* target, float loot) const
{
    if (!HasSomethingToSteal(target))
        return 0.0f;
    const float theft = loot * HeroAllureFactors::Instance().theft * cl_theft;
    return theft > 0.0f ? Allure::ApplyRelations(theftRelations, target, theft) : theft;
}

float HeroTargetManager::OrderFlag(const xEntity::eEntity* target, bool attack) const
{
    const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(owner);
    const auto* holder = Extender<Flags::OrderFlagHolder>(target);
    if (!kingdom || !holder)
        return 0.0f;
    const Flags::Reward* record =
        attack ? holder->flag.FindAttackReward(*kingdom) : holder->flag.FindProtectReward(*kingdom);
    // The flag holds separate records for attack and protection by kingdom. Without one for the
    // owner's kingdom the term is 0.
    if (!record)
        return 0.0f;
    const HeroAllureFactors& f = HeroAllureFactors::Instance();
    const float weight = attack ? f.flag_attack * cl_flag_attack : f.flag_protect * cl_flag_protect;
    return FlagValue(record->reward, record->heroes.entities.size()) * weight * Allure::StatueMultiplier(*kingdom);
}

float HeroTargetManager::ExploreFlag(const xEntity::eEntity* target) const
{
    const KingdomDescriptor* kingdom = EntityNationality::CheckedFatherLand(owner);
    const auto* holder = Extender<Flags::ExploreFlagHolder>(target);
    if (!kingdom || !holder)
        return 0.0f;
    // The explore flag carries a single reward, so the kingdom serves only for the statue
    // multiplier.
    return FlagValue(holder->flag.reward, holder->flag.heroes.entities.size()) *
           HeroAllureFactors::Instance().flag_explore * cl_flag_explore * Allure::StatueMultiplier(*kingdom);
}

float HeroTargetManager::Heal(const xEntity::eEntity* target) const
{
    const Health* health = Extender<Health>(target);
    // The negated comparison also turns away a NaN maximum, and keeps the division below from a
    // zero one.
    if (!health || !(health->Max() > 0.0f) || !Diplomacy::EntitiesHaveRelation(owner, target, Diplomacy::same))
        return 0.0f;
    // Percentage of health missing: 30 of 120 gives 75.
    return 100.0f - health->Current() / health->Max() * 100.0f;
}

float HeroTargetManager::GetAllure(const char* taskType, xEntity::eEntity* target)
{
    using Allure::TaskKind;
    const TaskKind kind = Allure::KindOf(taskType);
    // Answered before the owner's level or the target is looked at.
    if (kind == TaskKind::Casting)
        return castingTaskTotalAllure;
    const int level = Allure::Level(owner);
    switch (kind) {
    case TaskKind::AttackQuest:
        return Distance(target) + Danger(target, level) + OrderFlag(target, true);
    case TaskKind::ProtectQuest:
        return Distance(target) + Danger(target, level) + OrderFlag(target, false);
    case TaskKind::ExploreQuest:
        return Distance(target) + ExploreFlag(target);
    case TaskKind::Theft:
        // Loot enters only as the base of the theft term and is not added itself, so a target with
        // nothing to steal rates by distance and danger alone.
        return Distance(target) + Danger(target, level) + Theft(target, Loot(target, level));
    case TaskKind::AttackEntity:
    case TaskKind::AttackEntityInZone:
    case TaskKind::CollectLoot:
        return Distance(target) + Danger(target, level) + Loot(target, level);
    case TaskKind::PayDuty:
    case TaskKind::Purchase:
    case TaskKind::UndergoTreatment:
        return Distance(target) + Danger(target, level);
    case TaskKind::BuffEntity:
        // Danger is negated already, so subtracting it raises the rating of a buff as the danger
        // grows.
        return Distance(target) - Danger(target, level);
    case TaskKind::HealEntity:
        return Distance(target) + Danger(target, level) + Heal(target);
    case TaskKind::GoSafetyBuilding:
    case TaskKind::GoSafetyBuildingFear:
        return Distance(target);
    default:
        return Allure::UnknownTask(kUnknownTask, taskType);
    }
}

}  // namespace Game::AI
