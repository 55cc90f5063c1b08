// The monster heroes' allure, their definition block and reflection.
#include "game/ai/ai_hero_monster_target_manager.h"

#include <iterator>

#include "game/ai/ai_allure_factors.h"
#include "game/extenders/extenders_entity_prime_cost.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_iterator.h"

namespace Game::AI {
namespace {

// Rates a target for a monster hero as a sum of distance, danger and loot terms, and reports other
// tasks than fights and buffs as unknown. The class factors and relations that weigh the sum are
// filled by Load and served by RIX_Handle, both through tables of member addresses.
constexpr xDebug::eWhere kUnknownTask{"AI/TargetManager/Managers/HeroMonsterTargetManager", 190};
constexpr xDebug::eWhere kInvalidRelation{"AI/TargetManager/Managers/HeroMonsterTargetManager", 221};

}  // namespace

float HeroMonsterTargetManager::GetAllure(const char* taskType, xEntity::eEntity* target)
{
    using Allure::TaskKind;
    const TaskKind kind = Allure::KindOf(taskType);
    if (kind != TaskKind::AttackEntity && kind != TaskKind::AttackEntityInZone && kind != TaskKind::BuffEntity)
        return Allure::UnknownTask(kUnknownTask, taskType);
    const HeroMonsterAllureFactors& g = HeroMonsterAllureFactors::Instance();
    const int level = Allure::Level(owner);
    const float d = -(g.dist * cl_dist * Allure::GroundDistance(owner, target));
    const float r = -(cl_danger * Allure::DangerPart(g.danger_1, Allure::Danger(owner, target), level, g.danger_2));
    // r already carries a minus, so subtracting it makes danger count in favour of a buff. With d
    // = -10 and r = -4 a buff rates -6, a fight -14 plus loot.
    if (kind == TaskKind::BuffEntity)
        return d - r;
    // Loot is worth less at higher levels: a product of 600 gives 100 at level 1 and 50 at level
    // 7.
    const float loot = EntityPrimeCost::CostOf(target) * g.loot / static_cast<float>(level + 5);
    return d + r + Allure::ApplyRelations(relations, target, loot);
}

void HeroMonsterTargetManager::Load(xIo::xSdl::eReader& reader)
{
    const Allure::Factor factors[] = {{"cl_dist", &cl_dist}, {"cl_danger", &cl_danger}};
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("allurefactors"))
            Allure::LoadFactors(item, factors, std::size(factors));
        else if (item.IsKey("relations"))
            Allure::LoadRelations(item, relations);
        else
            SkipItem(item);
    }
}

void HeroMonsterTargetManager::RIX_Handle()
{
    // Repeats Load's keys, so a new factor has to be added to both lists.
    const Allure::Factor factors[] = {{"cl_dist", &cl_dist}, {"cl_danger", &cl_danger}};
    Allure::ServeFactors(factors, std::size(factors));
    Allure::ServeRelations("Relations", relations, kInvalidRelation);
}

}  // namespace Game::AI
